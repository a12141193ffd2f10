#pragma once

#include "ui/shell/RouteArgs.h"
#include "ui/shell/RouteDefinition.h"

#include <QList>
#include <QString>
#include <memory>
#include <optional>

struct DocumentModel;
struct WishlistItemModel;
struct WishlistModel;

// The routes that more than one page family opens, declared here because the family of the page
// may not be used by the families that open it: the five tabs of the bottom navigation, the
// sign-in page (splash, sign-up and log-out lead there), the wishlist's chart (opened by the item
// pages), a row's photo gallery (opened by the item and wishlist pages), a brand's catalogues
// (opened by the wishlist's brand page) and the search over everything (opened from home). The families of
// the pages register them.
namespace CommonRoutes {

inline constexpr RouteDefinition signIn { "SignInRoute", RouteKind::Plain };
inline constexpr RouteDefinition home { "HomeRoute", RouteKind::Tab };
inline constexpr RouteDefinition newsList { "NewsListRoute", RouteKind::Tab };
inline constexpr RouteDefinition documentList { "DocumentListRoute", RouteKind::Tab };
inline constexpr RouteDefinition wishlistList { "WishlistListRoute", RouteKind::Tab };
inline constexpr RouteDefinition profile { "ProfileRoute", RouteKind::Tab };

inline constexpr RouteDefinition wishlistChart { "WishlistChartRoute", RouteKind::Plain };
inline constexpr RouteDefinition wishlistCustomItemGallery { "WishlistCustomItemGalleryRoute",
    RouteKind::Plain };
inline constexpr RouteDefinition wishlistPdfBrand { "WishlistPdfBrandRoute", RouteKind::Plain };
inline constexpr RouteDefinition searchEverywhere { "SearchEverywhereRoute", RouteKind::Plain };

} // namespace CommonRoutes

inline QLatin1StringView routeArgsModelName(const DocumentModel*)
{
    return QLatin1StringView("DocumentModel");
}

inline QLatin1StringView routeArgsModelName(const WishlistItemModel*)
{
    return QLatin1StringView("WishlistItemModel");
}

inline QLatin1StringView routeArgsModelName(const WishlistModel*)
{
    return QLatin1StringView("WishlistModel");
}

// Every record also holds the page's view key `key`, which no page uses.

// The search over every item and prepared catalogue (opened from home); the picked items go to
// `wishlistModel`, or to a new wishlist without one.
struct SearchEverywhereRouteArgs
{
    static constexpr RouteDefinition route = CommonRoutes::searchEverywhere;

    std::optional<QString> key = std::nullopt;
    std::shared_ptr<WishlistModel> wishlistModel = nullptr;

    auto fields() const
    {
        return std::make_tuple(std::pair { "key", &key }, std::pair { "wishlistModel", &wishlistModel });
    }
};

struct WishlistChartRouteArgs
{
    static constexpr RouteDefinition route = CommonRoutes::wishlistChart;

    std::optional<QString> key = std::nullopt;
    std::shared_ptr<WishlistModel> wishlistModel = nullptr;

    auto fields() const
    {
        return std::make_tuple(std::pair { "key", &key }, std::pair { "wishlistModel", &wishlistModel });
    }
};

struct WishlistCustomItemGalleryRouteArgs
{
    static constexpr RouteDefinition route = CommonRoutes::wishlistCustomItemGallery;

    std::optional<QString> key = std::nullopt;
    // The row whose photos the page shows.
    std::shared_ptr<WishlistItemModel> wishlistItemModel = nullptr;

    auto fields() const
    {
        return std::make_tuple(
            std::pair { "key", &key }, std::pair { "wishlistItemModel", &wishlistItemModel });
    }
};

struct WishlistPdfBrandRouteArgs
{
    static constexpr RouteDefinition route = CommonRoutes::wishlistPdfBrand;

    std::optional<QString> key = std::nullopt;
    // The brand catalogues the page offers.
    QList<std::shared_ptr<DocumentModel>> documents = {};
    std::shared_ptr<WishlistModel> wishlistModel = nullptr;

    auto fields() const
    {
        return std::make_tuple(std::pair { "key", &key }, std::pair { "documents", &documents },
            std::pair { "wishlistModel", &wishlistModel });
    }
};
