#include "pages/items/ItemRoutes.h"

#include "pages/items/WishlistCustomItemPage.h"
#include "ui/shell/AppRouter.h"

void registerItemRoutes(AppRouter& router, const PageServices&)
{
    router.registerRoute(ItemRoutes::customItem, [](const AppRoute& route) {
        const auto& args = route.argsAs<WishlistCustomItemRouteArgs>();
        return new WishlistCustomItemPage(args.wishlistModel, args.wishlistItemModel);
    });
    router.registerRoute(ItemRoutes::pdfItem);
}
