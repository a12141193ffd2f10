/*
 * Keeps a wishlist row's photos as a list of entries, shows them as tiles and writes them back to
 * the row when the page is destroyed. Picked, captured, pasted and dropped pictures all pass
 * through addPhotos(), which awaits one import, appends its entries and tiles and ends the busy
 * state. A deletion takes entries out at once but leaves their files until the undo offer ends.
 * The selection is held as thumbnail paths, not tiles, so it outlives rebuilt widgets. Coroutines
 * that use the page after a wait check a QPointer first, as the page may be gone.
 */
#include "pages/photos/WishlistCustomItemGalleryPage.h"

#include "core/AppContext.h"
#include "core/DetachedTask.h"
#include "core/LogCategories.h"
#include "core/WishlistPhotoFiles.h"
#include "entity/WishlistItemModel.h"
#include "pages/chrome/AppTopBar.h"
#include "pages/chrome/CardGridKeyNavigation.h"
#include "pages/chrome/PageDialogs.h"
#include "pages/chrome/PageLayout.h"
#include "pages/chrome/PageScaffold.h"
#include "pages/photos/GalleryPhotoViewWrapper.h"
#include "pages/photos/PhotoCaptureWindow.h"
#include "pages/photos/PhotoSourceSheet.h"
#include "pages/photos/PhotoTile.h"
#include "pages/photos/PictureFileDialog.h"
#include "ui/kit/ActiveTheme.h"
#include "ui/kit/AppButton.h"
#include "ui/kit/AppEmptyState.h"
#include "ui/kit/AppIconButton.h"
#include "ui/kit/AppPageBackground.h"
#include "ui/kit/ResponsiveCardGrid.h"
#include "ui/kit/SnackBar.h"
#include "ui/shell/AppRouter.h"
#include "ui/shell/DialogUtil.h"
#include "ui/shell/Translate.h"

#include <QClipboard>
#include <QCoroFuture>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QStackedWidget>

namespace {

constexpr qreal maxTileWidth = 150;
constexpr qreal tileSpacing = 10;

QString presentText(const std::optional<QString>& text)
{
    return text.value_or(QString());
}

// The local files among dropped or pasted addresses.
QStringList localFiles(const QMimeData* data)
{
    // Null data gives an empty list, so callers can pass the clipboard's data on unchecked.
    // Addresses that are not local files are dropped.
    QStringList files;
    if (!data || !data->hasUrls())
        return files;
    for (const QUrl& url : data->urls()) {
        if (url.isLocalFile())
            files.append(url.toLocalFile());
    }
    return files;
}

// A photo's file beside its thumbnail: the same path with the folder "photos" for "thumbs".
QString photoPathOf(QString thumbnailPath)
{
    return thumbnailPath.replace(QStringLiteral("thumbs"), QStringLiteral("photos"));
}

void removeIfPresent(const QString& path)
{
    // A file that is already gone counts as removed. A failed removal is only logged, so the
    // remaining files still get their turn.
    QFile file(path);
    if (file.exists() && !file.remove())
        qCWarning(lcUi) << "Removing a photo file failed:" << path << file.errorString();
}

} // namespace

WishlistCustomItemGalleryPage::WishlistCustomItemGalleryPage(
    std::shared_ptr<WishlistItemModel> row, QWidget* parent)
    : Page(parent)
    , m_row(std::move(row))
{
    setObjectName(QStringLiteral("WishlistCustomItemGalleryRoute"));
    setAcceptDrops(true);
    for (const std::shared_ptr<WishlistImageModel>& image : m_row->wishlistImages) {
        const QString name = presentText(image->photoName);
        // Only a photo name turns into a path, so no stored text can point outside the folders.
        if (!WishlistPhotoFiles::isPhotoName(name)) {
            qCWarning(lcUi) << "A photo record without a valid photo name is left out:" << name;
            continue;
        }
        m_entries.append({ name, WishlistPhotoFiles(appContext().directoryPath).thumbnailPath(name) });
    }
    // Comes after the loop because the tiles are made from m_entries, which has to be complete by
    // then.
    rebuild();
}

WishlistCustomItemGalleryPage::~WishlistCustomItemGalleryPage()
{
    // The photos leave the row now, so the files of a deletion still on offer go with them.
    m_undo.withdraw();
    // The row receives exactly the entries held now, so records left out by the constructor for an
    // invalid name disappear from the row here too.
    replacePhotoRecords(*m_row, m_entries);
}

QString WishlistCustomItemGalleryPage::titleFor(const WishlistItemModel& row)
{
    const QString name = presentText(row.itemName);
    return name.isEmpty() ? presentText(row.itemCode) : name;
}

