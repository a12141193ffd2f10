/*
 * Connects a wishlist book, its model and its filter to the widgets of a page and runs the user's
 * actions on the wishlists. The constructor fills the book if needed, builds the widgets and then
 * connects the signals that keep them current. Model and filter live as long as the page, while
 * the view and the controls are made anew with each body. A row action goes from a view signal
 * through wishlistAt, which turns a filtered row into a wishlist, to a coroutine started detached.
 * Changes are made in the book, and the rows follow from its signals.
 */
#include "pages/wishlist/WishlistListPage.h"

#include "content/WishlistBook.h"
#include "content/WishlistOutbox.h"
#include "core/DetachedTask.h"
#include "pages/chrome/AppBottomNavigation.h"
#include "pages/chrome/AppShortcuts.h"
#include "pages/chrome/AppTopBar.h"
#include "pages/chrome/PageDialogs.h"
#include "pages/chrome/PageLayout.h"
#include "pages/chrome/PageScaffold.h"
#include "pages/chrome/UndoOffer.h"
#include "pages/wishlist/WishlistChartDetailPage.h"
#include "pages/wishlist/WishlistExportActions.h"
#include "pages/wishlist/WishlistListControls.h"
#include "pages/wishlist/WishlistListFilter.h"
#include "pages/wishlist/WishlistListModel.h"
#include "pages/wishlist/WishlistListView.h"
#include "pages/wishlist/WishlistRoutes.h"
#include "server/ErrorManagement.h"
#include "ui/kit/AppEmptyState.h"
#include "ui/kit/AppIconButton.h"
#include "ui/kit/AppPageBackground.h"
#include "ui/kit/AppSurfaceCard.h"
#include "ui/kit/SnackBar.h"
#include "ui/kit/TextEditingController.h"
#include "ui/shell/AppRouter.h"
#include "ui/shell/DialogUtil.h"
#include "ui/shell/Translate.h"

#include <QCoroFuture>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr qreal cardRadius = 28;
constexpr int controlsGap = 12;

// An empty state with the one action that leads out of it.
QWidget* emptyStateWithAction(
    const QString& message, AppIcon icon, const QString& action, const std::function<void()>& onPressed)
{
    auto* holder = new QWidget;
    auto* layout = new QVBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    // This stretch and the one below the button share the spare height and keep the message and
    // its action in the middle.
    layout->addStretch(1);
    layout->addWidget(new AppEmptyState(message, icon));
    QPushButton* button = PageLayout::textButton(action);
    button->setAccessibleName(action);
    button->setAutoDefault(false);
    // With the holder as context, the connection ends when the holder is destroyed.
    QObject::connect(button, &QPushButton::clicked, holder, onPressed);
    layout->addWidget(button, 0, Qt::AlignHCenter);
    layout->addStretch(1);
    return holder;
}

} // namespace

