#include "pages/brand/BrandRoutes.h"

#include "content/PageServices.h"
#include "pages/brand/WishlistPdfBrandPage.h"
#include "pages/brand/WishlistPdfBrandViewerPage.h"
#include "ui/shell/AppRouter.h"

void registerBrandRoutes(AppRouter& router, const PageServices& services)
{
    WishlistBook& book = services.wishlists;
    router.registerRoute(CommonRoutes::wishlistPdfBrand, [](const AppRoute& route) {
        const auto& args = route.argsAs<WishlistPdfBrandRouteArgs>();
        return new WishlistPdfBrandPage(args.documents, args.wishlistModel);
    });
    router.registerRoute(BrandRoutes::pdfBrandViewer, [&book](const AppRoute& route) {
        const auto& args = route.argsAs<WishlistPdfBrandViewerRouteArgs>();
        return new WishlistPdfBrandViewerPage(book, args.pdfBrandModel, args.wishlistModel);
    });
}