// Empties the row from the end, then adds fresh records. Only the name carries over: the id starts
// at 0 and the synced mark is unset, even for photos the row had before.
void WishlistCustomItemGalleryPage::replacePhotoRecords(WishlistItemModel& row, const PhotoEntries& entries)
{
    while (!row.wishlistImages.empty())
        row.wishlistImages.removeAt(row.wishlistImages.size() - 1);
    for (const PhotoEntry& entry : entries) {
        row.wishlistImages.add(std::make_shared<WishlistImageModel>(
            WishlistImageModel { .id = 0, .photoName = entry.name, .photoSynced = std::nullopt }));
    }
}

PhotoTile* WishlistCustomItemGalleryPage::tileAt(int index) const
{
    // Null before the first build, and also when the grid's widget at that index is no PhotoTile.
    return m_grid ? qobject_cast<PhotoTile*>(m_grid->tileAt(index)) : nullptr;
}

QWidget* WishlistCustomItemGalleryPage::build()
{
    auto* topBar = new AppTopBar(titleFor(*m_row), AppTopBar::Leading::Back);
    topBar->installBackShortcut(this);
    m_delete = topBar->addIconAction(AppIcons::trash, l10n::tr("delete"),
        [this] { runDetached(deleteSelected(), "Deleting the selected photos"); });
    m_delete->setObjectName(QStringLiteral("deletePhotosButton"));
    // The selection can outlive the button, so a new button takes its visibility from it instead
    // of starting hidden.
    m_delete->setVisible(!m_selection.isEmpty());
    m_add = topBar->addIconAction(
        AppIcons::add, l10n::tr("photoAdd"), [this] { runDetached(chooseSource(), "Adding photos"); });
    m_add->setObjectName(QStringLiteral("addPhotosButton"));
    auto* background = new AppPageBackground(buildBody(), QMargins(16, 8, 16, 20), false, false);
    // Needs m_body and m_add, both made above. Passing the present state keeps the indicator
    // showing when the widgets are made anew during an import.
    setBusy(m_busy);
    return new PageScaffold(topBar, background, nullptr);
}

QWidget* WishlistCustomItemGalleryPage::buildBody()
{
    m_grid = new ResponsiveCardGrid(buildResponsiveCardGridDelegate(maxTileWidth,
        { .childAspectRatio = 1, .crossAxisSpacing = tileSpacing, .mainAxisSpacing = tileSpacing }));
    m_grid->setObjectName(QStringLiteral("photoGrid"));
    m_grid->setAccessibleName(l10n::tr("photoGallery"));
    // Has to exist before appendTiles(), which installs it as an event filter on each tile.
    m_navigation = new CardGridKeyNavigation(m_grid);
    appendTiles(0);
    m_body = new QStackedWidget;
    // The order of these three calls fixes the indexes setBusy() uses: 0 for the indicator, 1 for
    // the grid, 2 for the empty state.
    m_body->addWidget(PageLayout::centredBusyIndicator());
    m_body->addWidget(PageLayout::scrollingGridColumn(m_grid));
    m_body->addWidget(buildEmptyState());
    return m_body;
}

QWidget* WishlistCustomItemGalleryPage::buildEmptyState()
{
    auto* column = new QWidget;
    column->setObjectName(QStringLiteral("photoGalleryEmpty"));
    auto* layout = PageLayout::tightColumn(column);
    layout->addWidget(new AppEmptyState(l10n::tr("photoGalleryEmpty"), AppIcons::photoCamera));
    layout->addSpacing(16);
    auto* add = new AppButton(
        l10n::tr("photoAddFirst"), [this] { runDetached(chooseSource(), "Adding photos"); },
        activeTheme().scheme.primary);
    add->setObjectName(QStringLiteral("addFirstPhotoButton"));
    layout->addWidget(add, 0, Qt::AlignHCenter);
    return PageLayout::centred(column, PageLayout::readingWidth, true);
}

void WishlistCustomItemGalleryPage::appendTiles(int first, const QList<QImage>& thumbnails)
{
    for (int index = first; index < m_entries.size(); ++index) {
        // Thumbnails are counted from `first`: with 5 photos there and 2 added, entry 6 takes
        // thumbnail 1. Entries beyond the list get a null image, which makes the tile read its
        // file.
        const int known = index - first;
        auto* tile = new PhotoTile(m_entries.at(index).thumbnailPath, index,
            known < thumbnails.size() ? thumbnails.at(known) : QImage());
        tile->setSelected(m_selection.contains(tile->thumbnailPath()));
        connect(tile, &PhotoTile::activated, this, [this, tile] { tileActivated(tile); });
        connect(tile, &PhotoTile::selectionToggled, this, [this, tile] { toggleSelection(tile); });
        tile->installEventFilter(m_navigation);
        m_grid->addTile(tile);
    }
}

