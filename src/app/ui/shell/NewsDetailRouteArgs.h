#pragma once

#include "ui/shell/RouteName.h"

#include <QString>

#include <memory>
#include <optional>

struct NewsModel;

// The news post a NewsDetailPage shows.
// Equal records hold equal flags and the same model objects (by identity).
struct NewsDetailRouteArgs
{
    static constexpr RouteName route = RouteName::NewsDetail;

    // The page's view key; no page uses one.
    std::optional<QString> key = std::nullopt;
    std::shared_ptr<NewsModel> newsModel = nullptr;

    bool operator==(const NewsDetailRouteArgs&) const = default;
    // "NewsDetailRouteArgs{key: ..., <field>: ...}"
    QString toString() const;
};

size_t qHash(const NewsDetailRouteArgs& args, size_t seed = 0) noexcept;
