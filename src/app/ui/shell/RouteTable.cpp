/*
 * Holds the fixed list of routes and answers lookups in it. Going from a name to its row is a
 * plain array index, which works because a compile-time check ties the order of the rows to the
 * enum. Going from a text back to a name is a linear search.
 */
#include "ui/shell/RouteTable.h"

#include <array>

namespace {

// The check below walks these rows and not the enum, so a name appended to the enum also needs its
// row and a larger array size here.
constexpr std::array<RouteDefinition, 18> routeTable { {
    { RouteName::Splash, "SplashRoute", RouteKind::Plain },
    { RouteName::SignIn, "SignInRoute", RouteKind::Plain },
    { RouteName::SignUp, "SignUpRoute", RouteKind::Plain },
    { RouteName::Home, "HomeRoute", RouteKind::Tab },
    { RouteName::WishlistList, "WishlistListRoute", RouteKind::Tab },
    { RouteName::WishlistBrand, "WishlistBrandRoute", RouteKind::Plain },
    { RouteName::WishlistPdfBrand, "WishlistPdfBrandRoute", RouteKind::Plain },
    { RouteName::WishlistPdfBrandViewer, "WishlistPdfBrandViewerRoute", RouteKind::Plain },
    { RouteName::WishlistPdfItem, "WishlistPdfItemRoute", RouteKind::NeverOpened },
    { RouteName::WishlistCustomItem, "WishlistCustomItemRoute", RouteKind::Plain },
    { RouteName::WishlistCustomItemGallery, "WishlistCustomItemGalleryRoute", RouteKind::Plain },
    { RouteName::WishlistChart, "WishlistChartRoute", RouteKind::Plain },
    { RouteName::DocumentList, "DocumentListRoute", RouteKind::Tab },
    { RouteName::NewsList, "NewsListRoute", RouteKind::Tab },
    { RouteName::NewsDetail, "NewsDetailRoute", RouteKind::Plain },
    { RouteName::NewsItem, "NewsItemRoute", RouteKind::NeverOpened },
    { RouteName::Profile, "ProfileRoute", RouteKind::Tab },
    { RouteName::ChangePassword, "ChangePasswordRoute", RouteKind::Plain },
} };

// The enum follows the table's order, so a name is its own index.
constexpr bool tableFollowsEnum()
{
    for (size_t index = 0; index < routeTable.size(); ++index) {
        // For example, NewsList has the value 13 and must stand at index 13; a swapped row stops
        // the build.
        if (static_cast<size_t>(routeTable[index].name) != index)
            return false;
    }
    return true;
}
static_assert(tableFollowsEnum());

} // namespace

namespace RouteTable {

std::span<const RouteDefinition> routes()
{
    return routeTable;
}

const RouteDefinition& definition(RouteName name)
{
    // There is no range check: the name must be one of the enumerators.
    return routeTable[static_cast<size_t>(name)];
}

QString text(RouteName name)
{
    return QString::fromLatin1(definition(name).text);
}

std::optional<RouteName> find(QStringView text)
{
    // The comparison is exact and case-sensitive, so "homeroute" finds nothing.
    for (const RouteDefinition& route : routeTable) {
        if (text == QLatin1String(route.text))
            return route.name;
    }
    return std::nullopt;
}

} // namespace RouteTable