// The filter is made from *m_model, so m_model must stay declared before m_filter in the class:
// members are initialised in that order.
WishlistListPage::WishlistListPage(
    WishlistBook& book, WishlistOutbox& outbox, WishlistListQuery& query, QWidget* parent)
    : Page(parent)
    , m_book(book)
    , m_outbox(outbox)
    , m_model(new WishlistListModel(book, this))
    , m_filter(new WishlistListFilter(*m_model, query, this))
{
    setObjectName(QStringLiteral("WishlistListRoute"));
    // The first frame shows the wishlists: what the book holds, or what it reads now, which is the
    // wishlists' records and tallies alone (their rows follow on a worker), so quick enough that
    // an empty frame and a progress dialog before it would cost more than the read.
    m_readAtOpening = !m_book.isFilled();
    if (m_readAtOpening) {
        try {
            m_book.fill();
        } catch (...) {
            // An exception that left the constructor would leave no page at all. It is kept here,
            // and afterFirstFrame shows it once the page can carry a snack bar.
            m_openingFailure = std::current_exception();
        }
    }
    // Comes before the connections below, so the slots are not called for the fill above; building
    // reads the present state of book and filter itself.
    rebuild();
    AppShortcuts::install(this, AppShortcut::NewWishlist, [this] { addWishlist(); });
    // Each of these changes can alter how many wishlists wait, and with it whether the send button
    // shows.
    connect(&book, &WishlistBook::wasReset, this, &WishlistListPage::showSendAction);
    connect(&book, &WishlistBook::inserted, this, &WishlistListPage::showSendAction);
    connect(&book, &WishlistBook::removed, this, &WishlistListPage::showSendAction);
    connect(&book, &WishlistBook::changed, this, &WishlistListPage::showSendAction);
    connect(&outbox, &WishlistOutbox::sendingChanged, this, &WishlistListPage::showSendAction);
    connect(&outbox, &WishlistOutbox::failedInBackground, this, &WishlistListPage::sayBackgroundFailure);
    // These listen to the model and not to the filter, because a search that hides every row does
    // not make the book empty. The filter connected itself to the model earlier, and slots run in
    // the order of connection, so it is up to date when a rebuild reads it.
    connect(m_model, &WishlistListModel::modelReset, this, &WishlistListPage::showWhetherEmpty);
    connect(m_model, &WishlistListModel::rowsInserted, this, &WishlistListPage::showWhetherEmpty);
    connect(m_model, &WishlistListModel::rowsRemoved, this, &WishlistListPage::showWhetherEmpty);
    // A new search or state choice reaches the page as rows inserted into or removed from the
    // filter. These two signals share one signature and fit in one list; the two below have
    // others.
    for (const auto signal : { &QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved })
        connect(m_filter, signal, this, &WishlistListPage::showWhetherAnyMatches);
    connect(m_filter, &QAbstractItemModel::modelReset, this, &WishlistListPage::showWhetherAnyMatches);
    connect(m_filter, &QAbstractItemModel::layoutChanged, this, &WishlistListPage::showWhetherAnyMatches);
}

QWidget* WishlistListPage::build()
{
    auto* topBar = new AppTopBar(l10n::tr("wishlistPage"), AppTopBar::Leading::None);
    AppIconButton* add
        = topBar->addIconAction(AppIcons::add, l10n::tr("wishlistAdd"), [this] { addWishlist(); });
    add->setObjectName(QStringLiteral("addWishlist"));
    add->setToolTip(AppShortcuts::tooltip(l10n::tr("wishlistAdd"), AppShortcut::NewWishlist));
    m_sendButton = topBar->addTextAction(
        l10n::tr("wishlistSendNow"), [this] { runDetached(sendNow(), "Sending now"); });
    m_sendButton->setObjectName(QStringLiteral("sendNow"));
    // The button is new with each build, so it takes its state from book and outbox here and does
    // not wait for the next signal.
    showSendAction();
    auto* background = new AppPageBackground(buildBody(), QMargins(16, 8, 16, 20), false, false);
    return new PageScaffold(topBar, background, new AppBottomNavigation(CommonRoutes::wishlistList));
}

QWidget* WishlistListPage::buildBody()
{
    // Remembers which of the two bodies is built; showWhetherEmpty compares the model with it.
    m_builtEmpty = m_model->rowCount() == 0;
    // These are plain pointers into the former body. Cleared, they let the null checks elsewhere
    // work while the page without wishlists is built; the QPointer members clear themselves when
    // their widgets are destroyed.
    m_view = nullptr;
    m_controls = nullptr;
    return m_builtEmpty ? buildNoWishlists() : buildList();
}

QWidget* WishlistListPage::buildNoWishlists()
{
    QWidget* empty = emptyStateWithAction(l10n::tr("wishlistListEmpty"), AppIcons::shoppingBag,
        l10n::tr("wishlistAdd"), [this] { addWishlist(); });
    empty->setObjectName(QStringLiteral("wishlistEmpty"));
    return empty;
}

