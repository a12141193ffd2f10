#pragma once

#include "ui/shell/NewsDetailRouteArgs.h"
#include "ui/shell/NewsItemRouteArgs.h"
#include "ui/shell/WishlistBrandRouteArgs.h"
#include "ui/shell/WishlistChartRouteArgs.h"
#include "ui/shell/WishlistCustomItemGalleryRouteArgs.h"
#include "ui/shell/WishlistCustomItemRouteArgs.h"
#include "ui/shell/WishlistPdfBrandRouteArgs.h"
#include "ui/shell/WishlistPdfBrandViewerRouteArgs.h"
#include "ui/shell/WishlistPdfItemRouteArgs.h"

#include <concepts>
#include <variant>

// The argument record of a route, or none (std::monostate) for a route without arguments.
// Records of different types are never equal.
using RouteArgs = std::variant<std::monostate, NewsDetailRouteArgs, NewsItemRouteArgs, WishlistBrandRouteArgs,
    WishlistChartRouteArgs, WishlistCustomItemGalleryRouteArgs, WishlistCustomItemRouteArgs,
    WishlistPdfBrandRouteArgs, WishlistPdfBrandViewerRouteArgs, WishlistPdfItemRouteArgs>;

// A record type names the route it belongs to.
template <typename Args>
concept RouteArgsRecord = requires {
    { Args::route } -> std::convertible_to<RouteName>;
};

// "none" for a route without arguments, else the record's text form.
QString routeArgsText(const RouteArgs& args);
size_t qHash(const RouteArgs& args, size_t seed = 0) noexcept;
