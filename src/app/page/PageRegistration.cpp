/*
 * Ties six route names to the pages they open and makes sure a UrlLauncher is in the service
 * locator. The launcher is settled first, before the router holds a builder that could create a
 * page.
 */
#include "page/PageRegistration.h"

#include "page/auth/SignInPage.h"
#include "page/auth/SignUpPage.h"
#include "page/auth/SplashPage.h"
#include "page/home/HomePage.h"
#include "page/profile/ChangePasswordPage.h"
#include "page/profile/ProfilePage.h"
#include "platform/UrlLauncher.h"
#include "router/AppRouter.h"
#include "util/src/ServiceLocator.h"

#include <memory>

void registerPages(AppRouter& router)
{
    ServiceLocator& locator = ServiceLocator::instance();
    if (!locator.isRegistered<UrlLauncher>())
        locator.registerSingleton(std::make_shared<UrlLauncher>());

    // Each call of a builder allocates a new page, so no state carries over from an earlier visit.
    // The route argument is ignored.
    router.setPageBuilder(RouteName::Splash, [](const AppRoute&) { return new SplashPage; });
    router.setPageBuilder(RouteName::SignIn, [](const AppRoute&) { return new SignInPage; });
    router.setPageBuilder(RouteName::SignUp, [](const AppRoute&) { return new SignUpPage; });
    router.setPageBuilder(RouteName::Home, [](const AppRoute&) { return new HomePage; });
    router.setPageBuilder(RouteName::Profile, [](const AppRoute&) { return new ProfilePage; });
    router.setPageBuilder(RouteName::ChangePassword, [](const AppRoute&) { return new ChangePasswordPage; });
}
