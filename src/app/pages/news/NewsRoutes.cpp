#include "pages/news/NewsRoutes.h"

#include "pages/news/NewsDetailPage.h"
#include "pages/news/NewsListPage.h"
#include "ui/shell/AppRouter.h"

void registerNewsRoutes(AppRouter& router, const PageServices&)
{
    router.registerRoute(CommonRoutes::newsList, [](const AppRoute&) { return new NewsListPage; });
    router.registerRoute(NewsRoutes::detail, [](const AppRoute& route) {
        return new NewsDetailPage(route.argsAs<NewsDetailRouteArgs>().newsModel);
    });
    router.registerRoute(NewsRoutes::item);
}
