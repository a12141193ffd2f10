#pragma once

#include "entity/ItemPdfModel.h"
#include "entity/PdfBrandModel.h"
#include "entity/WishlistModel.h"
#include "pages/brand/CatalogueFinds.h"
#include "pages/brand/CatalogueViewMemory.h"
#include "pages/chrome/Page.h"
#include "pdf/engine/PdfPageRenderer.h"
#include "pdf/viewer/PdfItemHitArea.h"

#include <QFuture>
#include <QPointF>
#include <QPointer>
#include <memory>
#include <optional>
#include <vector>

class WishlistBook;
class AppFloatingButton;
struct CatalogueLanding;
class CatalogueFindBar;
class CataloguePageBar;
class HitAreaHover;
class QGridLayout;
class QHBoxLayout;
class CatalogueThumbnailModel;
class CatalogueThumbnailPane;
class CatalogueThumbnails;
class PdfViewer;
class WishlistPdfItemPage;

// A prepared brand catalogue, one page at a time, beside a column of page thumbnails. Every code
// the preparation found on a page is a hit area 8 points larger than its word: a click on one
// (the pointer shows a hand over it, and it is outlined) or the selection of a text opens, next
// to the page, the panel of that page's items with the matching one first, where quantities are
// set. The zoom buttons step by 0.25 between 1 and 3 and follow the viewer's own zoom. Ctrl+F
// finds a code or name in the catalogue and opens its page and panel; Page Up/Down and the left
// and right arrows turn pages, Ctrl+plus and Ctrl+minus zoom, Esc closes the find list or the
// panel. The top bar offers the wishlist's chart; the large button adds a custom row.
class WishlistPdfBrandViewerPage : public Page
{
    Q_OBJECT

public:
    static constexpr double zoomStep = 0.25;
    static constexpr double minZoom = 1.0;
    static constexpr double maxZoom = 3.0;

    // `renderer` makes the thumbnails.
    // With a `landing` the catalogue opens at its page with the panel of its code.
    WishlistPdfBrandViewerPage(WishlistBook& book, std::shared_ptr<PdfBrandModel> brand,
        std::shared_ptr<WishlistModel> wishlist, std::shared_ptr<CatalogueLanding> landing = nullptr,
        std::unique_ptr<PdfPageRenderer> renderer = std::make_unique<PdfPageRenderer>(),
        QWidget* parent = nullptr);
    ~WishlistPdfBrandViewerPage() override;

    PdfViewer* viewer() const { return m_viewer; }
    CatalogueThumbnailPane* thumbnailPane() const { return m_pane; }
    CatalogueFindBar* findBar() const { return m_findBar; }
    // Outlines the pointed code and marks the codes of the panel's pointed row; null without pages.
    HitAreaHover* hover() const { return m_hover; }
    CataloguePageBar* pageBar() const { return m_pageBar; }
    // The items panel's width, which the user sets by dragging its edge.
    int panelWidth() const { return m_panelWidth; }
    void setPanelWidth(int width);
    int currentPage() const { return m_currentPage; }
    int pageCount() const { return m_pageCount; }
    double zoomLevel() const { return m_zoomLevel; }
    // Whether the hit areas were indexed (also after a failure, with the areas found before it).
    bool hitAreasReady() const { return m_hitAreasReady; }
    const PdfItemHitAreas& hitAreas() const { return m_hitAreas; }
    // The open items panel, or null.
    WishlistPdfItemPage* itemsPanel() const { return m_panel; }

    void setZoomLevel(double zoom);
    void zoomIn();
    void zoomOut();
    // Opens the panel of page `page` (the current page when none) with the item `text` stands for
    // first; nothing happens for a page without finds. The same text on the same page keeps the
    // panel that shows.
    void viewItems(const std::optional<QString>& text, std::optional<int> page = std::nullopt);
    void closeItemsPanel();
    void openFind();

Q_SIGNALS:
    void hitAreasIndexed();
    void documentShown();

protected:
    QWidget* build() override;
    void keepState() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Shows the items panel while it is open, and the thumbnails whenever the width allows.
    void placeSidePanes();
    QWidget* buildViewerColumn();
    QWidget* buildButtons();
    void installKeys();
    QCoro::Task<> indexHitAreas();
    QCoro::Task<> openAbove(QFuture<void> closed);
    void documentLoaded();
    void pageChanged(int pageNumber);
    void tapped(int pageNumber, QPointF position);
    // What a marked code says of its item: the quantity the open wishlist holds of it, if any.
    QString quantityInWishlist(const QString& itemCode) const;
    void selectionChanged(const std::optional<QString>& text);
    void takeSelection();
    void chooseFind(const std::shared_ptr<ItemPdfModel>& find);
    void turnPage(int step);
    void showPanel(std::vector<std::shared_ptr<ItemPdfModel>> pageItems, bool selectedFirst);
    void updateZoomButtons();
    void roundViewerCorners();
    // Opens where the user left this catalogue, unless it was opened for a code.
    void restoreView();
    void keepView() const;
    void dragPanelEdge(QEvent* event);

    std::shared_ptr<PdfBrandModel> m_brand;
    WishlistBook& m_book;
    std::shared_ptr<WishlistModel> m_wishlist;
    std::shared_ptr<CatalogueLanding> m_landing;
    // The brand's finds, read once from the record.
    CatalogueFinds m_finds;

    int m_currentPage = 1;
    int m_pageCount = 0;
    double m_zoomLevel = minZoom;
    PdfItemHitAreas m_hitAreas;
    bool m_hitAreasReady = false;
    std::optional<QString> m_pendingSelection;

    // Kept across rebuilds: they hold the document, its thumbnails and the open panel.
    CatalogueThumbnails* m_thumbnails;
    CatalogueThumbnailModel* m_thumbnailModel;
    PdfViewer* m_viewer;
    CatalogueThumbnailPane* m_pane;
    CatalogueFindBar* m_findBar;
    CataloguePageBar* m_pageBar;
    HitAreaHover* m_hover = nullptr;
    QWidget* m_panelHost;
    QWidget* m_panelEdge;
    CatalogueViewMemory m_memory;
    int m_panelWidth;
    // The row beside the pages and the stack over them, where the panel lies (rebuilt with the page).
    QPointer<QHBoxLayout> m_besidePages;
    QPointer<QGridLayout> m_overPages;
    bool m_panelOverPages = false;
    // Whether the page and zoom shown are the user's, to be kept (not the opening's page 1).
    bool m_viewRestored = false;
    int m_dragStartX = 0;
    int m_dragStartWidth = 0;
    WishlistPdfItemPage* m_panel = nullptr;
    QString m_panelKey;
    std::vector<std::shared_ptr<ItemPdfModel>> m_panelItems;
    bool m_panelSelectedFirst = false;

    AppFloatingButton* m_zoomInButton = nullptr;
    AppFloatingButton* m_zoomOutButton = nullptr;
};