QWidget* WishlistListPage::buildList()
{
    // Starting from the filter's query, a rebuilt list shows the search and choices that are in
    // force.
    m_controls = new WishlistListControls(m_filter->query());
    connect(m_controls, &WishlistListControls::searchChanged, m_filter, &WishlistListFilter::setSearch);
    connect(m_controls, &WishlistListControls::sortChosen, m_filter, &WishlistListFilter::setSort);
    connect(m_controls, &WishlistListControls::showChosen, m_filter, &WishlistListFilter::setShow);
    m_view = new WishlistListView(m_filter);
    connect(m_controls, &WishlistListControls::downPressed, this, [this] {
        m_view->setFocus(Qt::TabFocusReason);
        // A row that is already current stays so; only without one does the first row become
        // current.
        if (!m_view->currentIndex().isValid() && m_filter->rowCount() > 0)
            m_view->setCurrentIndex(m_filter->index(0, 0));
    });
    // The row number holds only while the signal is handled, so it is turned into a wishlist at
    // once, and the coroutine keeps that through later changes of the list. Opening, deleting and
    // renaming skip a synced wishlist; showing its rows, exporting and duplicating take any.
    connect(m_view, &WishlistListView::openRequested, this, [this](int row) {
        if (const auto wishlist = wishlistAt(row); wishlist && !wishlist->synced)
            runDetached(openWishlist(wishlist, false), "Opening a wishlist");
    });
    connect(m_view, &WishlistListView::contentsRequested, this, [this](int row) {
        if (const auto wishlist = wishlistAt(row))
            runDetached(showContents(wishlist), "Showing a wishlist's rows");
    });
    connect(
        m_view, &WishlistListView::sendRequested, this, [this] { runDetached(sendNow(), "Sending now"); });
    connect(m_view, &WishlistListView::exportMenuRequested, this, [this](QMenu* menu, int row) {
        if (const auto wishlist = wishlistAt(row))
            WishlistExportActions::addTo(*menu, this, wishlist, m_book.isWaiting(*wishlist));
    });
    connect(m_view, &WishlistListView::deleteRequested, this, [this](int row) {
        if (const auto wishlist = wishlistAt(row); wishlist && !wishlist->synced)
            runDetached(deleteWishlist(wishlist), "Deleting a wishlist");
    });
    connect(m_view, &WishlistListView::renameRequested, this, [this](int row) {
        if (const auto wishlist = wishlistAt(row); wishlist && !wishlist->synced)
            runDetached(renameWishlist(wishlist), "Renaming a wishlist");
    });
    connect(m_view, &WishlistListView::duplicateRequested, this, [this](int row) {
        if (const auto wishlist = wishlistAt(row))
            runDetached(duplicateWishlist(wishlist), "Ordering a wishlist again");
    });
    auto* card = new AppSurfaceCard(m_view, QMargins(0, 8, 0, 8), cardRadius);
    card->setObjectName(QStringLiteral("wishlistCard"));
    m_listCard = card;
    m_noMatch = buildNoMatch();

    auto* column = new QWidget;
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(controlsGap);
    layout->addWidget(m_controls);
    layout->addWidget(card, 1);
    // The card and the no-match message have the same stretch, and one of them is hidden at a
    // time, so they take turns in the same space.
    layout->addWidget(m_noMatch, 1);
    // Both are in the layout now and neither is hidden yet; the filter's signals would settle that
    // only at its next change.
    showWhetherAnyMatches();
    return PageLayout::fixedColumn(column, PageLayout::readingWidth);
}

QWidget* WishlistListPage::buildNoMatch()
{
    QWidget* noMatch = emptyStateWithAction(l10n::tr("wishlistNoMatch"), AppIcons::search,
        l10n::tr("wishlistItemSearchClear"), [this] { clearQuery(); });
    noMatch->setObjectName(QStringLiteral("wishlistNoMatch"));
    return noMatch;
}

