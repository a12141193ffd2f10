#include "pages/profile/ProfileRoutes.h"

#include "content/PageServices.h"
#include "pages/profile/ChangePasswordPage.h"
#include "pages/profile/ProfilePage.h"
#include "ui/shell/AppRouter.h"

void registerProfileRoutes(AppRouter& router, const PageServices& services)
{
    router.registerRoute(CommonRoutes::profile,
        [&book = services.wishlists](const AppRoute&) { return new ProfilePage(book); });
    router.registerRoute(
        ProfileRoutes::changePassword, [](const AppRoute&) { return new ChangePasswordPage; });
}
