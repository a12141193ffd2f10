/*
 * Lets the user fill a wishlist from the item catalogue, by search, filters and a quantity on each
 * row. open() takes the catalogue from the store or from a download; both ways lead to
 * buildRows(), where a worker makes the rows, and then to applyFilters(), which the filter setters
 * call as well. Quantities typed or stepped meet in changeQuantity(), which goes through the
 * WishlistBook. Loads, searches and sorts are coroutines that can overlap or outlast the page:
 * those that use the page after a co_await check a QPointer first, and a build counter and flags
 * keep overlapping runs apart.
 */
#include "pages/items/WishlistItemPlainPage.h"

#include "content/ItemProvider.h"
#include "content/WishlistBook.h"
#include "core/AppContext.h"
#include "core/DetachedTask.h"
#include "core/LogCategories.h"
#include "core/async/WorkerPool.h"
#include "core/async/WorkerTask.h"
#include "pages/chrome/AppShortcuts.h"
#include "pages/chrome/AppTopBar.h"
#include "pages/chrome/CommonRoutes.h"
#include "pages/chrome/ListDetailPanes.h"
#include "pages/chrome/PageLayout.h"
#include "pages/chrome/PageScaffold.h"
#include "pages/chrome/UndoOffer.h"
#include "pages/items/CatalogueRows.h"
#include "pages/items/ItemChoiceSheet.h"
#include "pages/items/ItemRoutes.h"
#include "pages/items/ItemRowDelegate.h"
#include "pages/items/ItemRowListModel.h"
#include "pages/items/ItemRowListView.h"
#include "pages/items/ItemSearchBar.h"
#include "pages/items/WishlistCustomItemPage.h"
#include "repository/Repository.h"
#include "server/ErrorManagement.h"
#include "ui/kit/AccessibleRowActions.h"
#include "ui/kit/ActiveTheme.h"
#include "ui/kit/AppEmptyState.h"
#include "ui/kit/AppFloatingButton.h"
#include "ui/kit/AppIconButton.h"
#include "ui/kit/AppPageBackground.h"
#include "ui/kit/AppSurfaceCard.h"
#include "ui/kit/ProgressDialog.h"
#include "ui/kit/SnackBar.h"
#include "ui/kit/ThemedLabel.h"
#include "ui/shell/AppRouter.h"
#include "ui/shell/DialogUtil.h"
#include "ui/shell/Translate.h"
#include "ui/wishlist/WishlistRowControls.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoroFuture>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <chrono>
#include <utility>

namespace {

constexpr qreal cardRadius = 28;
// Keeps the opaque rows inside the card's rounded corners.
constexpr int cardInset = 10;
// Used for the corner the button sits in and, doubled, for the room buildBody() keeps free under
// the rows. The two have to agree, or the button would cover the last row.
constexpr int floatingButtonMargin = 16;
constexpr int barSpacing = 8;
constexpr qint64 millisecondsPerDay = 24LL * 60 * 60 * 1000;

// Whether the catalogue in the store is recent enough to show without a download: less than two
// whole days since the last download.
bool storedCatalogueIsRecent()
{
    const std::optional<QDateTime>& last = appContext().lastItemsDownload;
    // The division drops the fraction: 47 hours are 169,200,000 ms and give 1, which is still
    // recent, while 48 hours give 2 and lead to a download. Without a recorded download the answer
    // is false.
    return last && last->msecsTo(QDateTime::currentDateTime()) / millisecondsPerDay <= 1;
}

ItemProvider itemProvider(const Repository& container)
{
    return { container.httpClient, container.itemRepository, container.itemDatabaseRepository };
}

// The filters the user left the list with in this run; the product group by its code, found again
// in the groups of the moment.
ItemFilters rememberedFilters()
{
    const AppContext::ItemListChoices& choices = appContext().itemListChoices;
    ItemFilters filters { .searchText = choices.searchText,
        .searchMode = choices.searchMode,
        .productGroup = nullptr,
        .orderedOnly = choices.orderedOnly,
        .sortByCode = choices.sortByCode };
    // Loading a catalogue replaces the group objects, so the code is compared and not the pointer.
    // An empty code means no group was chosen; a code that no group has any more leaves the filter
    // off.
    for (const std::shared_ptr<ItemProductModel>& group : appContext().itemsProduct) {
        if (!choices.productGroupCode.isEmpty() && group->code == choices.productGroupCode)
            filters.productGroup = group;
    }
    return filters;
}

// The counterpart of rememberedFilters(): no product group is written as an empty code, which is
// read back as none.
void remember(const ItemFilters& filters)
{
    appContext().itemListChoices = { .searchText = filters.searchText,
        .searchMode = filters.searchMode,
        .productGroupCode = filters.productGroup ? filters.productGroup->code : QString(),
        .orderedOnly = filters.orderedOnly,
        .sortByCode = filters.sortByCode };
}

// Turns a mode's value into its place in the mode sheet, which differ: value 4 is at position 3.
// Value 3 is no mode and gives nothing, so the sheet opens without a current entry.
std::optional<int> positionOfMode(int value)
{
    for (std::size_t position = 0; position < ItemSearchModes::all.size(); ++position) {
        if (ItemSearchModes::all[position].value == value)
            return int(position);
    }
    return std::nullopt;
}

} // namespace

