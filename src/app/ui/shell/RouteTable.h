#pragma once

#include "ui/shell/RouteName.h"

#include <QString>
#include <optional>
#include <span>

enum class RouteKind {
    // Shown with the standard page transition.
    Plain,
    // A top-level page of the bottom navigation; it fades in.
    Tab,
    // Listed so that the table is complete. Its page is shown without the route table, so
    // asking for the route is a programming error.
    NeverOpened,
};

struct RouteDefinition
{
    RouteName name;
    const char* text; // "SplashRoute", ...
    RouteKind kind;
};

// The route table: every named page in its fixed order, and the page the client opens first.
namespace RouteTable {

std::span<const RouteDefinition> routes();
const RouteDefinition& definition(RouteName name);
QString text(RouteName name);
// The first route whose text is `text`, or none.
std::optional<RouteName> find(QStringView text);

inline constexpr RouteName initialRoute = RouteName::Splash;

} // namespace RouteTable
