#include "pages/auth/AuthRoutes.h"

#include "pages/auth/SignInPage.h"
#include "pages/auth/SignUpPage.h"
#include "pages/auth/SplashPage.h"
#include "ui/shell/AppRouter.h"

void registerAuthRoutes(AppRouter& router, const PageServices&)
{
    router.registerRoute(AuthRoutes::splash, [](const AppRoute&) { return new SplashPage; });
    router.registerRoute(CommonRoutes::signIn, [](const AppRoute&) { return new SignInPage; });
    router.registerRoute(AuthRoutes::signUp, [](const AppRoute&) { return new SignUpPage; });
    router.setInitialRoute(AuthRoutes::splash);
}