// The model is made once and belongs to the page; each rebuild only puts a new view on it.
// m_filters has to be set before rebuild(), because the search bar and the filter buttons take
// their state from it.
WishlistItemPlainPage::WishlistItemPlainPage(
    Repository& repository, WishlistBook& book, std::shared_ptr<WishlistModel> wishlist, QWidget* parent)
    : Page(parent)
    , m_repository(repository)
    , m_book(book)
    , m_wishlist(std::move(wishlist))
    , m_filters(rememberedFilters())
    , m_model(new ItemRowListModel(this))
{
    setObjectName(QStringLiteral("wishlistItemPlainPage"));
    rebuild();
    AppShortcuts::install(this, AppShortcut::Find, [this] {
        if (m_searchBar)
            m_searchBar->focusField();
    });
    AppShortcuts::install(
        this, AppShortcut::Refresh, [this] { runDetached(synchronise(), "Downloading the catalogue"); });
}

// Finishes when the page has closed. The wishlist is taken by value, so the coroutine still owns
// it for the clean-up at the end; the page keeps references to the repository and the book, which
// must outlive it.
QCoro::Task<> WishlistItemPlainPage::pickItems(
    AppRouter& router, Repository& repository, WishlistBook& book, std::shared_ptr<WishlistModel> wishlist)
{
    auto* page = new WishlistItemPlainPage(repository, book, wishlist);
    // On a wide window the wishlist's chart stays beside the items, and shows each row added.
    auto* panes = new ListDetailPanes(
        *page, router, [wishlist] { return AppRoute(WishlistChartRouteArgs { .wishlistModel = wishlist }); });
    panes->showBeside(CommonRoutes::wishlistChart);
    QObject::connect(&book, &WishlistBook::changed, panes, &ListDetailPanes::refresh);
    const QFuture<void> closed = router.pushPage(page);
    co_await closed;
    removeRowsAtZero(*wishlist);
}

// Goes from the back, because a removal moves only the rows behind it: with quantities 0, 5, 0 it
// removes index 2, keeps 1 and removes 0. A row without any quantity stays, and an empty wishlist
// skips the loop.
void WishlistItemPlainPage::removeRowsAtZero(WishlistModel& wishlist)
{
    for (std::size_t index = wishlist.wishlistItems.size(); index-- > 0;) {
        const std::optional<qint64>& quantity = wishlist.wishlistItems[index]->itemQuantity;
        if (quantity && *quantity == 0)
            wishlist.wishlistItems.removeAt(index);
    }
}

// Empty until the first build of the rows has finished.
std::vector<std::shared_ptr<WishlistItemModel>> WishlistItemPlainPage::allRows() const
{
    return m_rows ? m_rows->rows()->allRows() : std::vector<std::shared_ptr<WishlistItemModel>>();
}

std::vector<std::shared_ptr<WishlistItemModel>> WishlistItemPlainPage::shownRows() const
{
    return m_model->rows();
}

QWidget* WishlistItemPlainPage::build()
{
    auto* topBar = new AppTopBar(l10n::tr("wishlistItemPage"), AppTopBar::Leading::Back);
    m_chartAction = topBar->addTextAction(
        l10n::tr("wishlistChart"), [this] { runDetached(openChart(), "Showing a wishlist's chart"); });
    m_chartAction->setObjectName(QStringLiteral("chartAction"));
    showChartAction();
    auto* background = new AppPageBackground(buildBody(), QMargins(16, 8, 16, 8), false, false);
    return new PageScaffold(topBar, background, buildBottomBar());
}

