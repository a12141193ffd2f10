/*
 * Shows a catalogue between its thumbnails and a panel with one page's items, and keeps the three
 * in step. A tap, a finished text selection, a chosen find and a landing all lead to viewItems,
 * which gathers the page's items for showPanel. Page changes go through pageChanged, which updates
 * the thumbnails, the page bar and the remembered view. The viewer, panes and bars are made once
 * in the constructor; build places them in fresh content, and keepState takes them out before the
 * old content goes. Pages count from 1 here, while an item's pageNumber counts from 0.
 */
#include "pages/brand/WishlistPdfBrandViewerPage.h"

#include "core/AppContext.h"
#include "core/DetachedTask.h"
#include "core/async/WorkerTask.h"
#include "entity/WishlistItemModel.h"
#include "pages/brand/BrandRoutes.h"
#include "pages/brand/CatalogueFindBar.h"
#include "pages/brand/CatalogueHitAreas.h"
#include "pages/brand/CataloguePageBar.h"
#include "pages/brand/CatalogueThumbnailModel.h"
#include "pages/brand/CatalogueThumbnailPane.h"
#include "pages/brand/CatalogueThumbnails.h"
#include "pages/brand/HitAreaHover.h"
#include "pages/chrome/AppShortcuts.h"
#include "pages/chrome/AppTopBar.h"
#include "pages/chrome/PageScaffold.h"
#include "pages/documents/PdfViewerPage.h"
#include "pages/items/ItemRoutes.h"
#include "pages/items/WishlistChartAction.h"
#include "pages/items/WishlistCustomItemPage.h"
#include "pages/items/WishlistPdfItemPage.h"
#include "pdf/viewer/PdfItemHitAreas.h"
#include "pdf/viewer/PdfItemSelection.h"
#include "ui/kit/ActiveTheme.h"
#include "ui/kit/AppFloatingButton.h"
#include "ui/kit/AppPageBackground.h"
#include "ui/kit/AppSurfaceCard.h"
#include "ui/pdfviewer/PdfPageView.h"
#include "ui/pdfviewer/PdfViewer.h"
#include "ui/shell/AppRouter.h"
#include "ui/shell/Translate.h"

#include <QCoroFuture>
#include <QEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainterPath>
#include <QPointer>
#include <QShortcut>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>

namespace {

constexpr int paneGap = 8;
constexpr int defaultPanelWidth = 420;
// The limits apply to the remembered width as well as to a dragged one, so a stored 1000 comes
// back as 760.
constexpr int narrowestPanel = 320;
constexpr int widestPanel = 760;
constexpr int panelEdgeWidth = 6;
// The narrowest the catalogue page may get beside the thumbnails and the items panel.
constexpr int narrowestViewer = 360;
// placeSidePanes adds these insets and the card's to find the room left for the page, so build has
// to use the same values.
constexpr QMargins backgroundInsets(16, 8, 16, 20);
constexpr qreal viewerRadius = 22;
constexpr int cardInset = 6;
constexpr qreal cardRadius = 28;
constexpr int buttonMargin = 16;

PdfViewerSettings catalogueSettings()
{
    PdfViewerSettings settings;
    settings.arrangement = PdfPageArrangement::SideBySide;
    // setZoomLevel and the zoom buttons use the same two limits, so the viewer and the buttons
    // agree on where zooming ends.
    settings.minZoom = WishlistPdfBrandViewerPage::minZoom;
    settings.maxZoom = WishlistPdfBrandViewerPage::maxZoom;
    settings.textSelection = true;
    // Ctrl+F finds in the catalogue's items instead of the document's text.
    settings.findBar = false;
    return settings;
}

void addShortcut(QWidget* owner, const QKeySequence& keys, std::function<void()> action)
{
    auto* shortcut = new QShortcut(keys, owner);
    // The keys work while the focus is in the owner or one of its children, which lets the same
    // key mean something else outside it.
    shortcut->setContext(Qt::WidgetWithChildrenShortcut);
    QObject::connect(shortcut, &QShortcut::activated, owner, std::move(action));
}

} // namespace

