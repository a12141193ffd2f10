#include "pages/wishlist/WishlistListPage.h"

#include "content/WishlistBook.h"
#include "content/WishlistOutbox.h"
#include "core/DetachedTask.h"
#include "pages/chrome/AppBottomNavigation.h"
#include "pages/chrome/AppTopBar.h"
#include "pages/chrome/PageDialogs.h"
#include "pages/chrome/PageLayout.h"
#include "pages/chrome/PageScaffold.h"
#include "pages/chrome/UndoOffer.h"
#include "pages/wishlist/WishlistChartDetailPage.h"
#include "pages/wishlist/WishlistExportActions.h"
#include "pages/wishlist/WishlistListModel.h"
#include "pages/wishlist/WishlistListView.h"
#include "pages/wishlist/WishlistRoutes.h"
#include "server/ErrorManagement.h"
#include "ui/kit/AppEmptyState.h"
#include "ui/kit/AppIconButton.h"
#include "ui/kit/AppPageBackground.h"
#include "ui/kit/AppSurfaceCard.h"
#include "ui/kit/SnackBar.h"
#include "ui/shell/AppRouter.h"
#include "ui/shell/DialogUtil.h"
#include "ui/shell/Translate.h"

#include <QCoroFuture>
#include <QMenu>
#include <QPushButton>

namespace {

constexpr qreal cardRadius = 28;

} // namespace

WishlistListPage::WishlistListPage(WishlistBook& book, WishlistOutbox& outbox, QWidget* parent)
    : Page(parent)
    , m_book(book)
    , m_outbox(outbox)
    , m_model(new WishlistListModel(book, this))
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
            m_openingFailure = std::current_exception();
        }
    }
    rebuild();
    connect(&book, &WishlistBook::wasReset, this, &WishlistListPage::showSendAction);
    connect(&book, &WishlistBook::inserted, this, &WishlistListPage::showSendAction);
    connect(&book, &WishlistBook::removed, this, &WishlistListPage::showSendAction);
    connect(&book, &WishlistBook::changed, this, &WishlistListPage::showSendAction);
    connect(&outbox, &WishlistOutbox::sendingChanged, this, &WishlistListPage::showSendAction);
    connect(&outbox, &WishlistOutbox::failedInBackground, this, &WishlistListPage::sayBackgroundFailure);
    connect(m_model, &WishlistListModel::modelReset, this, &WishlistListPage::showWhetherEmpty);
    connect(m_model, &WishlistListModel::rowsInserted, this, &WishlistListPage::showWhetherEmpty);
    connect(m_model, &WishlistListModel::rowsRemoved, this, &WishlistListPage::showWhetherEmpty);
}

QWidget* WishlistListPage::build()
{
    auto* topBar = new AppTopBar(l10n::tr("wishlistPage"), AppTopBar::Leading::None);
    AppIconButton* add
        = topBar->addIconAction(AppIcons::add, l10n::tr("wishlistAdd"), [this] { addWishlist(); });
    add->setObjectName(QStringLiteral("addWishlist"));
    m_sendButton = topBar->addTextAction(
        l10n::tr("wishlistSendNow"), [this] { runDetached(sendNow(), "Sending now"); });
    m_sendButton->setObjectName(QStringLiteral("sendNow"));
    showSendAction();
    auto* background = new AppPageBackground(buildBody(), QMargins(16, 8, 16, 20), false, false);
    return new PageScaffold(topBar, background, new AppBottomNavigation(CommonRoutes::wishlistList));
}

QWidget* WishlistListPage::buildBody()
{
    m_builtEmpty = m_model->rowCount() == 0;
    m_view = nullptr;
    if (m_builtEmpty) {
        auto* empty = new AppEmptyState(l10n::tr("pageEmpty"), AppIcons::shoppingBag);
        empty->setObjectName(QStringLiteral("wishlistEmpty"));
        return empty;
    }
    m_view = new WishlistListView(m_model);
    connect(m_view, &WishlistListView::openRequested, this, [this](int row) {
        if (const auto wishlist = m_model->wishlistAt(row); wishlist && !wishlist->synced)
            runDetached(openWishlist(wishlist, false), "Opening a wishlist");
    });
    connect(m_view, &WishlistListView::contentsRequested, this, [this](int row) {
        if (const auto wishlist = m_model->wishlistAt(row))
            runDetached(showContents(wishlist), "Showing a wishlist's rows");
    });
    connect(
        m_view, &WishlistListView::sendRequested, this, [this] { runDetached(sendNow(), "Sending now"); });
    connect(m_view, &WishlistListView::exportMenuRequested, this, [this](QMenu* menu, int row) {
        if (const auto wishlist = m_model->wishlistAt(row))
            WishlistExportActions::addTo(*menu, this, wishlist, m_book.isWaiting(*wishlist));
    });
    connect(m_view, &WishlistListView::deleteRequested, this, [this](int row) {
        if (const auto wishlist = m_model->wishlistAt(row); wishlist && !wishlist->synced)
            runDetached(deleteWishlist(wishlist), "Deleting a wishlist");
    });
    auto* card = new AppSurfaceCard(m_view, QMargins(0, 8, 0, 8), cardRadius);
    card->setObjectName(QStringLiteral("wishlistCard"));
    return PageLayout::fixedColumn(card, PageLayout::readingWidth);
}

void WishlistListPage::showWhetherEmpty()
{
    // The view follows the model by itself; only the change between empty and not needs a rebuild.
    if ((m_model->rowCount() == 0) != m_builtEmpty)
        rebuild();
}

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

void WishlistListPage::addWishlist()
{
    std::shared_ptr<WishlistModel> wishlist;
    // Stored at once: the wishlist exists from now on, even when the brand page is left at once.
    if (runReportingFailure(this, [&] { wishlist = m_book.create(); }))
        runDetached(openWishlist(wishlist, true), "Opening a new wishlist");
}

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
    QPointer self(this);
    QList<DialogButton> buttons = PageDialogs::deleteButtons();
    const DialogValue answer = co_await showDialogUtil(
        this, std::move(buttons), l10n::tr("deleteWishlist"), l10n::tr("alertDialogAttention"));
    if (!self)
        co_return;
    if (answer != DialogValue(true)) {
        if (m_view)
            m_view->closeSwipe();
        co_return;
    }
    WishlistBook::Restore restore;
    if (!runReportingFailure(this, [&] { restore = m_book.remove(wishlist); })) {
        if (m_view)
            m_view->closeSwipe();
        co_return;
    }
    offerUndo(this, l10n::tr("wishlistDeleted"), std::move(restore));
}

QCoro::Task<> WishlistListPage::sendNow()
{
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

void WishlistListPage::showSendAction()
{
    if (!m_sendButton)
        return;
    m_sendButton->setVisible(m_book.waitingCount() > 0);
    m_sendButton->setEnabled(!m_outbox.isSending());
}

void WishlistListPage::sayBackgroundFailure(std::exception_ptr failure)
{
    if (isVisible())
        showSnackBar(this, l10n::tr("wishlistNotSent").arg(failureText(failure)));
}