void WishlistCustomItemGalleryPage::setBusy(bool busy)
{
    m_busy = busy;
    // Busy wins over the other two states. Otherwise the entry count decides, so this has to be
    // called after m_entries has changed, not before.
    m_body->setCurrentIndex(busy ? 0 : m_entries.isEmpty() ? 2 : 1);
    m_add->setEnabled(!busy);
}

void WishlistCustomItemGalleryPage::tileActivated(PhotoTile* tile)
{
    // While anything is selected, a click changes the selection and does not open the viewer.
    if (!m_selection.isEmpty()) {
        toggleSelection(tile);
        return;
    }
    // The tile's present place in the grid is looked up. It equals the entry's index because tiles
    // are appended in entry order.
    for (int index = 0; index < m_grid->tileCount(); ++index) {
        if (m_grid->tileAt(index) == tile)
            openViewer(index);
    }
}

void WishlistCustomItemGalleryPage::toggleSelection(PhotoTile* tile)
{
    const QString path = tile->thumbnailPath();
    // removeOne() also tells whether the path was selected: if it was, it is now gone, and if not,
    // it joins at the end, which keeps the order of selection.
    if (!m_selection.removeOne(path))
        m_selection.append(path);
    // Every tile of the same thumbnail shows the same state.
    for (int index = 0; index < m_grid->tileCount(); ++index) {
        if (PhotoTile* other = tileAt(index); other->thumbnailPath() == path)
            other->setSelected(m_selection.contains(path));
    }
    m_delete->setVisible(!m_selection.isEmpty());
}

QStringList WishlistCustomItemGalleryPage::thumbnailPaths() const
{
    QStringList paths;
    for (const PhotoEntry& entry : m_entries)
        paths.append(entry.thumbnailPath);
    return paths;
}

void WishlistCustomItemGalleryPage::openViewer(int index)
{
    // The index and the paths belong together: thumbnailPaths() follows the order of m_entries, so
    // the index points at the clicked photo in that list.
    AppRouter::of(this).pushPage(new GalleryPhotoViewWrapper(index, thumbnailPaths()));
}

QCoro::Task<> WishlistCustomItemGalleryPage::addPhotoFiles(QStringList sourcePaths)
{
    co_await addPhotos(PhotoImport::addFiles(std::move(sourcePaths)));
}

QCoro::Task<> WishlistCustomItemGalleryPage::addPhotoImage(QImage image)
{
    co_await addPhotos(PhotoImport::addImage(std::move(image)));
}

// Awaits one import and takes its outcome into the page, for files and single images alike. If the
// page has gone meanwhile, the outcome goes straight into the row.
QCoro::Task<> WishlistCustomItemGalleryPage::addPhotos(QCoro::Task<PhotoImport::Outcome> importing)
{
    QPointer self(this);
    // This copy lives in the coroutine's frame and keeps the row alive; m_row cannot be read once
    // the page is destroyed.
    const std::shared_ptr<WishlistItemModel> row = m_row;
    setBusy(true);
    const PhotoImport::Outcome outcome = co_await std::move(importing);
    if (!self) {
        // The page went while the files were made: the photos still belong to the row.
        PhotoEntries kept;
        // The page's destructor has already written its entries to the row, so the row is read
        // again and the new photos go behind them. The thumbnail path can stay empty, since a
        // record stores only the name.
        for (const std::shared_ptr<WishlistImageModel>& image : row->wishlistImages)
            kept.append({ presentText(image->photoName), {} });
        kept.append(outcome.added);
        replacePhotoRecords(*row, kept);
        co_return;
    }
    // Taken before the append, it marks where the new tiles begin: with 3 photos there and 2
    // added, only entries 3 and 4 get tiles and the existing ones stay.
    const int first = int(m_entries.size());
    m_entries.append(outcome.added);
    appendTiles(first, outcome.thumbnails);
    if (!outcome.failures.isEmpty())
        showSnackBar(this, outcome.failures.join(u'\n'));
    // After the append, so that a page that was empty changes from the indicator to the grid
    // rather than back to the empty state.
    setBusy(false);
    Q_EMIT photosAdded();
}

