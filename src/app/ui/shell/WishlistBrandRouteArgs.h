#pragma once

#include "ui/shell/RouteName.h"

#include <QString>

#include <memory>
#include <optional>

struct WishlistModel;

// The wishlist a WishlistBrandPage names and fills. `addMode` is true from the wishlist list's add action and false from a row; the page itself does not read it.
// Equal records hold equal flags and the same model objects (by identity).
struct WishlistBrandRouteArgs
{
    static constexpr RouteName route = RouteName::WishlistBrand;

    // The page's view key; no page uses one.
    std::optional<QString> key = std::nullopt;
    bool addMode = false;
    std::shared_ptr<WishlistModel> wishlistModel = nullptr;

    bool operator==(const WishlistBrandRouteArgs&) const = default;
    // "WishlistBrandRouteArgs{key: ..., <field>: ...}"
    QString toString() const;
};

size_t qHash(const WishlistBrandRouteArgs& args, size_t seed = 0) noexcept;
