#pragma once

#include "ui/shell/RouteName.h"

#include <QString>

#include <memory>
#include <optional>

struct WishlistModel;

// The wishlist a WishlistChartPage shows.
// Equal records hold equal flags and the same model objects (by identity).
struct WishlistChartRouteArgs
{
    static constexpr RouteName route = RouteName::WishlistChart;

    // The page's view key; no page uses one.
    std::optional<QString> key = std::nullopt;
    std::shared_ptr<WishlistModel> wishlistModel = nullptr;

    bool operator==(const WishlistChartRouteArgs&) const = default;
    // "WishlistChartRouteArgs{key: ..., <field>: ...}"
    QString toString() const;
};

size_t qHash(const WishlistChartRouteArgs& args, size_t seed = 0) noexcept;
