/*
 * Registers the home route with a factory that makes a new HomePage per call; the repository and
 * the book are captured by reference and must outlive it.
 */
#include "pages/home/HomeRoutes.h"

#include "content/PageServices.h"
#include "pages/chrome/CommonRoutes.h"
#include "pages/home/HomePage.h"
#include "repository/Repository.h"
#include "ui/shell/AppRouter.h"

void registerHomeRoutes(AppRouter& router, const PageServices& services)
{
    router.registerRoute(
        CommonRoutes::home, [&repository = services.repository, &book = services.wishlists](const AppRoute&) {
            return new HomePage(repository, book);
        });
}
