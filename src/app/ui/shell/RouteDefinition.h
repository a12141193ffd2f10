#pragma once

#include <QHashFunctions>
#include <QLatin1StringView>
#include <QString>
#include <string_view>

enum class RouteKind {
    // Shown with the standard page transition.
    Plain,
    // A top-level page of the bottom navigation; it fades in.
    Tab,
    // Its page is shown without the router (a panel, a sheet), yet the route is registered so
    // that its text is known; asking the router for it is a programming error.
    NeverOpened,
};

// What names a route: its text ("NewsDetailRoute") and its kind. The page family that owns a
// route declares it as a constant next to its pages; the router learns it when the family
// registers it. A text names one route, so two definitions with the same text and kind are the
// same route wherever they were declared.
struct RouteDefinition
{
    std::string_view text;
    RouteKind kind = RouteKind::Plain;

    QString name() const { return QLatin1StringView(text.data(), qsizetype(text.size())); }

    bool operator==(const RouteDefinition&) const = default;
};

inline size_t qHash(const RouteDefinition& route, size_t seed = 0) noexcept
{
    return qHashMulti(seed, QLatin1StringView(route.text.data(), qsizetype(route.text.size())),
        static_cast<int>(route.kind));
}
