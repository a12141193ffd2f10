#include "pages/profile/ProfileRoutes.h"

#include "pages/profile/ChangePasswordPage.h"
#include "pages/profile/ProfilePage.h"
#include "ui/shell/AppRouter.h"

void registerProfileRoutes(AppRouter& router, const PageServices&)
{
    router.registerRoute(CommonRoutes::profile, [](const AppRoute&) { return new ProfilePage; });
    router.registerRoute(
        ProfileRoutes::changePassword, [](const AppRoute&) { return new ChangePasswordPage; });
}
