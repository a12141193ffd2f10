/*
 * Gives the router one builder per auth page and sets the route it starts from.
 */
#include "pages/auth/AuthRoutes.h"

#include "content/PageServices.h"
#include "pages/auth/SignInPage.h"
#include "pages/auth/SignUpPage.h"
#include "pages/auth/SplashPage.h"
#include "repository/Repository.h"
#include "ui/shell/AppRouter.h"

void registerAuthRoutes(AppRouter& router, const PageServices& services)
{
    // The builders hold a reference to the repository and not to the services argument, which may
    // be a temporary, so the repository must outlive them.
    Repository& repository = services.repository;
    router.registerRoute(
        AuthRoutes::splash, [&repository](const AppRoute&) { return new SplashPage(repository); });
    router.registerRoute(
        CommonRoutes::signIn, [&repository](const AppRoute&) { return new SignInPage(repository); });
    router.registerRoute(
        AuthRoutes::signUp, [&repository](const AppRoute&) { return new SignUpPage(repository); });
    router.setInitialRoute(AuthRoutes::splash);
}