QWidget* WishlistItemPlainPage::buildBody()
{
    // A rebuild makes new widgets, and while loading there are none of these. The null pointers
    // tell the other methods so: keepState(), clearSearch(), showCount() and the Find shortcut
    // test them before use.
    m_searchBar = nullptr;
    m_list = nullptr;
    m_count = nullptr;
    m_listStack = nullptr;
    m_noMatch = nullptr;
    if (m_loading)
        return PageLayout::centredBusyIndicator();

    // The bar gets its text before it is connected, so building it does not set off a search.
    m_searchBar = new ItemSearchBar(m_filters.searchText);
    connect(m_searchBar, &ItemSearchBar::textChanged, this, &WishlistItemPlainPage::setSearchText);
    connect(m_searchBar, &ItemSearchBar::modeRequested, this,
        [this] { runDetached(chooseSearchMode(), "Choosing the search mode"); });

    m_list = new ItemRowListView(m_model);
    m_list->setObjectName(QStringLiteral("itemList"));
    m_list->setAccessibleName(l10n::tr("wishlistItemPage"));
    // The closures hold the list weakly and ask for it at each call, since a rebuild replaces the
    // list and they may be called when theirs is gone.
    const QPointer<ItemRowListView> list(m_list);
    m_list->setItemDelegate(new ItemRowDelegate(
        {
            .hoveredPart =
                [list](const QModelIndex& index) {
                    return list ? list->hoveredPart(index) : ItemRowDelegate::Part::None;
                },
            .textStateOf = [this](const QModelIndex& index) -> QuantityController* {
                const std::shared_ptr<WishlistItemModel> row = m_model->rowAt(index);
                if (!row)
                    return nullptr;
                // The row's text state is made on demand, when the delegate first asks for it. The
                // row goes on owning it; the delegate only gets a plain pointer.
                WishlistQuantityService::ensureController(*row);
                return row->quantityController.get();
            },
            .quantityTyped = [this](const QModelIndex& index,
                                 const QString& text) { quantityTyped(m_model->rowAt(index), text); },
        },
        m_list));
    installRowActions();
    // A right click reaches the viewport, the Menu key the focused view.
    m_list->installEventFilter(this);
    m_list->viewport()->installEventFilter(this);
    connect(m_list, &ItemRowListView::minusRequested, this,
        [this](const QModelIndex& index) { decrement(m_model->rowAt(index)); });
    connect(m_list, &ItemRowListView::plusRequested, this,
        [this](const QModelIndex& index) { increment(m_model->rowAt(index)); });
    connect(m_searchBar, &ItemSearchBar::downPressed, this, [this] {
        // The first Down starts at the top row; later ones return to the row that was current
        // before.
        if (!m_list->currentIndex().isValid())
            m_list->setCurrentIndex(m_model->index(0));
        m_list->setFocus(Qt::TabFocusReason);
    });

    auto* addCustom = new AppFloatingButton(AppIcons::add, l10n::tr("wishlistCustomItemPage"),
        [this] { runDetached(addCustomItem(), "Adding a custom item"); });
    addCustom->setObjectName(QStringLiteral("addCustomItem"));

    // The button floats over the card's bottom right corner, below the last row: the card keeps
    // that room free, so that no row stays under the button.
    const int buttonRoom = addCustom->height() + 2 * floatingButtonMargin;
    m_count = new ThemedLabel(QString(), activeTheme().text.bodySmall);
    m_count->setObjectName(QStringLiteral("itemCount"));
    m_noMatch = new AppEmptyState(l10n::tr("wishlistItemNoMatch"), AppIcons::search);
    m_noMatch->setObjectName(QStringLiteral("itemNoMatch"));
    QPushButton* clearAll = PageLayout::textButton(l10n::tr("wishlistResetFilter"));
    clearAll->setObjectName(QStringLiteral("noMatchResetButton"));
    connect(clearAll, &QPushButton::clicked, this, &WishlistItemPlainPage::resetFilters);
    auto* noMatchColumn = new QWidget;
    auto* noMatchLayout = PageLayout::tightColumn(noMatchColumn);
    noMatchLayout->addStretch(1);
    noMatchLayout->addWidget(m_noMatch);
    noMatchLayout->addWidget(clearAll, 0, Qt::AlignHCenter);
    noMatchLayout->addStretch(1);
    // The order of the two pages matters: showCount() selects them by number, 0 for the list and 1
    // for the column shown when nothing matches.
    m_listStack = new QStackedWidget;
    m_listStack->addWidget(m_list);
    m_listStack->addWidget(noMatchColumn);
    auto* column = new QWidget;
    auto* layout = PageLayout::tightColumn(column);
    layout->addWidget(m_searchBar);
    layout->addSpacing(4);
    layout->addWidget(m_count, 0, Qt::AlignRight);
    layout->addSpacing(4);
    layout->addWidget(
        new AppSurfaceCard(m_listStack, QMargins(cardInset, cardInset, cardInset, buttonRoom), cardRadius),
        1);
    auto* corner = new QWidget;
    auto* cornerLayout = new QHBoxLayout(corner);
    cornerLayout->setContentsMargins(0, 0, floatingButtonMargin, floatingButtonMargin);
    cornerLayout->addWidget(addCustom);
    auto* body = new QWidget;
    auto* stack = new QGridLayout(body);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->addWidget(column, 0, 0);
    // Both widgets share the one grid cell, so the button lies over the list. Added last, the
    // corner is on top, and its alignment keeps it to its own size, which leaves the rest of the
    // list open to the mouse.
    stack->addWidget(corner, 0, 0, Qt::AlignRight | Qt::AlignBottom);
    return PageLayout::fixedColumn(body, PageLayout::readingWidth);
}

void WishlistItemPlainPage::installRowActions()
{
    // A row's painted minus, quantity and plus are controls of their own for assistive tools,
    // named with the item, doing what a click and typed digits do.
    static constexpr ItemRowDelegate::Part parts[] { ItemRowDelegate::Part::Minus,
        ItemRowDelegate::Part::Quantity, ItemRowDelegate::Part::Plus };
    const QPointer<ItemRowListView> list(m_list);
    AccessibleRowActions::install(m_list,
        {
            .activate =
                [list](const QModelIndex& index) {
                    if (list)
                        list->editQuantity(index);
                },
            .controls =
                [this, list](const QModelIndex& index) {
                    std::vector<AccessibleRowActions::Control> controls;
                    const std::shared_ptr<WishlistItemModel> row = m_model->rowAt(index);
                    if (!row || !list)
                        return controls;
                    const QString item = WishlistRowControls::itemLabel(*row);
                    const QRect rowRect = list->visualRect(index);
                    // Controls are added in the order of `parts`, and the number that comes back
                    // to `press` is used as an index into that same array. A change of order has
                    // to happen there, not here.
                    for (const ItemRowDelegate::Part part : parts) {
                        const bool quantity = part == ItemRowDelegate::Part::Quantity;
                        controls.push_back({
                            .role = quantity ? QAccessible::SpinBox : QAccessible::Button,
                            .name = WishlistRowControls::controlName(item,
                                l10n::tr(quantity                              ? "itemQuantity"
                                        : part == ItemRowDelegate::Part::Minus ? "itemQuantityLess"
                                                                               : "itemQuantityMore")),
                            .rect = ItemRowDelegate::partArea(rowRect, part),
                            .value = int(row->itemQuantity.value_or(0)),
                        });
                    }
                    return controls;
                },
            .press =
                [this](const QModelIndex& index, int control) {
                    // Pressing the quantity, control 1, does nothing here. Its value arrives
                    // through `setValue`, which passes the number on as text, so that 12 takes the
                    // same way as a typed "12".
                    if (parts[control] == ItemRowDelegate::Part::Minus)
                        decrement(m_model->rowAt(index));
                    else if (parts[control] == ItemRowDelegate::Part::Plus)
                        increment(m_model->rowAt(index));
                },
            .setValue = [this](const QModelIndex& index, int,
                            int value) { quantityTyped(m_model->rowAt(index), QString::number(value)); },
        });
}

