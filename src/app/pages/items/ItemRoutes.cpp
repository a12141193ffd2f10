/*
 * Registers the custom row's editor with a factory that passes the two models from the route's
 * arguments to a new page; the captured repository and book must outlive it.
 */
#include "pages/items/ItemRoutes.h"

#include "content/PageServices.h"
#include "content/WishlistBook.h"
#include "pages/items/WishlistCustomItemPage.h"
#include "repository/Repository.h"
#include "ui/shell/AppRouter.h"

void registerItemRoutes(AppRouter& router, const PageServices& services)
{
    Repository& repository = services.repository;
    WishlistBook& book = services.wishlists;
    router.registerRoute(ItemRoutes::customItem, [&repository, &book](const AppRoute& route) {
        const auto& args = route.argsAs<WishlistCustomItemRouteArgs>();
        return new WishlistCustomItemPage(repository, book, args.wishlistModel, args.wishlistItemModel);
    });
    // It gets no factory, being declared RouteKind::NeverOpened.
    router.registerRoute(ItemRoutes::pdfItem);
}
