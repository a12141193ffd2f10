/*
 * Ties each brand route to a factory that unpacks the route's typed arguments and builds the page.
 */
#include "pages/brand/BrandRoutes.h"

#include "content/PageServices.h"
#include "pages/brand/SearchEverywherePage.h"
#include "pages/brand/WishlistPdfBrandPage.h"
#include "pages/brand/WishlistPdfBrandViewerPage.h"
#include "repository/Repository.h"
#include "ui/shell/AppRouter.h"

void registerBrandRoutes(AppRouter& router, const PageServices& services)
{
    Repository& repository = services.repository;
    WishlistBook& book = services.wishlists;
    // The factories run long after this function returns. Their reference captures bind to the
    // repository and the wishlist book themselves, not to the local names, so both objects must
    // outlive the router's use of these routes.
    router.registerRoute(CommonRoutes::wishlistPdfBrand, [&repository](const AppRoute& route) {
        const auto& args = route.argsAs<WishlistPdfBrandRouteArgs>();
        return new WishlistPdfBrandPage(repository, args.documents, args.wishlistModel);
    });
    router.registerRoute(BrandRoutes::pdfBrandViewer, [&book](const AppRoute& route) {
        const auto& args = route.argsAs<WishlistPdfBrandViewerRouteArgs>();
        // A null landing is passed on as it is, and means no particular page was asked for.
        return new WishlistPdfBrandViewerPage(book, args.pdfBrandModel, args.wishlistModel, args.landing);
    });
    router.registerRoute(CommonRoutes::searchEverywhere, [&repository, &book](const AppRoute& route) {
        return new SearchEverywherePage(
            repository, book, route.argsAs<SearchEverywhereRouteArgs>().wishlistModel);
    });
}
