#pragma once

#include "ui/shell/RouteName.h"

#include <QString>

#include <optional>

// Arguments of a route that is never opened: the page is shown as a bottom sheet instead.
// Equal records hold equal flags and the same model objects (by identity).
struct NewsItemRouteArgs
{
    static constexpr RouteName route = RouteName::NewsItem;

    // The page's view key; no page uses one.
    std::optional<QString> key = std::nullopt;

    bool operator==(const NewsItemRouteArgs&) const = default;
    // "NewsItemRouteArgs{key: ..., <field>: ...}"
    QString toString() const;
};

size_t qHash(const NewsItemRouteArgs& args, size_t seed = 0) noexcept;
