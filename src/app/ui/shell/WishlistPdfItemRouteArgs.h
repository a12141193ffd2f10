#pragma once

#include "ui/shell/RouteName.h"

#include <QString>

#include <optional>

// Arguments of a route that is never opened: the panel is built inside the PDF brand viewer.
// Equal records hold equal flags and the same model objects (by identity).
struct WishlistPdfItemRouteArgs
{
    static constexpr RouteName route = RouteName::WishlistPdfItem;

    // The page's view key; no page uses one.
    std::optional<QString> key = std::nullopt;

    bool operator==(const WishlistPdfItemRouteArgs&) const = default;
    // "WishlistPdfItemRouteArgs{key: ..., <field>: ...}"
    QString toString() const;
};

size_t qHash(const WishlistPdfItemRouteArgs& args, size_t seed = 0) noexcept;
