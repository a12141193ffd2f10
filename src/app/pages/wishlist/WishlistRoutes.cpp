#include "pages/wishlist/WishlistRoutes.h"

#include "pages/wishlist/WishlistBrandPage.h"
#include "pages/wishlist/WishlistChartPage.h"
#include "pages/wishlist/WishlistListPage.h"
#include "ui/shell/AppRouter.h"

void registerWishlistRoutes(AppRouter& router, const PageServices&)
{
    router.registerRoute(CommonRoutes::wishlistList, [](const AppRoute&) { return new WishlistListPage; });
    router.registerRoute(WishlistRoutes::brand, [](const AppRoute& route) {
        return new WishlistBrandPage(route.argsAs<WishlistBrandRouteArgs>().wishlistModel);
    });
    router.registerRoute(CommonRoutes::wishlistChart, [](const AppRoute& route) {
        return new WishlistChartPage(route.argsAs<WishlistChartRouteArgs>().wishlistModel);
    });
}
