#pragma once

#include "ui/shell/RouteArgs.h"
#include "ui/shell/RouteDefinition.h"

#include <QtGlobal>
#include <utility>

// One named page to open: its route and argument record. Routes with arguments are made from
// their record, the others from their definition:
//
//     router.push(AppRoute(NewsDetailRouteArgs { .newsModel = post }));
//     router.replaceStack(AppRoute(CommonRoutes::home));
class AppRoute
{
public:
    // A route without arguments.
    explicit AppRoute(const RouteDefinition& route)
        : m_route(route)
    { }

    template <RouteArgsRecord Args>
    explicit AppRoute(Args args)
        : m_route(Args::route)
        , m_args(std::move(args))
    { }

    const RouteDefinition& definition() const { return m_route; }
    // "NewsDetailRoute", ...
    QString text() const { return m_route.name(); }
    RouteKind kind() const { return m_route.kind; }

    const RouteArgs& args() const { return m_args; }

    // The record of a route made from one. Asking for another record type is a programming error;
    // outside debug builds it answers an empty record, so a page opens empty rather than not at all.
    template <RouteArgsRecord Args> const Args& argsAs() const
    {
        if (const Args* record = m_args.as<Args>())
            return *record;
        Q_ASSERT_X(false, "AppRoute::argsAs", "the route carries another record");
        static const Args none {};
        return none;
    }

    bool operator==(const AppRoute&) const = default;

    // "NewsDetailRoute(NewsDetailRouteArgs{...})", "HomeRoute(none)"
    QString toString() const { return text() + u'(' + m_args.toString() + u')'; }

private:
    RouteDefinition m_route;
    RouteArgs m_args;
};

size_t qHash(const AppRoute& route, size_t seed = 0) noexcept;
