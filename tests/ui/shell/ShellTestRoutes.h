#pragma once

#include "ui/shell/RouteArgs.h"
#include "ui/shell/RouteDefinition.h"

#include <QString>
#include <memory>
#include <optional>

// Routes of the shell's tests, declared as a page family declares its own. The shell knows no
// page, so its tests bring theirs.
namespace ShellTestRoutes {

inline constexpr RouteDefinition splash { "SplashRoute", RouteKind::Plain };
inline constexpr RouteDefinition signIn { "SignInRoute", RouteKind::Plain };
inline constexpr RouteDefinition signUp { "SignUpRoute", RouteKind::Plain };
inline constexpr RouteDefinition settings { "SettingsRoute", RouteKind::Plain };
inline constexpr RouteDefinition home { "HomeRoute", RouteKind::Tab };
inline constexpr RouteDefinition news { "NewsRoute", RouteKind::Tab };
inline constexpr RouteDefinition profile { "ProfileRoute", RouteKind::Tab };
inline constexpr RouteDefinition detail { "DetailRoute", RouteKind::Plain };
inline constexpr RouteDefinition chart { "ChartRoute", RouteKind::Plain };
inline constexpr RouteDefinition panel { "PanelRoute", RouteKind::NeverOpened };

} // namespace ShellTestRoutes

// What the test records point at; records count it by identity.
struct SampleModel
{
    QString title;
};

inline QLatin1StringView routeArgsModelName(const SampleModel*)
{
    return QLatin1StringView("SampleModel");
}

// A record with a key, a flag and a model, like most of the client's.
struct DetailRouteArgs
{
    static constexpr RouteDefinition route = ShellTestRoutes::detail;

    std::optional<QString> key = std::nullopt;
    bool pinned = false;
    std::shared_ptr<SampleModel> model = nullptr;

    auto fields() const
    {
        return std::make_tuple(
            std::pair { "key", &key }, std::pair { "pinned", &pinned }, std::pair { "model", &model });
    }
};

// A record with a list of models.
struct ChartRouteArgs
{
    static constexpr RouteDefinition route = ShellTestRoutes::chart;

    std::optional<QString> key = std::nullopt;
    QList<std::shared_ptr<SampleModel>> models = {};

    auto fields() const
    {
        return std::make_tuple(std::pair { "key", &key }, std::pair { "models", &models });
    }
};
