#pragma once

#include "pages/chrome/Page.h"
#include "pages/chrome/UndoOffer.h"
#include "pages/photos/PhotoEntry.h"
#include "pages/photos/PhotoImport.h"

#include <QStringList>
#include <memory>

class AppIconButton;
class CardGridKeyNavigation;
class PhotoTile;
class QStackedWidget;
class ResponsiveCardGrid;
struct WishlistItemModel;

// The photos of a custom wishlist row, as a grid of square thumbnails. A click opens the photo
// viewer, or, once some photos are selected (long press, Ctrl+click, Space), switches the
// clicked photo's selection; the delete action removes the selected photos' files after a
// question. The add action offers picture files or the camera; files dropped on the page and a
// pasted picture are added too. The page stores nothing: when it goes, the row's photo records
// are made anew from the photos it shows, and whoever opened it stores the row.
class WishlistCustomItemGalleryPage : public Page
{
    Q_OBJECT

public:
    explicit WishlistCustomItemGalleryPage(std::shared_ptr<WishlistItemModel> row, QWidget* parent = nullptr);
    ~WishlistCustomItemGalleryPage() override;

    // The app bar's title for `row`: its name, else its code, else nothing.
    static QString titleFor(const WishlistItemModel& row);
    // Replaces the row's photo records by one new record per entry, in order.
    static void replacePhotoRecords(WishlistItemModel& row, const PhotoEntries& entries);

    const PhotoEntries& entries() const { return m_entries; }
    // The selected thumbnail paths, in the order they were selected.
    const QStringList& selection() const { return m_selection; }
    bool isBusy() const { return m_busy; }
    ResponsiveCardGrid* grid() const { return m_grid; }
    PhotoTile* tileAt(int index) const;

    // The adding paths of the page: busy while they run, the photos appended in order, and every
    // file left out named in the snack bar.
    QCoro::Task<> addPhotoFiles(QStringList sourcePaths);
    QCoro::Task<> addPhotoImage(QImage image);

Q_SIGNALS:
    // An adding run ended and the page shows its outcome.
    void photosAdded();

protected:
    QWidget* build() override;
    void keyPressEvent(QKeyEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    QWidget* buildBody();
    // What the page shows while the row has no photo: a sentence and the way to add one.
    QWidget* buildEmptyState();
    // Adds the tiles of the entries from `first` on, with the thumbnails already at hand.
    void appendTiles(int first, const QList<QImage>& thumbnails = {});
    void setBusy(bool busy);
    void tileActivated(PhotoTile* tile);
    void toggleSelection(PhotoTile* tile);
    void openViewer(int index);
    QStringList thumbnailPaths() const;
    QCoro::Task<> addPhotos(QCoro::Task<PhotoImport::Outcome> importing);
    QCoro::Task<> chooseSource();
    QCoro::Task<> deleteSelected();
    // A deleted photo with the place it had among the entries.
    struct RemovedPhoto
    {
        qsizetype position;
        PhotoEntry entry;
    };
    // Takes the selected photos out of the entries; their files go once Undo is no longer offered.
    QList<RemovedPhoto> takeSelected();
    void putBack(const QList<RemovedPhoto>& removed);
    static void removePhotoFiles(const QList<RemovedPhoto>& removed);

    std::shared_ptr<WishlistItemModel> m_row;
    UndoOffer m_undo;
    PhotoEntries m_entries;
    QStringList m_selection;
    bool m_busy = false;
    AppIconButton* m_delete = nullptr;
    AppIconButton* m_add = nullptr;
    // The busy indicator or the grid: switching between them keeps the grid's tiles.
    QStackedWidget* m_body = nullptr;
    ResponsiveCardGrid* m_grid = nullptr;
    CardGridKeyNavigation* m_navigation = nullptr;
};