// Members are initialised in the order the class declares them, not the order written here.
// m_brand has to be declared before m_finds, m_finds before m_findBar, m_thumbnails before
// m_thumbnailModel, that before m_pane, m_panelHost before m_panelEdge, and m_memory before
// m_panelWidth.
WishlistPdfBrandViewerPage::WishlistPdfBrandViewerPage(WishlistBook& book,
    std::shared_ptr<PdfBrandModel> brand, std::shared_ptr<WishlistModel> wishlist,
    std::shared_ptr<CatalogueLanding> landing, std::unique_ptr<PdfPageRenderer> renderer, QWidget* parent)
    : Page(parent)
    , m_brand(std::move(brand))
    , m_book(book)
    , m_wishlist(std::move(wishlist))
    , m_landing(std::move(landing))
    , m_finds(std::make_shared<const std::vector<std::shared_ptr<ItemPdfModel>>>(
          m_brand->items.begin(), m_brand->items.end()))
    , m_thumbnails(new CatalogueThumbnails(std::move(renderer), this))
    , m_thumbnailModel(new CatalogueThumbnailModel(*m_thumbnails, this))
    , m_viewer(new PdfViewer(catalogueSettings(), PdfViewerPage::viewerTexts(), this))
    , m_pane(new CatalogueThumbnailPane(m_thumbnailModel, l10n::tr("pdfThumbnails"), this))
    , m_findBar(new CatalogueFindBar(m_finds, this))
    , m_pageBar(new CataloguePageBar(this))
    , m_panelHost(new QWidget(this))
    , m_panelEdge(new QWidget(m_panelHost))
    , m_memory(appContext().pathOf(QStringLiteral("catalogues.ini")))
    , m_panelWidth(std::clamp(m_memory.panelWidth(defaultPanelWidth), narrowestPanel, widestPanel))
{
    setObjectName(QStringLiteral("WishlistPdfBrandViewerRoute"));
    m_viewer->setObjectName(QStringLiteral("pdfViewer"));
    m_pane->setObjectName(QStringLiteral("thumbnailPane"));
    m_findBar->setObjectName(QStringLiteral("catalogueFind"));
    m_panelHost->setObjectName(QStringLiteral("itemsPanel"));
    m_pageBar->setObjectName(QStringLiteral("cataloguePageBar"));
    m_panelHost->setFixedWidth(m_panelWidth);
    // The panel's left edge is a handle that drags its width.
    m_panelEdge->setObjectName(QStringLiteral("itemsPanelEdge"));
    m_panelEdge->setFixedWidth(panelEdgeWidth);
    m_panelEdge->setCursor(Qt::SizeHorCursor);
    m_panelEdge->installEventFilter(this);
    auto* panelLayout = new QHBoxLayout(m_panelHost);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    panelLayout->setSpacing(0);
    panelLayout->addWidget(m_panelEdge);
    m_panelHost->hide();

    connect(m_viewer, &PdfViewer::documentLoaded, this, &WishlistPdfBrandViewerPage::documentLoaded);
    connect(m_viewer, &PdfViewer::pageChanged, this, &WishlistPdfBrandViewerPage::pageChanged);
    connect(m_viewer, &PdfViewer::tapped, this, &WishlistPdfBrandViewerPage::tapped);
    connect(m_viewer, &PdfViewer::textSelectionChanged, this, &WishlistPdfBrandViewerPage::selectionChanged);
    // Takes over a zoom made in the viewer itself. It does not call setZoomLevel, which would send
    // the value back to where it came from.
    connect(m_viewer, &PdfViewer::zoomChanged, this, [this](double zoom) {
        m_zoomLevel = zoom;
        updateZoomButtons();
        keepView();
    });
    connect(m_pane, &CatalogueThumbnailPane::pageRequested, this, [this](int pageNumber) {
        m_viewer->controller().jumpToPage(pageNumber);
        pageChanged(pageNumber);
    });
    connect(m_pageBar, &CataloguePageBar::pageRequested, this, [this](int pageNumber) {
        m_viewer->controller().jumpToPage(pageNumber);
        pageChanged(pageNumber);
        m_viewer->setFocus(Qt::OtherFocusReason);
    });
    // Choosing a fit also takes the zoom back to its minimum, which disables the zoom-out button
    // and is remembered like any other zoom.
    connect(m_pageBar, &CataloguePageBar::fitRequested, this, [this](PdfPageFit fit) {
        m_viewer->setFit(fit);
        setZoomLevel(minZoom);
    });
    connect(m_findBar, &CatalogueFindBar::findChosen, this, &WishlistPdfBrandViewerPage::chooseFind);
    connect(m_findBar, &CatalogueFindBar::closed, this, [this] { m_viewer->setFocus(Qt::OtherFocusReason); });

    m_viewer->installEventFilter(this);
    // Without a page view of this name m_hover is not created, so the other methods test it before
    // use. The filter on the viewport is there for the release of the mouse button that ends a
    // text selection.
    if (auto* pages = m_viewer->findChild<PdfPageView*>(QStringLiteral("pdfPages"))) {
        pages->viewport()->installEventFilter(this);
        // No areas are known yet; indexHitAreas fills them in later and hitAreasIndexed tells the
        // hover.
        m_hover = new HitAreaHover(pages, m_hitAreas);
        connect(m_hover, &HitAreaHover::areaPressed, this, &WishlistPdfBrandViewerPage::tapped);
        connect(
            this, &WishlistPdfBrandViewerPage::hitAreasIndexed, m_hover, &HitAreaHover::shownAreasChanged);
        // A code pointed at on the page outlines its rows in the panel.
        connect(m_hover, &HitAreaHover::areaPointed, this, [this](const std::optional<QString>& code) {
            if (m_panel)
                m_panel->setPointedCode(code);
        });
        m_hover->setAreaDescription(
            [this](const PdfItemHitArea& area) { return quantityInWishlist(area.item->itemCode); });
    }
    installKeys();
    rebuild();

    // Opened last, when the signals are connected and the content is built, so documentLoaded
    // finds everything it updates.
    m_viewer->openFile(m_brand->path);
    m_thumbnails->open(m_brand->path);
    runDetached(indexHitAreas(), "Indexing the hit areas of a catalogue");
}

