#include "pages/news/NewsRoutes.h"

#include "content/PageServices.h"
#include "pages/news/NewsDetailPage.h"
#include "pages/news/NewsListPage.h"
#include "repository/Repository.h"
#include "ui/shell/AppRouter.h"

void registerNewsRoutes(AppRouter& router, const PageServices& services)
{
    router.registerRoute(CommonRoutes::newsList,
        [&repository = services.repository](const AppRoute&) { return new NewsListPage(repository); });
    router.registerRoute(NewsRoutes::detail, [&book = services.wishlists](const AppRoute& route) {
        return new NewsDetailPage(book, route.argsAs<NewsDetailRouteArgs>().newsModel);
    });
    router.registerRoute(NewsRoutes::item);
}
