#include "pages/wishlist/WishlistRoutes.h"

#include "content/PageServices.h"
#include "content/WishlistBook.h"
#include "content/WishlistOutbox.h"
#include "pages/wishlist/WishlistBrandPage.h"
#include "pages/wishlist/WishlistChartPage.h"
#include "pages/wishlist/WishlistListFilter.h"
#include "pages/wishlist/WishlistListPage.h"
#include "repository/Repository.h"
#include "ui/shell/AppRouter.h"

void registerWishlistRoutes(AppRouter& router, const PageServices& services)
{
    Repository& repository = services.repository;
    WishlistBook& book = services.wishlists;
    WishlistOutbox& outbox = services.outbox;
    // What the list shows stays while the router lives: for the run, not beyond it.
    auto query = std::make_shared<WishlistListQuery>();
    router.registerRoute(CommonRoutes::wishlistList,
        [&book, &outbox, query](const AppRoute&) { return new WishlistListPage(book, outbox, *query); });
    router.registerRoute(WishlistRoutes::brand, [&repository, &book](const AppRoute& route) {
        return new WishlistBrandPage(repository, book, route.argsAs<WishlistBrandRouteArgs>().wishlistModel);
    });
    router.registerRoute(CommonRoutes::wishlistChart, [&book, &outbox](const AppRoute& route) {
        return new WishlistChartPage(book, outbox, route.argsAs<WishlistChartRouteArgs>().wishlistModel);
    });
}