WishlistPdfBrandViewerPage::~WishlistPdfBrandViewerPage() = default;

QWidget* WishlistPdfBrandViewerPage::build()
{
    auto* topBar = new AppTopBar(QStringLiteral("PdfViewer"), AppTopBar::Leading::Back);
    addWishlistChartAction(
        *topBar, this, m_wishlist, [this](QFuture<void> closed) { return openAbove(closed); });

    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    // Both layouts are remembered, this one and the grid in buildViewerColumn, because
    // placeSidePanes moves the panel between them.
    m_besidePages = layout;
    // The new row starts with the panel beside the pages. Were the flag still true from the
    // previous content, placeSidePanes would see no change in a narrow window and leave the panel
    // squeezing the page.
    m_panelOverPages = false;
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(paneGap);
    layout->addWidget(m_pane);
    layout->addWidget(buildViewerColumn(), 1);
    layout->addWidget(m_panelHost);
    placeSidePanes();
    // The two bars outlive a change of language, so their texts are renewed here instead of by
    // being built again.
    m_findBar->retranslate();
    m_pageBar->retranslate();

    auto* card = new AppSurfaceCard(row, QMargins(cardInset, cardInset, cardInset, cardInset), cardRadius);
    auto* background = new AppPageBackground(card, backgroundInsets, false, false);
    return new PageScaffold(topBar, background, nullptr);
}

QWidget* WishlistPdfBrandViewerPage::buildViewerColumn()
{
    auto* column = new QWidget;
    auto* stack = new QGridLayout(column);
    m_overPages = stack;
    stack->setContentsMargins(0, 0, 0, 0);
    auto* pages = new QVBoxLayout;
    pages->setSpacing(0);
    pages->addWidget(m_findBar);
    pages->addWidget(m_pageBar);
    pages->addWidget(m_viewer, 1);
    // keepState hides the viewer explicitly, and a widget hidden that way stays hidden in its new
    // parent until it is shown.
    m_viewer->show();
    stack->addLayout(pages, 0, 0);
    // The buttons share the grid's only cell with the pages and so float over their lower right
    // corner.
    stack->addWidget(buildButtons(), 0, 0, Qt::AlignRight | Qt::AlignBottom);
    return column;
}

