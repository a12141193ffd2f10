#include "pages/brand/BrandRoutes.h"

#include "pages/brand/WishlistPdfBrandPage.h"
#include "pages/brand/WishlistPdfBrandViewerPage.h"
#include "ui/shell/AppRouter.h"

void registerBrandRoutes(AppRouter& router, const PageServices&)
{
    router.registerRoute(CommonRoutes::wishlistPdfBrand, [](const AppRoute& route) {
        const auto& args = route.argsAs<WishlistPdfBrandRouteArgs>();
        return new WishlistPdfBrandPage(args.documents, args.wishlistModel);
    });
    router.registerRoute(BrandRoutes::pdfBrandViewer, [](const AppRoute& route) {
        const auto& args = route.argsAs<WishlistPdfBrandViewerRouteArgs>();
        return new WishlistPdfBrandViewerPage(args.pdfBrandModel, args.wishlistModel);
    });
}
