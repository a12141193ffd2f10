/*
 * Maps the custom item gallery route to a factory that builds a parentless page around the
 * wishlist row taken from the route's arguments.
 */
#include "pages/photos/PhotoRoutes.h"

#include "pages/chrome/CommonRoutes.h"
#include "pages/photos/WishlistCustomItemGalleryPage.h"
#include "ui/shell/AppRouter.h"

void registerPhotoRoutes(AppRouter& router, const PageServices&)
{
    router.registerRoute(CommonRoutes::wishlistCustomItemGallery, [](const AppRoute& route) {
        return new WishlistCustomItemGalleryPage(
            route.argsAs<WishlistCustomItemGalleryRouteArgs>().wishlistItemModel);
    });
}