QWidget* WishlistPdfBrandViewerPage::buildButtons()
{
    m_zoomInButton = new AppFloatingButton(
        AppIcons::add, l10n::tr("pdfZoomIn"), [this] { zoomIn(); }, AppFloatingButton::Look::SmallSurface);
    m_zoomInButton->setObjectName(QStringLiteral("pdf_zoom_in"));
    m_zoomOutButton = new AppFloatingButton(
        AppIcons::remove, l10n::tr("pdfZoomOut"), [this] { zoomOut(); },
        AppFloatingButton::Look::SmallSurface);
    m_zoomOutButton->setObjectName(QStringLiteral("pdf_zoom_out"));
    // The row is made inside the action, so each press starts with a new custom item.
    auto* addCustom = new AppFloatingButton(AppIcons::add, l10n::tr("wishlistCustomItemPage"), [this] {
        const AppRoute route(WishlistCustomItemRouteArgs {
            .wishlistModel = m_wishlist, .wishlistItemModel = WishlistCustomItemPage::newCustomRow() });
        runDetached(openAbove(AppRouter::of(this).push(route)), "Adding a custom item");
    });
    addCustom->setObjectName(QStringLiteral("pdf_add_custom_item"));

    auto* buttons = new QWidget;
    auto* column = new QVBoxLayout(buttons);
    column->setContentsMargins(0, 0, buttonMargin, buttonMargin);
    column->setSpacing(0);
    column->addWidget(m_zoomInButton, 0, Qt::AlignHCenter);
    column->addSpacing(8);
    column->addWidget(m_zoomOutButton, 0, Qt::AlignHCenter);
    column->addSpacing(12);
    column->addWidget(addCustom, 0, Qt::AlignHCenter);
    // Freshly made buttons know nothing of the zoom, which may already stand at a limit.
    updateZoomButtons();
    return buttons;
}

void WishlistPdfBrandViewerPage::keepState()
{
    // The old content goes with the language; the document, its thumbnails and the panel stay.
    const bool findShown = !m_findBar->isHidden();
    for (QWidget* kept : { static_cast<QWidget*>(m_viewer), static_cast<QWidget*>(m_pane),
             static_cast<QWidget*>(m_findBar), static_cast<QWidget*>(m_pageBar), m_panelHost }) {
        kept->hide();
        // As children of the page they are no longer destroyed together with the old content.
        kept->setParent(this);
    }
    m_findBar->setVisible(findShown);
}

void WishlistPdfBrandViewerPage::installKeys()
{
    addShortcut(this, QKeySequence::ZoomIn, [this] { zoomIn(); });
    // On many keyboards plus is typed as Shift and the equals key; this spares the Shift.
    addShortcut(this, QKeySequence(Qt::CTRL | Qt::Key_Equal), [this] { zoomIn(); });
    addShortcut(this, QKeySequence::ZoomOut, [this] { zoomOut(); });
    AppShortcuts::install(this, AppShortcut::Find, [this] { openFind(); });
    addShortcut(this, CataloguePageBar::goToPageKeys(), [this] { m_pageBar->focusGoTo(); });
    // Closes one thing per press: the find bar if it is open, otherwise the items panel.
    addShortcut(this, QKeySequence(Qt::Key_Escape), [this] {
        if (!m_findBar->isHidden())
            m_findBar->close();
        else
            closeItemsPanel();
    });
    // The arrows belong to the viewer, not the page, so they still move the cursor while typing in
    // the find bar.
    addShortcut(m_viewer, QKeySequence(Qt::Key_Left), [this] { turnPage(-1); });
    addShortcut(m_viewer, QKeySequence(Qt::Key_Right), [this] { turnPage(1); });
}

QCoro::Task<> WishlistPdfBrandViewerPage::indexHitAreas()
{
    QPointer self(this);
    // The worker gets its own copy of the path and a share in the constant list of items, so it
    // touches nothing of the page, which may be destroyed meanwhile.
    std::function<PdfItemHitAreas()> indexing
        = [path = m_brand->path, finds = m_finds] { return indexCatalogueHitAreas(path, *finds); };
    PdfItemHitAreas areas = co_await runOnWorker(std::move(indexing));
    if (!self)
        co_return;
    m_hitAreas = std::move(areas);
    m_hitAreasReady = true;
    Q_EMIT hitAreasIndexed();
}

QCoro::Task<> WishlistPdfBrandViewerPage::openAbove(QFuture<void> closed)
{
    QPointer self(this);
    co_await closed;
    // The page above may have changed quantities: an open panel shows them anew.
    if (self && m_panel)
        showPanel(m_panelItems, m_panelSelectedFirst);
}

