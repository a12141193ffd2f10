/*
 * Ties the profile and password routes to functions that create a new page each time they are
 * called, ignoring the route's arguments.
 */
#include "pages/profile/ProfileRoutes.h"

#include "content/PageServices.h"
#include "pages/profile/ChangePasswordPage.h"
#include "pages/profile/ProfilePage.h"
#include "repository/Repository.h"
#include "ui/shell/AppRouter.h"

void registerProfileRoutes(AppRouter& router, const PageServices& services)
{
    // The registered functions keep these references after this call returns, so both objects must
    // outlive the routes.
    Repository& repository = services.repository;
    WishlistBook& book = services.wishlists;
    router.registerRoute(CommonRoutes::profile,
        [&repository, &book](const AppRoute&) { return new ProfilePage(repository, book); });
    router.registerRoute(ProfileRoutes::changePassword,
        [&repository](const AppRoute&) { return new ChangePasswordPage(repository); });
}
