#pragma once

#include "ui/shell/RouteName.h"

#include <QString>

#include <memory>
#include <optional>

struct WishlistItemModel;

// The row whose photos a WishlistCustomItemGalleryPage shows.
// Equal records hold equal flags and the same model objects (by identity).
struct WishlistCustomItemGalleryRouteArgs
{
    static constexpr RouteName route = RouteName::WishlistCustomItemGallery;

    // The page's view key; no page uses one.
    std::optional<QString> key = std::nullopt;
    std::shared_ptr<WishlistItemModel> wishlistItemModel = nullptr;

    bool operator==(const WishlistCustomItemGalleryRouteArgs&) const = default;
    // "WishlistCustomItemGalleryRouteArgs{key: ..., <field>: ...}"
    QString toString() const;
};

size_t qHash(const WishlistCustomItemGalleryRouteArgs& args, size_t seed = 0) noexcept;