void WishlistPdfBrandViewerPage::documentLoaded()
{
    const PdfViewerController& controller = m_viewer->controller();
    // The count comes first, since pageChanged passes it to the page bar and restoreView clamps
    // with it.
    m_pageCount = controller.pageCount();
    m_thumbnailModel->setViewerPageCount(m_pageCount);
    pageChanged(std::max(1, controller.pageNumber()));
    restoreView();
    Q_EMIT documentShown();
}

void WishlistPdfBrandViewerPage::restoreView()
{
    // A landing is used once and wins over the remembered view; the exchange empties it, so a
    // later load would recall the memory instead. The zoom is left as it is on a landing.
    if (const std::shared_ptr<CatalogueLanding> landing = std::exchange(m_landing, nullptr)) {
        // Page 40 of a 12-page catalogue becomes 12. The inner max keeps the upper bound at 1 when
        // the count is 0, because clamp needs its bounds in order.
        const int pageNumber = std::clamp(landing->page, 1, std::max(1, m_pageCount));
        m_viewer->controller().jumpToPage(pageNumber);
        pageChanged(pageNumber);
        viewItems(landing->code, pageNumber);
    } else if (const std::optional<CatalogueViewMemory::View> left = m_memory.recall(m_brand->name)) {
        setZoomLevel(left->zoom);
        const int pageNumber = std::clamp(left->page, 1, std::max(1, m_pageCount));
        m_viewer->controller().jumpToPage(pageNumber);
        pageChanged(pageNumber);
    }
    // Set after the page and zoom are both back, so a half-restored view is not written.
    m_viewRestored = true;
    keepView();
}

void WishlistPdfBrandViewerPage::keepView() const
{
    // Held back until restoreView is done: documentLoaded first reports the page the viewer opens
    // on, and storing that would overwrite the page left last time before it is recalled.
    if (m_viewRestored)
        m_memory.keep(m_brand->name, CatalogueViewMemory::View { m_currentPage, m_zoomLevel });
}

void WishlistPdfBrandViewerPage::pageChanged(int pageNumber)
{
    m_currentPage = pageNumber;
    m_thumbnailModel->setCurrentPage(pageNumber);
    m_pageBar->setPage(pageNumber, m_pageCount);
    keepView();
}

QString WishlistPdfBrandViewerPage::quantityInWishlist(const QString& itemCode) const
{
    // Rows with no quantity or with 0 are passed over, and the search goes on to a later row with
    // the same code. The first positive quantity is the one shown; quantities are not added up.
    for (const std::shared_ptr<WishlistItemModel>& row : m_wishlist->wishlistItems) {
        if (row->itemCode == itemCode && row->itemQuantity.value_or(0) > 0)
            return l10n::tr("catalogueCodeQuantity").arg(*row->itemQuantity);
    }
    return l10n::tr("catalogueCodeNoQuantity");
}

void WishlistPdfBrandViewerPage::tapped(int pageNumber, QPointF position)
{
    // Until the indexing is finished there are no areas, so a tap finds no item and nothing opens.
    if (const std::shared_ptr<ItemPdfModel> item = findTappedItem(m_hitAreas, pageNumber, position))
        viewItems(item->itemCode, pageNumber);
}

void WishlistPdfBrandViewerPage::selectionChanged(const std::optional<QString>& text)
{
    if (!text)
        return;
    // Each change during a drag replaces the text before it, so the one in place at the release
    // counts.
    m_pendingSelection = text;
    // A drag still selecting hands its text over when the button is released.
    if (!(QGuiApplication::mouseButtons() & Qt::LeftButton))
        takeSelection();
}

void WishlistPdfBrandViewerPage::takeSelection()
{
    // Emptied before the selection is cleared, so a second release, or a signal raised by the
    // clearing, finds nothing left to take.
    const std::optional<QString> text = std::exchange(m_pendingSelection, std::nullopt);
    if (!text)
        return;
    m_viewer->controller().clearSelection();
    viewItems(text);
}

