#include "main/PageRegistration.h"

#include "content/WishlistBook.h"
#include "core/ServiceLocator.h"
#include "pages/auth/SignInPage.h"
#include "pages/auth/SignUpPage.h"
#include "pages/auth/SplashPage.h"
#include "pages/brand/WishlistPdfBrandPage.h"
#include "pages/brand/WishlistPdfBrandViewerPage.h"
#include "pages/documents/DocumentListPage.h"
#include "pages/home/HomePage.h"
#include "pages/items/WishlistCustomItemPage.h"
#include "pages/news/NewsDetailPage.h"
#include "pages/news/NewsListPage.h"
#include "pages/photos/WishlistCustomItemGalleryPage.h"
#include "pages/profile/ChangePasswordPage.h"
#include "pages/profile/ProfilePage.h"
#include "pages/wishlist/WishlistBrandPage.h"
#include "pages/wishlist/WishlistChartPage.h"
#include "pages/wishlist/WishlistListPage.h"
#include "platform/UrlLauncher.h"
#include "repository/Repository.h"
#include "ui/shell/AppRouter.h"

#include <memory>

void registerPages(AppRouter& router)
{
    ServiceLocator& locator = ServiceLocator::instance();
    if (!locator.isRegistered<UrlLauncher>())
        locator.registerSingleton(std::make_shared<UrlLauncher>());
    Repository& repository = locator.get<Repository>();
    WishlistBook& book = locator.get<WishlistBook>();

    router.setPageBuilder(RouteName::Splash, [](const AppRoute&) { return new SplashPage; });
    router.setPageBuilder(RouteName::SignIn, [](const AppRoute&) { return new SignInPage; });
    router.setPageBuilder(RouteName::SignUp, [](const AppRoute&) { return new SignUpPage; });
    router.setPageBuilder(RouteName::Home, [&book](const AppRoute&) { return new HomePage(book); });
    router.setPageBuilder(RouteName::NewsList, [](const AppRoute&) { return new NewsListPage; });
    router.setPageBuilder(RouteName::NewsDetail, [&book](const AppRoute& route) {
        return new NewsDetailPage(book, route.argsAs<NewsDetailRouteArgs>().newsModel);
    });
    router.setPageBuilder(RouteName::DocumentList, [](const AppRoute&) { return new DocumentListPage; });
    router.setPageBuilder(
        RouteName::WishlistList, [&book](const AppRoute&) { return new WishlistListPage(book); });
    router.setPageBuilder(RouteName::WishlistBrand, [&repository, &book](const AppRoute& route) {
        return new WishlistBrandPage(repository, book, route.argsAs<WishlistBrandRouteArgs>().wishlistModel);
    });
    router.setPageBuilder(RouteName::WishlistPdfBrand, [](const AppRoute& route) {
        const auto& args = route.argsAs<WishlistPdfBrandRouteArgs>();
        return new WishlistPdfBrandPage(args.documents, args.wishlistModel);
    });
    router.setPageBuilder(RouteName::WishlistPdfBrandViewer, [&book](const AppRoute& route) {
        const auto& args = route.argsAs<WishlistPdfBrandViewerRouteArgs>();
        return new WishlistPdfBrandViewerPage(book, args.pdfBrandModel, args.wishlistModel);
    });
    router.setPageBuilder(RouteName::WishlistChart, [&book](const AppRoute& route) {
        return new WishlistChartPage(book, route.argsAs<WishlistChartRouteArgs>().wishlistModel);
    });
    router.setPageBuilder(RouteName::WishlistCustomItem, [&repository, &book](const AppRoute& route) {
        const auto& args = route.argsAs<WishlistCustomItemRouteArgs>();
        return new WishlistCustomItemPage(repository, book, args.wishlistModel, args.wishlistItemModel);
    });
    router.setPageBuilder(RouteName::WishlistCustomItemGallery, [](const AppRoute& route) {
        return new WishlistCustomItemGalleryPage(
            route.argsAs<WishlistCustomItemGalleryRouteArgs>().wishlistItemModel);
    });
    router.setPageBuilder(RouteName::Profile, [&book](const AppRoute&) { return new ProfilePage(book); });
    router.setPageBuilder(RouteName::ChangePassword, [](const AppRoute&) { return new ChangePasswordPage; });
}