QWidget* WishlistItemPlainPage::buildBottomBar()
{
    auto* bar = new QWidget;
    bar->setObjectName(QStringLiteral("itemFilterBar"));
    auto* layout = new QHBoxLayout(bar);
    layout->setContentsMargins(8, 6, 8, 10);
    layout->setSpacing(barSpacing);

    auto* sync = new AppIconButton(AppIcons::sync, l10n::tr("wishlistItemsSync"),
        [this] { runDetached(synchronise(), "Downloading the catalogue"); });
    sync->setObjectName(QStringLiteral("syncButton"));
    sync->setToolTip(AppShortcuts::tooltip(l10n::tr("wishlistItemsSync"), AppShortcut::Refresh));
    QPushButton* reset = PageLayout::textButton(l10n::tr("wishlistResetFilter"));
    reset->setObjectName(QStringLiteral("resetButton"));
    connect(reset, &QPushButton::clicked, this, &WishlistItemPlainPage::resetFilters);
    m_productGroupButton = PageLayout::textButton(l10n::tr("wishlistItemFilterProduct"));
    m_productGroupButton->setObjectName(QStringLiteral("productGroupButton"));
    m_productGroupButton->setCheckable(true);
    // Assistive tools offer a checkable button as a check box whose only action toggles it, which
    // never emits clicked: both buttons act on toggled. They show whether their filter is set, so
    // the page puts their state back right away and sets it itself when the filter changes.
    connect(m_productGroupButton, &QPushButton::toggled, this, [this] {
        showFilterButtons();
        runDetached(chooseProductGroup(), "Choosing a product group");
    });
    m_orderedOnlyButton = PageLayout::textButton(l10n::tr("wishlistItemInOrder"));
    m_orderedOnlyButton->setObjectName(QStringLiteral("orderedOnlyButton"));
    m_orderedOnlyButton->setCheckable(true);
    connect(m_orderedOnlyButton, &QPushButton::toggled, this, &WishlistItemPlainPage::toggleOrderedOnly);
    m_sortButton = PageLayout::textButton(l10n::tr("wishlistItemSortByCode"));
    m_sortButton->setObjectName(QStringLiteral("sortByCodeButton"));
    m_sortButton->setCheckable(true);
    connect(m_sortButton, &QPushButton::toggled, this, &WishlistItemPlainPage::setSortByCode);
    // Called only now that all three buttons exist, as it uses each of them without a null check.
    showFilterButtons();

    layout->addStretch(1);
    for (QWidget* control : std::initializer_list<QWidget*> {
             sync, reset, m_productGroupButton, m_orderedOnlyButton, m_sortButton }) {
        // While a catalogue loads the whole bar is off; the rebuild at the end of the load makes
        // the controls anew and enabled.
        control->setEnabled(!m_loading);
        layout->addWidget(control);
    }
    layout->addStretch(1);
    return bar;
}

// Without a search bar, while loading, the text already in m_filters stays and fills the next bar.
void WishlistItemPlainPage::keepState()
{
    if (m_searchBar)
        m_filters.searchText = m_searchBar->text();
}

void WishlistItemPlainPage::afterFirstFrame()
{
    runDetached(open(), "Opening the item list");
}

void WishlistItemPlainPage::setLoading(bool loading)
{
    if (m_loading == loading)
        return;
    // Set before the rebuild, since buildBody() and buildBottomBar() read it to choose what they
    // build.
    m_loading = loading;
    rebuild();
}

// Loads the catalogue for the first time, from the store when the last download is recent and from
// the server otherwise. Either way it returns here once the rows are shown, and the page may be
// gone by then.
QCoro::Task<> WishlistItemPlainPage::open()
{
    QPointer self(this);
    if (storedCatalogueIsRecent()) {
        // A failure shows in the snack bar; the rows are built from what `items` holds then.
        std::optional<ItemCatalogue> stored
            = co_await runOperation(itemProvider(m_repository).loadStoredItems());
        if (!self)
            co_return;
        // Stays empty when the read failed, and buildRows() then takes the items the application
        // context already holds.
        std::optional<std::vector<std::shared_ptr<ItemModel>>> read;
        if (stored) {
            appContext().itemsProduct = std::move(stored->groups);
            read = std::move(stored->items);
        }
        co_await showCatalogue(std::move(read));
    } else {
        // A download that fails counts as well: the time is taken before it starts.
        appContext().lastItemsDownload = QDateTime::currentDateTime();
        co_await downloadCatalogue();
    }
    // Typing finds items from the start.
    if (self && m_searchBar)
        m_searchBar->focusField();
}

