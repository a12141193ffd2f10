/*
 * Works out which routes take arguments from the RouteArgs variant itself, and turns routes and
 * their arguments into text and hashes. A record added to the variant with its own route name is
 * picked up without a separate list to maintain.
 */
#include "ui/shell/AppRoute.h"

#include <utility>

namespace {

template <typename Alternative> constexpr bool namesRoute(RouteName name)
{
    // if constexpr keeps Alternative::route from being compiled for an alternative that is not a
    // record.
    if constexpr (RouteArgsRecord<Alternative>)
        return Alternative::route == name;
    else
        return false; // "no arguments"
}

template <size_t... Index> constexpr bool recordBelongsTo(RouteName name, std::index_sequence<Index...>)
{
    // Folds over the variant's alternatives; one match is enough.
    return (namesRoute<std::variant_alternative_t<Index, RouteArgs>>(name) || ...);
}

constexpr bool hasRecord(RouteName name)
{
    return recordBelongsTo(name, std::make_index_sequence<std::variant_size_v<RouteArgs>>());
}

} // namespace

AppRoute::AppRoute(RouteName name)
    : m_name(name)
{
    Q_ASSERT_X(!takesArguments(name), "AppRoute", "this route is opened with its argument record");
}

bool AppRoute::takesArguments(RouteName name)
{
    return hasRecord(name);
}

QString AppRoute::toString() const
{
    return text() + u'(' + routeArgsText(m_args) + u')';
}

QString routeArgsText(const RouteArgs& args)
{
    return std::visit(
        [](const auto& record) -> QString {
            if constexpr (std::is_same_v<std::decay_t<decltype(record)>, std::monostate>)
                return QStringLiteral("none");
            else
                return record.toString();
        },
        args);
}

size_t qHash(const RouteArgs& args, size_t seed) noexcept
{
    return std::visit(
        [seed](const auto& record) -> size_t {
            // Having no arguments leaves the seed unchanged; the name still goes into the route's
            // hash below.
            if constexpr (std::is_same_v<std::decay_t<decltype(record)>, std::monostate>)
                return seed;
            else
                return qHash(record, seed);
        },
        args);
}

size_t qHash(const AppRoute& route, size_t seed) noexcept
{
    return qHashMulti(seed, route.name(), route.args());
}