// The sort choice is kept: search "tea", Sent and by name becomes no search, All and still by
// name. The filter is changed first, so the signals that showQuery sets off bring values it
// already holds and end there.
void WishlistListPage::clearQuery()
{
    m_filter->setSearch(QString());
    m_filter->setShow(WishlistListQuery::Show::All);
    if (m_controls) {
        m_controls->showQuery(m_filter->query());
        m_controls->searchField()->setFocus(Qt::OtherFocusReason);
    }
}

void WishlistListPage::showWhetherAnyMatches()
{
    // Both are null until a list is built, and the filter can signal before that.
    if (!m_listCard || !m_noMatch)
        return;
    const bool any = m_filter->rowCount() > 0;
    m_listCard->setVisible(any);
    m_noMatch->setVisible(!any);
    // Gives the keyboard a row to start from; a valid current row is left alone.
    if (any && m_view && !m_view->currentIndex().isValid())
        m_view->setCurrentIndex(m_filter->index(0, 0));
}

std::shared_ptr<WishlistModel> WishlistListPage::wishlistAt(int row) const
{
    return m_filter->wishlistAt(row);
}

// Removing one of three wishlists changes nothing here. Removing the last one makes the count 0
// while m_builtEmpty is false, and the page is rebuilt; the first insertion does the reverse.
void WishlistListPage::showWhetherEmpty()
{
    // The view follows the model by itself; only the change between empty and not needs a rebuild.
    if ((m_model->rowCount() == 0) != m_builtEmpty)
        rebuild();
}

// The exchange empties the member, so a failure is shown once. When the constructor has read the
// book, the || below stops at its left side and the book is not filled a second time.
void WishlistListPage::afterFirstFrame()
{
    if (const std::exception_ptr failure = std::exchange(m_openingFailure, nullptr)) {
        showSnackBar(this, errorManagement(failure));
        return;
    }
    // A book filled before this page opened is read again, to show what the store now holds.
    if (m_readAtOpening || runReportingFailure(this, [this] { m_book.fill(); }))
        Q_EMIT loaded();
}

// `wishlist` is set from inside the lambda. If create() throws, the failure is reported and no
// page is opened.
void WishlistListPage::addWishlist()
{
    std::shared_ptr<WishlistModel> wishlist;
    // Stored at once: the wishlist exists from now on, even when the brand page is left at once.
    if (runReportingFailure(this, [&] { wishlist = m_book.create(); }))
        runDetached(openWishlist(wishlist, true), "Opening a new wishlist");
}

// The wishlist is taken by value, so the coroutine shares its ownership for as long as it is
// suspended, even if the book drops it meanwhile. The other coroutines below do the same.
QCoro::Task<> WishlistListPage::openWishlist(std::shared_ptr<WishlistModel> wishlist, bool addMode)
{
    const AppRoute route(WishlistBrandRouteArgs { .addMode = addMode, .wishlistModel = wishlist });
    co_await AppRouter::of(this).push(route);
}

QCoro::Task<> WishlistListPage::showContents(std::shared_ptr<WishlistModel> wishlist)
{
    co_await AppRouter::of(this).showBottomSheet(
        new WishlistChartDetailPage(m_book, wishlist), { .dismissible = false });
}

QCoro::Task<> WishlistListPage::deleteWishlist(std::shared_ptr<WishlistModel> wishlist)
{
    // The page can be destroyed while the dialog is open. After the co_await no member may be
    // touched until `self` has been checked.
    QPointer self(this);
    QList<DialogButton> buttons = PageDialogs::deleteButtons();
    const DialogValue answer = co_await showDialogUtil(
        this, std::move(buttons), l10n::tr("deleteWishlist"), l10n::tr("alertDialogAttention"));
    if (!self)
        co_return;
    // Any answer but true counts as a no. The row may still be swiped open, so it is closed again,
    // as it is when the removal fails.
    if (answer != DialogValue(true)) {
        if (m_view)
            m_view->closeSwipe();
        co_return;
    }
    // remove() returns what brings the wishlist back, and that is handed on to the undo offer.
    // Without a successful removal there is nothing to offer.
    WishlistBook::Restore restore;
    if (!runReportingFailure(this, [&] { restore = m_book.remove(wishlist); })) {
        if (m_view)
            m_view->closeSwipe();
        co_return;
    }
    offerUndo(this, l10n::tr("wishlistDeleted"), std::move(restore));
}