// A request that comes during a load is dropped, whether from the button or the shortcut. The
// loading state set here ends in showCatalogue(), which downloadCatalogue() reaches after a failed
// download too.
QCoro::Task<> WishlistItemPlainPage::synchronise()
{
    if (m_loading)
        co_return;
    setLoading(true);
    co_await downloadCatalogue(Progress::Dialog);
}

// Records the time, fetches, then shows, in that order. Each step may outlast the page, hence the
// check of `self` before the next one uses a member.
QCoro::Task<> WishlistItemPlainPage::downloadCatalogue(Progress progress)
{
    QPointer self(this);
    co_await recordDownloadTime();
    if (!self)
        co_return;
    // A failure shows in the snack bar; the rows are built from what `items` holds then.
    co_await runOperation(fetchCatalogue(progress));
    if (self)
        co_await showCatalogue();
}

// Fetches the catalogue into the application context and throws when that fails, which the
// caller's runOperation() reports. The progress dialog is optional: without one `dialog` stays
// null and the progress callback does nothing.
QCoro::Task<> WishlistItemPlainPage::fetchCatalogue(Progress progress)
{
    const QString messageKey = QStringLiteral("loadingDownloadItem");
    QPointer<ProgressDialog> dialog;
    if (progress == Progress::Dialog) {
        dialog = circularProgressLoading(this, l10n::tr(messageKey));
        dialog->setObjectName(messageKey);
    }
    // Holds the dialog weakly, because a report can arrive after the dialog has gone.
    const auto reportStored = [dialog, messageKey](std::size_t done, std::size_t total) {
        if (dialog)
            showCountedProgress(*dialog, messageKey, "catalogueItemsStored", qint64(done), qint64(total));
    };
    QPointer self(this);
    FetchResult<ItemCatalogue> answer;
    try {
        answer = co_await itemProvider(m_repository).getItems(QString(), reportStored);
    } catch (...) {
        // The dialog has to close on this way out as well, before the failure goes on to the
        // caller.
        if (self)
            closeProgressDialog(this, dialog);
        throw;
    }
    if (self)
        closeProgressDialog(this, dialog);
    // This runs without asking for `self`: what it fills belongs to the application context, so a
    // finished download is kept even if the page was closed meanwhile. The failure is rethrown
    // only afterwards, so an answer that carries one still passes through here first.
    showRefreshedCatalogue(answer, appContext().items, appContext().itemsProduct);
    answer.rethrowFailure();
}

// Needs no QPointer: after the co_await it touches no member. The time goes over as milliseconds
// since the epoch, which do not depend on the time zone.
QCoro::Task<> WishlistItemPlainPage::recordDownloadTime()
{
    const QDateTime moment = appContext().lastItemsDownload.value_or(QDateTime::currentDateTime());
    try {
        co_await m_repository.sessionRepository.setLastDownloadItems(
            std::chrono::system_clock::time_point(std::chrono::milliseconds(moment.toMSecsSinceEpoch())));
    } catch (const std::exception& error) {
        // The time stays in memory for this run; the download goes ahead.
        qCWarning(lcSession) << "The time of the catalogue download could not be stored:" << error.what();
    }
}

QCoro::Task<> WishlistItemPlainPage::showCatalogue(
    std::optional<std::vector<std::shared_ptr<ItemModel>>> read)
{
    // The list is laid out while a worker sorts the rows; it fills when they are ready.
    QCoro::Task<> rows = buildRows(std::move(read));
    setLoading(false);
    co_await std::move(rows);
}

// Makes the rows on a worker and puts them in the list. `read` holds items that are not in the
// application context yet and move there at the end; without it the rows are made from the items
// the context holds. The list keeps its former rows until the new ones are ready.
QCoro::Task<> WishlistItemPlainPage::buildRows(std::optional<std::vector<std::shared_ptr<ItemModel>>> read)
{
    using Items = std::vector<std::shared_ptr<ItemModel>>;
    struct Made
    {
        std::optional<Items> read;
        std::shared_ptr<CatalogueRows> rows;
    };
    QPointer self(this);
    // Numbers this build. If build 1 is still sorting when a download starts build 2, build 1
    // finds 2 in m_rowBuilds on its return and drops its rows, whichever finishes first.
    const int build = ++m_rowBuilds;
    // A worker sorts and makes the rows; the items it reads never change. The rows' copy of the
    // items just read is made there too: copying a million shared items takes longer than a frame.
    Items shown;
    if (!read)
        shown = appContext().items;
    // The wishlist is read here, while the closure is being made on the page's thread, and not by
    // the worker: the user may change quantities while the worker runs.
    auto making = [read = std::move(read), shown = std::move(shown),
                      starts = CatalogueRows::startsOf(*m_wishlist)]() mutable {
        Made made;
        // Has to come before `read` is moved into the result below, as the rows are made from it.
        made.rows = std::make_shared<CatalogueRows>(read ? *read : shown, std::move(starts));
        made.read = std::move(read);
        return made;
    };
    Made made = co_await runOnWorker(std::move(making));
    // A later build (after a download, say) started meanwhile has the newer catalogue.
    if (!self || build != m_rowBuilds)
        co_return;
    if (made.read) {
        // The catalogue shown before goes on a worker: freeing a million items takes frames too.
        auto before = std::make_shared<Items>(std::exchange(appContext().items, std::move(*made.read)));
        workerPool()->start([before = std::move(before)]() mutable { before.reset(); });
    }
    m_rows.emplace(std::move(made.rows));
    m_shownRowBuild = build;
    applyFilters();
}

