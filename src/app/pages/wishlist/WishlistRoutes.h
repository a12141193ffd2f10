#pragma once

#include "pages/chrome/CommonRoutes.h"

#include <QString>
#include <memory>
#include <optional>

class AppRouter;
struct PageServices;
struct WishlistModel;

// A wishlist's brand page; the wishlist list (a tab) and the chart are common routes.
namespace WishlistRoutes {

inline constexpr RouteDefinition brand { "WishlistBrandRoute", RouteKind::Plain };

} // namespace WishlistRoutes

struct WishlistBrandRouteArgs
{
    static constexpr RouteDefinition route = WishlistRoutes::brand;

    std::optional<QString> key = std::nullopt;
    // True from the wishlist list's add action, false from a row; the page itself does not read it.
    bool addMode = false;
    // The wishlist the page names and fills.
    std::shared_ptr<WishlistModel> wishlistModel = nullptr;

    auto fields() const
    {
        return std::make_tuple(std::pair { "key", &key }, std::pair { "addMode", &addMode },
            std::pair { "wishlistModel", &wishlistModel });
    }
};

// Registers the wishlist list, the brand page and the chart.
void registerWishlistRoutes(AppRouter& router, const PageServices& services);
