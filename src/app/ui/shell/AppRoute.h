#pragma once

#include "ui/shell/RouteArgs.h"
#include "ui/shell/RouteTable.h"

#include <utility>

// One named page to open: its route and argument record. Routes with arguments are made from
// their record, the others from their name:
//
//     router.push(AppRoute(NewsDetailRouteArgs { .newsModel = post }));
//     router.replaceStack(AppRoute(RouteName::Home));
class AppRoute
{
public:
    // A route without arguments. Naming a route that needs a record is a programming error.
    explicit AppRoute(RouteName name);

    template <RouteArgsRecord Args>
    explicit AppRoute(Args args)
        : m_name(Args::route)
        , m_args(std::move(args))
    { }

    RouteName name() const { return m_name; }
    // "NewsDetailRoute", ...
    QString text() const { return RouteTable::text(m_name); }
    RouteKind kind() const { return RouteTable::definition(m_name).kind; }

    const RouteArgs& args() const { return m_args; }

    // The record of a route made from one; asking for another record type is a programming error.
    template <RouteArgsRecord Args> const Args& argsAs() const
    {
        Q_ASSERT_X(
            std::holds_alternative<Args>(m_args), "AppRoute::argsAs", "the route carries another record");
        return std::get<Args>(m_args);
    }

    bool operator==(const AppRoute&) const = default;

    // "NewsDetailRoute(NewsDetailRouteArgs{...})", "HomeRoute(none)"
    QString toString() const;

    // Whether the route of `name` is opened with an argument record.
    static bool takesArguments(RouteName name);

private:
    RouteName m_name;
    RouteArgs m_args;
};

size_t qHash(const AppRoute& route, size_t seed = 0) noexcept;