// Brings the list, the buttons and the count in line with m_filters. Without rows it does nothing;
// buildRows() calls it once they are there, so a filter set earlier takes effect then. When the
// filters let every row through, the model gets no positions at all, which saves making a list as
// long as the catalogue.
void WishlistItemPlainPage::applyFilters()
{
    if (!m_rows)
        return;
    remember(m_filters);
    const bool everyRow = ItemRowFilter::showsEveryRow(m_filters);
    if (everyRow)
        m_model->setRows(m_rows->rows(), std::nullopt);
    else
        m_model->setRows(m_rows->rows(), m_rows->shownPositions(m_filters, *m_wishlist));
    showFilterButtons();
    showCount();
    // An incomplete answer is shown as it is and completed later. One waiting refinement is
    // enough, however much is typed meanwhile, because it ends by applying the filters as they are
    // then.
    if (!everyRow && !m_rows->lastAnswerComplete() && !m_refining)
        runDetached(refineWhenSearchReady(), "Refining the item search");
    // The order by code is only made when it is first wanted for these rows. The flag keeps
    // further calls, one per keystroke perhaps, from starting the same sort again.
    if (m_filters.sortByCode && !m_rows->hasCodeOrder() && !m_makingCodeOrder)
        runDetached(makeCodeOrder(), "Sorting the items by code");
}

// Shows how many rows of the whole catalogue are listed and swaps the list for the "no match"
// column at 0. m_count is made together with m_listStack, so its check covers both.
void WishlistItemPlainPage::showCount()
{
    if (!m_count || !m_rows)
        return;
    const int shown = m_model->rowCount();
    m_count->setText(l10n::tr("wishlistItemCount")
                         .arg(QLocale().toString(shown), QLocale().toString(m_rows->rows()->size())));
    m_count->setAccessibleName(m_count->text());
    m_listStack->setCurrentIndex(shown == 0 ? 1 : 0);
}

// Sorts on a worker, which shares ownership of the rows it reads, so they last until the sort ends
// even if the page takes up new ones or closes.
QCoro::Task<> WishlistItemPlainPage::makeCodeOrder()
{
    QPointer self(this);
    m_makingCodeOrder = true;
    const std::shared_ptr<CatalogueRows> rows = m_rows->rows();
    auto sorting
        = [rows] { return std::make_shared<const std::vector<int>>(ItemRowFilter::codeOrderOf(*rows)); };
    std::shared_ptr<const std::vector<int>> order = co_await runOnWorker(std::move(sorting));
    if (!self)
        co_return;
    m_makingCodeOrder = false;
    // A newer catalogue has rows of its own to sort.
    if (m_rows && m_rows->rows() == rows) {
        m_rows->setCodeOrder(std::move(order));
        applyFilters();
    } else if (m_rows && m_filters.sortByCode) {
        // applyFilters() could not start a sort for the newer rows while the flag was set, so it
        // is started here. With the sort switched off meanwhile nothing is started; switching it
        // on again does that.
        runDetached(makeCodeOrder(), "Sorting the items by code");
    }
}

void WishlistItemPlainPage::setSortByCode(bool byCode)
{
    m_filters.sortByCode = byCode;
    applyFilters();
}

// Takes over the context menu of the list and its viewport; all other events go on to the base
// class. The request counts as handled even where there is no row and so no menu.
bool WishlistItemPlainPage::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::ContextMenu || !m_list
        || (watched != m_list && watched != m_list->viewport()))
        return Page::eventFilter(watched, event);
    const auto* request = static_cast<QContextMenuEvent*>(event);
    // From the keyboard the current row is meant, wherever the request says it is.
    const QModelIndex index = request->reason() == QContextMenuEvent::Keyboard
        ? m_list->currentIndex()
        : m_list->indexAt(m_list->viewport()->mapFromGlobal(request->globalPos()));
    showRowMenu(index);
    return true;
}

