#include "pages/wishlist/WishlistRoutes.h"

#include "content/PageServices.h"
#include "content/WishlistBook.h"
#include "pages/wishlist/WishlistBrandPage.h"
#include "pages/wishlist/WishlistChartPage.h"
#include "pages/wishlist/WishlistListPage.h"
#include "repository/Repository.h"
#include "ui/shell/AppRouter.h"

void registerWishlistRoutes(AppRouter& router, const PageServices& services)
{
    Repository& repository = services.repository;
    WishlistBook& book = services.wishlists;
    router.registerRoute(
        CommonRoutes::wishlistList, [&book](const AppRoute&) { return new WishlistListPage(book); });
    router.registerRoute(WishlistRoutes::brand, [&repository, &book](const AppRoute& route) {
        return new WishlistBrandPage(repository, book, route.argsAs<WishlistBrandRouteArgs>().wishlistModel);
    });
    router.registerRoute(CommonRoutes::wishlistChart, [&book](const AppRoute& route) {
        return new WishlistChartPage(book, route.argsAs<WishlistChartRouteArgs>().wishlistModel);
    });
}