// Opens the panel with the items of the given page, or of the current one, and puts the item
// matching the text first. A page without items leaves an open panel as it is.
void WishlistPdfBrandViewerPage::viewItems(const std::optional<QString>& text, std::optional<int> page)
{
    const int pageNumber = page.value_or(m_currentPage);
    std::vector<std::shared_ptr<ItemPdfModel>> pageItems;
    std::copy_if(m_finds->begin(), m_finds->end(), std::back_inserter(pageItems),
        [pageNumber](const auto& find) { return find->pageNumber + 1 == pageNumber; });
    if (pageItems.empty())
        return;
    const std::optional<std::size_t> selected = findSelectedItemIndex(pageItems, text);
    // Moves the match to the front and keeps the others in order: with A, B, C, D and index 2 the
    // result is C, A, B, D.
    if (selected)
        std::rotate(pageItems.begin(), pageItems.begin() + std::ptrdiff_t(*selected),
            pageItems.begin() + std::ptrdiff_t(*selected) + 1);
    // Page 5 with code A1 gives "5_A1", and without a text "5_". Asking again for what the open
    // panel already shows changes nothing, so the panel is not replaced under the user's hands.
    const QString key = QString::number(pageNumber) + u'_' + text.value_or(QString());
    if (m_panel && key == m_panelKey)
        return;
    m_panelKey = key;
    showPanel(std::move(pageItems), selected.has_value());
}

// The items come by value because openAbove passes m_panelItems itself, which is then assigned
// from that copy.
void WishlistPdfBrandViewerPage::showPanel(
    std::vector<std::shared_ptr<ItemPdfModel>> pageItems, bool selectedFirst)
{
    if (m_panel) {
        // Deletion waits for the event loop, so the old panel is hidden at once and does not show
        // next to its successor.
        m_panel->hide();
        m_panel->deleteLater();
    }
    m_panelItems = std::move(pageItems);
    m_panelSelectedFirst = selectedFirst;
    m_panel = new WishlistPdfItemPage(
        m_book, m_panelItems, selectedFirst, m_wishlist, [this] { closeItemsPanel(); });
    m_panel->setObjectName(QStringLiteral("pdfItemPanel"));
    // A row pointed at in the panel marks where its code is printed.
    connect(m_panel, &WishlistPdfItemPage::rowPointed, this, [this](const std::optional<QString>& code) {
        if (m_hover)
            m_hover->setPointedCode(code);
    });
    m_panelHost->layout()->addWidget(m_panel);
    placeSidePanes();
}

void WishlistPdfBrandViewerPage::closeItemsPanel()
{
    if (!m_panel)
        return;
    // The panel may be closing itself from one of its own controls.
    m_panel->hide();
    m_panel->deleteLater();
    // Has to be null before placeSidePanes runs, which reads it to hide the host and bring the
    // thumbnails back.
    m_panel = nullptr;
    // The row that was pointed at is gone, so its mark on the page goes too.
    if (m_hover)
        m_hover->setPointedCode(std::nullopt);
    m_panelKey.clear();
    m_panelItems.clear();
    placeSidePanes();
    m_viewer->setFocus(Qt::OtherFocusReason);
}

void WishlistPdfBrandViewerPage::placeSidePanes()
{
    m_panelHost->setVisible(m_panel != nullptr);
    // A window too narrow for the thumbnails, a readable page and the items panel side by side
    // lets the thumbnails step aside while the panel is open; narrower still, the panel lies over
    // the page's end rather than squeezing the page below a readable width.
    const int around = backgroundInsets.left() + backgroundInsets.right() + 2 * cardInset;
    // The insets come to 44. With a panel of 420 the thumbnails stay while the window is at least
    // 44 + 16 + 420 + 360 = 840 plus the width of their pane.
    const int besideBoth
        = around + CatalogueThumbnailPane::paneWidth + 2 * paneGap + m_panelWidth + narrowestViewer;
    // With the same panel the limit is 44 + 8 + 420 + 360 = 832: at 831 it lies over the page, at
    // 832 beside it.
    const bool over = m_panel != nullptr && width() < around + paneGap + m_panelWidth + narrowestViewer;
    m_pane->setVisible(m_panel == nullptr || width() >= besideBoth);
    // Resizing calls this often, so the panel changes layouts only when its place really differs.
    if (!m_besidePages || !m_overPages || over == m_panelOverPages)
        return;
    m_panelOverPages = over;
    if (over) {
        m_besidePages->removeWidget(m_panelHost);
        m_overPages->addWidget(m_panelHost, 0, 0, Qt::AlignRight);
        // The viewer and the floating buttons share this cell, and the panel has to lie above
        // both.
        m_panelHost->raise();
    } else {
        m_overPages->removeWidget(m_panelHost);
        // Added at the end of the row, which is where build puts it as well.
        m_besidePages->addWidget(m_panelHost);
    }
}

void WishlistPdfBrandViewerPage::resizeEvent(QResizeEvent* event)
{
    Page::resizeEvent(event);
    placeSidePanes();
}