// Opens the menu in the middle of the row, which suits the keyboard as well as the mouse. The
// entries hold copies of the code and name and share the row, so they do not depend on where the
// row stands when one is chosen.
void WishlistItemPlainPage::showRowMenu(const QModelIndex& index)
{
    const std::shared_ptr<WishlistItemModel> row = m_model->rowAt(index);
    if (!row)
        return;
    const QString code = row->itemCode.value_or(QString());
    const QString name = row->itemName.value_or(QString());
    QMenu menu(m_list);
    menu.setObjectName(QStringLiteral("itemRowMenu"));
    menu.addAction(l10n::tr("itemCopyCode"), [code] { QGuiApplication::clipboard()->setText(code); });
    menu.addAction(l10n::tr("itemCopyCodeName"),
        [code, name] { QGuiApplication::clipboard()->setText(code + QLatin1Char('\t') + name); });
    // exec() runs an event loop of its own, in which the model can change. A persistent index
    // follows its row or turns invalid, where a plain one could point at a different row.
    const QPersistentModelIndex kept(index);
    menu.addAction(l10n::tr("itemSetQuantity"), [this, kept] {
        if (m_list && kept.isValid())
            m_list->editQuantity(kept);
    });
    menu.addAction(l10n::tr("itemAddOne"), [this, row] { increment(row); });
    menu.exec(m_list->viewport()->mapToGlobal(m_list->visualRect(index).center()));
}

// Waits until the search texts are ready and filters once more, so that a partial answer is
// replaced by the full one.
QCoro::Task<> WishlistItemPlainPage::refineWhenSearchReady()
{
    QPointer self(this);
    m_refining = true;
    co_await m_rows->searchReady();
    if (!self)
        co_return;
    // Cleared before applyFilters(), which otherwise could not start the next wait for rows that
    // came meanwhile.
    m_refining = false;
    // Rows built meanwhile are searched afresh, and refined in turn when they need it.
    applyFilters();
}

// Sets the buttons from m_filters. The blockers are essential: the buttons act on toggled, so
// without them setChecked() would open the product group sheet or flip the "ordered only" filter
// again.
void WishlistItemPlainPage::showFilterButtons()
{
    const QSignalBlocker productGroupQuiet(m_productGroupButton);
    const QSignalBlocker orderedOnlyQuiet(m_orderedOnlyButton);
    const QSignalBlocker sortQuiet(m_sortButton);
    m_productGroupButton->setChecked(m_filters.productGroup != nullptr);
    m_orderedOnlyButton->setChecked(m_filters.orderedOnly);
    m_sortButton->setChecked(m_filters.sortByCode);
    // The chosen group is said, not only shown by the checked state.
    m_productGroupButton->setAccessibleDescription(m_filters.productGroup
            ? l10n::tr("wishlistItemFilterChosen").arg(m_filters.productGroup->name)
            : l10n::tr("wishlistItemFilterNone"));
}

// A text that differs from the field's goes into the field first, and the bar's textChanged brings
// it back here. With "a" in the field, a call with "ab" only sets the field; the second call finds
// both equal and filters, so the search runs once.
void WishlistItemPlainPage::setSearchText(const QString& text)
{
    if (m_searchBar && m_searchBar->text() != text) {
        m_searchBar->field()->setText(text);
        return;
    }
    m_filters.searchText = text;
    applyFilters();
}

void WishlistItemPlainPage::setSearchMode(int value)
{
    m_filters.searchMode = value;
    applyFilters();
}

void WishlistItemPlainPage::setProductGroup(std::shared_ptr<ItemProductModel> group)
{
    m_filters.productGroup = std::move(group);
    applyFilters();
}

void WishlistItemPlainPage::clearSearch()
{
    m_filters.searchText.clear();
    // The bar tells the page again, which filters once more: the text is empty by then either way.
    if (m_searchBar)
        m_searchBar->clear();
    // Needed even though the bar may already have filtered: with no bar, or with a field that was
    // empty before, no signal comes, and resetFilters() relies on this call for the other filters
    // it has changed.
    applyFilters();
}

// Sets two filters directly and leaves the applying to clearSearch(). The search mode and the sort
// by code are kept.
void WishlistItemPlainPage::resetFilters()
{
    m_filters.orderedOnly = false;
    m_filters.productGroup = nullptr;
    clearSearch();
}

// Flips the filter itself and ignores the button's state; showFilterButtons() then sets the button
// to match. It can therefore be called without the button too.
void WishlistItemPlainPage::toggleOrderedOnly()
{
    m_filters.orderedOnly = !m_filters.orderedOnly;
    applyFilters();
}

void WishlistItemPlainPage::increment(const std::shared_ptr<WishlistItemModel>& row)
{
    // The buttons take the focus from the quantity editor, which closes.
    if (m_list)
        m_list->setFocus(Qt::OtherFocusReason);
    changeQuantity(row, [&](const WishlistQuantityService& service) {
        service.incrementWishlistItem(row, *m_wishlist, { .preferController = true });
    });
}

// Closes the quantity editor first, as increment() does. Like quantityTyped(), it sets
// removeItemCacheOnZero, since both can bring a row down to 0.
void WishlistItemPlainPage::decrement(const std::shared_ptr<WishlistItemModel>& row)
{
    if (m_list)
        m_list->setFocus(Qt::OtherFocusReason);
    changeQuantity(row, [&](const WishlistQuantityService& service) {
        service.decrementWishlistItem(
            row, *m_wishlist, { .preferController = true, .removeItemCacheOnZero = true });
    });
}

void WishlistItemPlainPage::quantityTyped(const std::shared_ptr<WishlistItemModel>& row, const QString& text)
{
    changeQuantity(row, [&](const WishlistQuantityService& service) {
        service.changeWishlistItemQuantity(
            row, WishlistQuantityService::parse(text), *m_wishlist, { .removeItemCacheOnZero = true });
    });
}

