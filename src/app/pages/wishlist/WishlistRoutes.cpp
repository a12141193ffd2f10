#include "pages/wishlist/WishlistRoutes.h"

#include "content/PageServices.h"
#include "content/WishlistBook.h"
#include "content/WishlistOutbox.h"
#include "pages/chrome/ListDetailPanes.h"
#include "pages/wishlist/WishlistBrandPage.h"
#include "pages/wishlist/WishlistChartPage.h"
#include "pages/wishlist/WishlistListFilter.h"
#include "pages/wishlist/WishlistListPage.h"
#include "pages/wishlist/WishlistListView.h"
#include "repository/Repository.h"
#include "ui/shell/AppRouter.h"

namespace {

// The chart of the wishlist the list's current row shows (the first row before the user chose
// one), or none while the list is empty.
std::optional<AppRoute> currentChart(const WishlistListPage& page)
{
    const WishlistListView* view = page.listView();
    const auto* rows = view ? qobject_cast<const WishlistListFilter*>(view->model()) : nullptr;
    if (!rows || rows->rowCount() == 0)
        return std::nullopt;
    const QModelIndex current = view->currentIndex();
    const std::shared_ptr<WishlistModel> wishlist = rows->wishlistAt(current.isValid() ? current.row() : 0);
    if (!wishlist)
        return std::nullopt;
    return AppRoute(WishlistChartRouteArgs { .wishlistModel = wishlist });
}

// On a wide window the list shows the chart of its current wishlist beside it; the chart is made
// again when the book changes a wishlist, so both panes show the same rows.
WishlistListPage* listBesideChart(
    AppRouter& router, WishlistBook& book, WishlistOutbox& outbox, WishlistListQuery& query)
{
    auto* page = new WishlistListPage(book, outbox, query);
    auto* panes = new ListDetailPanes(*page, router, [page] { return currentChart(*page); });
    panes->setPlaceholder(QStringLiteral("pageEmpty"), AppIcons::shoppingBag);
    // After the page's own handlers, which may have made a new view.
    const auto followNewView = [page, panes] { panes->followView(page->listView()); };
    QObject::connect(page, &WishlistListPage::loaded, panes, followNewView);
    QObject::connect(&book, &WishlistBook::wasReset, panes, followNewView);
    QObject::connect(&book, &WishlistBook::inserted, panes, followNewView);
    QObject::connect(&book, &WishlistBook::removed, panes, followNewView);
    QObject::connect(&book, &WishlistBook::changed, panes, &ListDetailPanes::refresh);
    return page;
}

} // namespace

void registerWishlistRoutes(AppRouter& router, const PageServices& services)
{
    Repository& repository = services.repository;
    WishlistBook& book = services.wishlists;
    WishlistOutbox& outbox = services.outbox;
    // What the list shows stays while the router lives: for the run, not beyond it.
    auto query = std::make_shared<WishlistListQuery>();
    router.registerRoute(CommonRoutes::wishlistList, [&router, &book, &outbox, query](const AppRoute&) {
        return listBesideChart(router, book, outbox, *query);
    });
    router.registerRoute(WishlistRoutes::brand, [&repository, &book](const AppRoute& route) {
        return new WishlistBrandPage(repository, book, route.argsAs<WishlistBrandRouteArgs>().wishlistModel);
    });
    router.registerRoute(CommonRoutes::wishlistChart, [&book, &outbox](const AppRoute& route) {
        return new WishlistChartPage(book, outbox, route.argsAs<WishlistChartRouteArgs>().wishlistModel);
    });
}