void WishlistPdfBrandViewerPage::openFind()
{
    m_findBar->open();
}

void WishlistPdfBrandViewerPage::chooseFind(const std::shared_ptr<ItemPdfModel>& find)
{
    // An item's page 0 is the viewer's page 1.
    const int pageNumber = int(find->pageNumber) + 1;
    m_viewer->controller().jumpToPage(pageNumber);
    pageChanged(pageNumber);
    viewItems(find->itemCode, pageNumber);
}

void WishlistPdfBrandViewerPage::turnPage(int step)
{
    // Turning back from page 1 stays there, and so does turning on from the last page.
    // m_currentPage is not set here; it follows through the viewer's pageChanged signal.
    const int target = std::clamp(m_currentPage + step, 1, std::max(1, m_pageCount));
    m_viewer->controller().jumpToPage(target);
}

void WishlistPdfBrandViewerPage::setZoomLevel(double zoom)
{
    const double clamped = std::clamp(zoom, minZoom, maxZoom);
    m_viewer->controller().setZoomLevel(clamped);
    // Stores the clamped value, so the next step starts from the limit and not from somewhere
    // beyond it.
    m_zoomLevel = clamped;
    updateZoomButtons();
    keepView();
}

void WishlistPdfBrandViewerPage::zoomIn()
{
    setZoomLevel(m_zoomLevel + zoomStep);
}

void WishlistPdfBrandViewerPage::zoomOut()
{
    setZoomLevel(m_zoomLevel - zoomStep);
}

void WishlistPdfBrandViewerPage::updateZoomButtons()
{
    // The buttons are made in buildButtons, and a zoom may be reported before they exist.
    if (m_zoomInButton)
        m_zoomInButton->setEnabled(m_zoomLevel < maxZoom);
    if (m_zoomOutButton)
        m_zoomOutButton->setEnabled(m_zoomLevel > minZoom);
}

void WishlistPdfBrandViewerPage::setPanelWidth(int width)
{
    m_panelWidth = std::clamp(width, narrowestPanel, widestPanel);
    m_panelHost->setFixedWidth(m_panelWidth);
    // Runs for every move of a drag, so the width reached last is already stored when the button
    // is released.
    m_memory.keepPanelWidth(m_panelWidth);
    placeSidePanes();
}

void WishlistPdfBrandViewerPage::dragPanelEdge(QEvent* event)
{
    // The cast relies on eventFilter handing over presses and moves of the mouse and no other
    // events.
    const auto* mouse = static_cast<QMouseEvent*>(event);
    // Global, because the edge moves along with the drag and a position relative to it would shift
    // under the pointer.
    const int x = int(mouse->globalPosition().x());
    if (event->type() == QEvent::MouseButtonPress && mouse->button() == Qt::LeftButton) {
        // The width is worked out from the start of the drag, not step by step: pressed at x 900
        // with a width of 420, a pointer at 850 gives 470. Going past a limit and back therefore
        // leaves no offset.
        m_dragStartX = x;
        m_dragStartWidth = m_panelWidth;
    } else if (event->type() == QEvent::MouseMove && (mouse->buttons() & Qt::LeftButton)) {
        // The panel is at the end: dragging its edge to the left widens it.
        setPanelWidth(m_dragStartWidth + m_dragStartX - x);
    }
}

bool WishlistPdfBrandViewerPage::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_panelEdge
        && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseMove)) {
        dragPanelEdge(event);
        // The edge's presses and moves end here; a release is not needed, since moves count only
        // while the left button is down.
        return true;
    }
    // Neither event is swallowed: both go on to the base class after this page has done its part.
    if (event->type() == QEvent::Resize && watched == m_viewer)
        roundViewerCorners();
    else if (event->type() == QEvent::MouseButtonRelease && m_pendingSelection)
        takeSelection();
    return Page::eventFilter(watched, event);
}

void WishlistPdfBrandViewerPage::roundViewerCorners()
{
    // A mask is a fixed shape in the viewer's own coordinates, so it is made anew for each size; a
    // stale one would cut off part of a viewer that has grown.
    QPainterPath corners;
    corners.addRoundedRect(QRectF(m_viewer->rect()), viewerRadius, viewerRadius);
    m_viewer->setMask(QRegion(corners.toFillPolygon().toPolygon()));
}