QCoro::Task<> WishlistCustomItemGalleryPage::chooseSource()
{
    QPointer self(this);
    auto* sheet = new PhotoSourceSheet(PhotoCaptureWindow::missingCameraText());
    std::optional<PhotoSourceSheet::Source> source;
    // The signal comes before the sheet closes, so `source` is set when the wait below ends;
    // cancel leaves it empty. With the sheet as receiver, the connection and its reference to the
    // local variable end with the sheet.
    connect(sheet, &PhotoSourceSheet::chosen, sheet,
        [&source](PhotoSourceSheet::Source chosen) { source = chosen; });
    co_await AppRouter::of(this).showBottomSheet(sheet);
    if (!self || !source)
        co_return;
    // Busy already while the dialog or the camera window is open, which keeps a paste or a new
    // drag from starting another import meanwhile.
    setBusy(true);
    if (*source == PhotoSourceSheet::Source::Files) {
        const QStringList files = co_await PictureFileDialog::choose(this);
        if (self && !files.isEmpty())
            co_await addPhotoFiles(files);
    } else {
        const std::optional<QImage> photo = co_await PhotoCaptureWindow::capture(this);
        if (self && photo)
            co_await addPhotoImage(*photo);
    }
    // Needed when the user cancelled and no import ran; after an import addPhotos() has already
    // ended the busy state.
    if (self)
        setBusy(false);
}

QCoro::Task<> WishlistCustomItemGalleryPage::deleteSelected()
{
    QPointer self(this);
    QList<DialogButton> buttons = PageDialogs::deleteButtons();
    const DialogValue answer = co_await showDialogUtil(
        this, std::move(buttons), l10n::tr("deletePhotos"), l10n::tr("alertDialogAttention"));
    // Any answer but true leaves the photos and the selection as they were.
    if (!self || answer != DialogValue(true))
        co_return;
    const QList<RemovedPhoto> removed = takeSelected();
    // Makes the grid anew from the shortened list; the selection is empty by now, so the delete
    // button is hidden again.
    rebuild();
    // The files stay where they are until the offer ends, so Undo gives back the very same files.
    m_undo = offerUndo(
        this, l10n::tr("photosDeleted"),
        [self, removed] {
            if (self)
                self->putBack(removed);
        },
        [removed] { removePhotoFiles(removed); });
}

QList<WishlistCustomItemGalleryPage::RemovedPhoto> WishlistCustomItemGalleryPage::takeSelected()
{
    QList<RemovedPhoto> removed;
    // The places are noted before anything is taken out, so they count in the full list: photos 1
    // and 3 of five are kept as 1 and 3, not as 1 and 2.
    for (qsizetype index = 0; index < m_entries.size(); ++index) {
        if (m_selection.contains(m_entries.at(index).thumbnailPath))
            removed.append({ index, m_entries.at(index) });
    }
    // Matching goes by path, so entries that share a thumbnail leave together, just as their tiles
    // are selected together.
    m_entries.removeIf([this](const PhotoEntry& entry) { return m_selection.contains(entry.thumbnailPath); });
    m_selection.clear();
    return removed;
}

// From A B C D with B and D deleted, A C takes B at 1 and then D at 3. The bound puts a photo at
// the end when the list has since become shorter than its old place.
void WishlistCustomItemGalleryPage::putBack(const QList<RemovedPhoto>& removed)
{
    // In ascending order of their places, each goes back where it was.
    for (const RemovedPhoto& photo : removed)
        m_entries.insert(std::min(photo.position, m_entries.size()), photo.entry);
    rebuild();
}

// Static and working from its argument alone, so the end of an undo offer can remove the files
// without needing the page.
void WishlistCustomItemGalleryPage::removePhotoFiles(const QList<RemovedPhoto>& removed)
{
    for (const RemovedPhoto& photo : removed) {
        removeIfPresent(photoPathOf(photo.entry.thumbnailPath));
        removeIfPresent(photo.entry.thumbnailPath);
    }
}

void WishlistCustomItemGalleryPage::keyPressEvent(QKeyEvent* event)
{
    // A paste during an import goes to the base class like any other key, so it starts no second
    // import.
    if (!event->matches(QKeySequence::Paste) || m_busy)
        return Page::keyPressEvent(event);
    const QMimeData* clipboard = QGuiApplication::clipboard()->mimeData();
    const QStringList files = localFiles(clipboard);
    // The clipboard can hold addresses and image data at once. Files are tried first and the image
    // only without them, so the same picture is not added twice.
    if (!files.isEmpty())
        runDetached(addPhotoFiles(files), "Adding pasted picture files");
    else if (clipboard && clipboard->hasImage())
        runDetached(addPhotoImage(qvariant_cast<QImage>(clipboard->imageData())), "Adding a pasted picture");
}

void WishlistCustomItemGalleryPage::dragEnterEvent(QDragEnterEvent* event)
{
    // Qt sends no drop to a widget that did not accept the drag, so a drag without local files, or
    // one arriving while the page is busy, is turned away here.
    if (!m_busy && !localFiles(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void WishlistCustomItemGalleryPage::dropEvent(QDropEvent* event)
{
    const QStringList files = localFiles(event->mimeData());
    if (files.isEmpty())
        return;
    event->acceptProposedAction();
    runDetached(addPhotoFiles(files), "Adding dropped picture files");
}
