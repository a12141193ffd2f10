#include "pages/home/HomeRoutes.h"

#include "pages/chrome/CommonRoutes.h"
#include "pages/home/HomePage.h"
#include "ui/shell/AppRouter.h"

void registerHomeRoutes(AppRouter& router, const PageServices&)
{
    router.registerRoute(CommonRoutes::home, [](const AppRoute&) { return new HomePage; });
}