QCoro::Task<> WishlistListPage::renameWishlist(std::shared_ptr<WishlistModel> wishlist)
{
    QPointer self(this);
    // A child of the page, so it goes with the page when that is destroyed during the dialog; the
    // early return below therefore need not delete it.
    auto* typed = new TextEditingController(this);
    typed->setText(wishlist->name);
    QList<DialogButton> buttons = PageDialogs::confirmButtons();
    // Named before co_await: GCC 12 mishandles braced lists inside the expression.
    const DialogOptions withField { .addTextField = true, .textEditingController = typed };
    const DialogValue answer
        = co_await showDialogUtil(this, std::move(buttons), QString(), l10n::tr("wishlistRename"), withField);
    if (!self)
        co_return;
    const QString name = typed->text().trimmed();
    // Freed before the answer is looked at, so a cancelled rename does not leave it behind until
    // the page goes. Its text has been copied by then.
    typed->deleteLater();
    // Trimming comes before the comparison: " Tea " typed for "Tea" is no change, and a name of
    // spaces only counts as empty. Neither reaches the book.
    if (answer != DialogValue(true) || name.isEmpty() || name == wishlist->name)
        co_return;
    runReportingFailure(this, [&] { m_book.rename(wishlist, name); });
}

QCoro::Task<> WishlistListPage::duplicateWishlist(std::shared_ptr<WishlistModel> wishlist)
{
    // The photos are copied on a worker meanwhile, under the progress dialog.
    const std::optional<std::shared_ptr<WishlistModel>> copy
        = co_await runOperation(m_book.duplicate(std::move(wishlist)));
    // Without a copy there is no row to show, and the search and the state choice stay as they
    // were.
    if (!copy)
        co_return;
    // The copy is shown and current, whatever the search or the state choice hid before.
    clearQuery();
    // The position in the book is the model's row, and the view counts in filtered rows, so the
    // index has to be mapped. A row the filter hides maps to an invalid index, which is why the
    // query is cleared first.
    const QModelIndex shown = m_filter->mapFromSource(m_model->index(m_book.indexOf(**copy), 0));
    if (m_view && shown.isValid()) {
        m_view->setCurrentIndex(shown);
        m_view->scrollTo(shown);
        m_view->setFocus(Qt::OtherFocusReason);
    }
    showSnackBar(this, l10n::tr("wishlistDuplicated"));
}

QCoro::Task<> WishlistListPage::sendNow()
{
    // Sending can outlast the page. Both the kept outcome and a failure only fill `told`, so a
    // single check of `self` guards the snack bar; any other outcome leaves the text empty and
    // shows nothing.
    QPointer self(this);
    // The rows show what was sent; the snack bar says when nothing could be.
    QString told;
    try {
        if (co_await m_outbox.sendNow() == WishlistOutbox::Outcome::Kept)
            told = l10n::tr("wishlistKeptToSend");
    } catch (...) {
        told = l10n::tr("wishlistNotSent").arg(failureText(std::current_exception()));
    }
    if (self && !told.isEmpty())
        showSnackBar(this, told);
}

// Visibility follows the waiting count, and being enabled follows the outbox: with two wishlists
// waiting and a send under way, the button is shown but cannot be pressed.
void WishlistListPage::showSendAction()
{
    if (!m_sendButton)
        return;
    m_sendButton->setVisible(m_book.waitingCount() > 0);
    m_sendButton->setEnabled(!m_outbox.isSending());
}

void WishlistListPage::sayBackgroundFailure(std::exception_ptr failure)
{
    // A page that is not on screen says nothing, and the failure is not kept for later.
    if (isVisible())
        showSnackBar(this, l10n::tr("wishlistNotSent").arg(failureText(failure)));
}
