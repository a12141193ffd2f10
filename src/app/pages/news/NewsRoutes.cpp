/*
 * Ties the news routes to the pages built for them. The factories hold the router, the repository
 * and the wishlists by reference, so these must outlive the registrations.
 */
#include "pages/news/NewsRoutes.h"

#include "content/PageServices.h"
#include "pages/chrome/ListDetailPanes.h"
#include "pages/news/NewsDetailPage.h"
#include "pages/news/NewsListPage.h"
#include "repository/Repository.h"
#include "ui/shell/AppRouter.h"

void registerNewsRoutes(AppRouter& router, const PageServices& services)
{
    router.registerRoute(
        CommonRoutes::newsList, [&router, &repository = services.repository](const AppRoute&) {
            auto* page = new NewsListPage(repository);
            // On a wide window the post opened shows beside the list.
            auto* panes = new ListDetailPanes(*page, router);
            panes->showBeside(NewsRoutes::detail);
            panes->setPlaceholder(QStringLiteral("newsChoosePost"), AppIcons::article);
            return page;
        });
    // The post comes from the route's arguments, where newsModel is null unless the opener sets
    // it.
    router.registerRoute(NewsRoutes::detail, [&book = services.wishlists](const AppRoute& route) {
        return new NewsDetailPage(book, route.argsAs<NewsDetailRouteArgs>().newsModel);
    });
    // Registered without a factory, as its kind is NeverOpened.
    router.registerRoute(NewsRoutes::item);
}
