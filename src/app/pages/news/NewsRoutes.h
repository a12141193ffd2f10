#pragma once

#include "pages/chrome/CommonRoutes.h"

#include <QString>
#include <memory>
#include <optional>

class AppRouter;
struct NewsModel;
struct PageServices;

// A post's detail, and the sheet of its related items, which the detail shows itself; the news
// list is a tab (CommonRoutes::newsList).
namespace NewsRoutes {

inline constexpr RouteDefinition detail { "NewsDetailRoute", RouteKind::Plain };
inline constexpr RouteDefinition item { "NewsItemRoute", RouteKind::NeverOpened };

} // namespace NewsRoutes

inline QLatin1StringView routeArgsModelName(const NewsModel*)
{
    return QLatin1StringView("NewsModel");
}

struct NewsDetailRouteArgs
{
    static constexpr RouteDefinition route = NewsRoutes::detail;

    std::optional<QString> key = std::nullopt;
    // The post the page shows.
    std::shared_ptr<NewsModel> newsModel = nullptr;

    auto fields() const
    {
        return std::make_tuple(std::pair { "key", &key }, std::pair { "newsModel", &newsModel });
    }
};

struct NewsItemRouteArgs
{
    static constexpr RouteDefinition route = NewsRoutes::item;

    std::optional<QString> key = std::nullopt;

    auto fields() const { return std::make_tuple(std::pair { "key", &key }); }
};

// Registers the news list, the post detail and the related items' route.
void registerNewsRoutes(AppRouter& router, const PageServices& services);
