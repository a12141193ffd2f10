#pragma once

#include "ui/shell/RouteName.h"

#include <QString>

#include <memory>
#include <optional>

struct WishlistItemModel;
struct WishlistModel;

// The wishlist and the (fresh) custom row a WishlistCustomItemPage edits.
// Equal records hold equal flags and the same model objects (by identity).
struct WishlistCustomItemRouteArgs
{
    static constexpr RouteName route = RouteName::WishlistCustomItem;

    // The page's view key; no page uses one.
    std::optional<QString> key = std::nullopt;
    std::shared_ptr<WishlistModel> wishlistModel = nullptr;
    std::shared_ptr<WishlistItemModel> wishlistItemModel = nullptr;

    bool operator==(const WishlistCustomItemRouteArgs&) const = default;
    // "WishlistCustomItemRouteArgs{key: ..., <field>: ...}"
    QString toString() const;
};

size_t qHash(const WishlistCustomItemRouteArgs& args, size_t seed = 0) noexcept;