// The one way by which steps, typed numbers and assistive tools change a quantity. A null row,
// from an index that has none, is ignored here, so the callers pass on what rowAt() gives them.
void WishlistItemPlainPage::changeQuantity(const std::shared_ptr<WishlistItemModel>& row,
    const std::function<void(const WishlistQuantityService&)>& change)
{
    if (!row)
        return;
    // A merge into the wishlist's own row hands it this row's text state: it must have one.
    WishlistQuantityService::ensureController(*row);
    // Stays empty when changeRows() throws, and then no undo is offered. The row is refreshed in
    // either case, so the list shows what the row holds after the attempt.
    WishlistBook::Restore restore;
    runReportingFailure(this, [&] { restore = m_book.changeRows(m_wishlist, row, change); });
    rowChanged(row);
    // The undo shares the row, so it can refresh it even after the list has been filtered or built
    // anew.
    if (restore)
        offerRowUndo(this, std::move(restore), [this, row] { rowChanged(row); });
}

void WishlistItemPlainPage::rowChanged(const std::shared_ptr<WishlistItemModel>& row)
{
    m_model->refreshRow(row);
    showChartAction();
}

// An empty wishlist has no chart action. This is called after each step here that may add the
// first row or remove the last one.
void WishlistItemPlainPage::showChartAction()
{
    if (m_chartAction)
        m_chartAction->setVisible(!m_wishlist->wishlistItems.empty());
}

// Escape is used up here in both cases; the other keys go on to the base class.
void WishlistItemPlainPage::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        // Escape empties the search first; with nothing to empty it leaves the page.
        if (!m_filters.searchText.isEmpty())
            clearSearch();
        else
            AppRouter::of(this).pop();
        return;
    }
    Page::keyPressEvent(event);
}

// Shows a sheet and returns the number of the chosen entry, or nothing when it closes without a
// choice. The arguments are taken by value because the coroutine outlives the caller's
// temporaries. The choice lies in shared storage and not in the page, so it can be read after the
// wait without a check; callers check the page themselves.
QCoro::Task<std::optional<int>> WishlistItemPlainPage::chooseInSheet(
    QString title, QStringList entries, std::optional<int> current)
{
    auto* sheet = new ItemChoiceSheet(title, entries, current);
    const auto chosen = std::make_shared<std::optional<int>>();
    connect(sheet, &ItemChoiceSheet::chosen, this, [chosen](int entry) { *chosen = entry; });
    co_await AppRouter::of(this).showBottomSheet(sheet);
    co_return *chosen;
}

// The sheet deals in positions and the filter in values, so both directions are converted: the
// last entry, position 3, sets value 4.
QCoro::Task<> WishlistItemPlainPage::chooseSearchMode()
{
    QStringList names;
    for (const ItemSearchMode& mode : ItemSearchModes::all)
        names.append(l10n::tr(mode.nameKey));
    QPointer self(this);
    const std::optional<int> chosen = co_await chooseInSheet(
        l10n::tr("wishlistItemFilterMode"), names, positionOfMode(m_filters.searchMode));
    // Closing the sheet without a choice keeps the mode.
    if (self && chosen)
        setSearchMode(ItemSearchModes::all[std::size_t(*chosen)].value);
}

QCoro::Task<> WishlistItemPlainPage::chooseProductGroup()
{
    // A copy, because a download could replace the groups while the sheet is open; the number
    // chosen then still fits the names that were shown.
    const std::vector<std::shared_ptr<ItemProductModel>> groups = appContext().itemsProduct;
    QStringList names;
    std::optional<int> current;
    for (const auto& group : groups) {
        // The names gathered so far give this group's position: with two names in the list, the
        // third group is number 2. Groups are compared by code, as the filter may hold an object
        // from an earlier load.
        if (m_filters.productGroup && group->code == m_filters.productGroup->code)
            current = int(names.size());
        names.append(group->name);
    }
    QPointer self(this);
    const std::optional<int> chosen
        = co_await chooseInSheet(l10n::tr("wishlistItemFilterProduct"), names, current);
    // Closing the sheet without a choice removes the filter.
    if (self)
        setProductGroup(chosen ? groups[std::size_t(*chosen)] : nullptr);
}

// Pushes the page for a custom row and waits until it closes. The wishlist may have got its first
// row there, so the chart action is brought up to date.
QCoro::Task<> WishlistItemPlainPage::addCustomItem()
{
    QPointer self(this);
    const AppRoute route(WishlistCustomItemRouteArgs {
        .wishlistModel = m_wishlist, .wishlistItemModel = WishlistCustomItemPage::newCustomRow() });
    co_await AppRouter::of(this).push(route);
    if (self)
        showChartAction();
}

QCoro::Task<> WishlistItemPlainPage::openChart()
{
    QPointer self(this);
    const AppRoute route(WishlistChartRouteArgs { .wishlistModel = m_wishlist });
    co_await AppRouter::of(this).push(route);
    // The chart may have changed the wishlist's quantities: the rows show them again.
    if (!self)
        co_return;
    showChartAction();
    // Makes the rows again from the items in memory, with the wishlist's present quantities. The
    // loading state is not set, so the list stays in view until they are ready.
    co_await buildRows();
}
