/*
 * Draws the bottom bar and fills it from one constant table that pairs a tab's route with its
 * label key, icon and object name. The constructor asks which row matches the current route, then
 * makes one button per row, so a button's position, its place in the route list and its table row
 * share the same index. Pressing a button goes to the router found through the bar. Adding or
 * reordering tabs is therefore a change to the table alone.
 */
#include "pages/chrome/AppBottomNavigation.h"

#include "pages/chrome/CommonRoutes.h"
#include "pages/chrome/NavigationDestination.h"
#include "ui/kit/ActiveTheme.h"
#include "ui/kit/ColorMath.h"
#include "ui/kit/FocusHome.h"
#include "ui/shell/AppRouter.h"
#include "ui/shell/Translate.h"

#include <QHBoxLayout>
#include <QPainter>

namespace {

// Used by both the fixed height and the size hint, so layouts see the same value from either.
constexpr int barHeight = 78;

struct Destination
{
    RouteDefinition route;
    const char* labelKey;
    AppIcon icon;
    const char* objectName;
};

const std::array<Destination, 5> table { {
    { CommonRoutes::home, "homePage", AppIcons::home, "tabHome" },
    { CommonRoutes::newsList, "newsPage", AppIcons::newspaper, "tabNews" },
    { CommonRoutes::documentList, "documentPage", AppIcons::description, "tabDocuments" },
    { CommonRoutes::wishlistList, "wishlistPage", AppIcons::listAlt, "tabWishlists" },
    { CommonRoutes::profile, "profilePage", AppIcons::badge, "tabProfile" },
} };

} // namespace

AppBottomNavigation::AppBottomNavigation(const RouteDefinition& currentRoute, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("bottomNavigation"));
    FocusHome::passOver(this);
    setFixedHeight(barHeight);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 6, 8, 6);
    layout->setSpacing(0);
    const int selected = selectedIndex(currentRoute);
    for (size_t index = 0; index < table.size(); ++index) {
        const Destination& destination = table[index];
        // The lambda holds its own copy of the route, and the router is looked up only on a press,
        // not while the bar is being built.
        auto* button = new NavigationDestination(
            destination.icon, l10n::tr(destination.labelKey), static_cast<int>(index) == selected,
            [this, route = destination.route] { AppRouter::of(this).replaceStack(AppRoute(route)); }, this);
        button->setObjectName(QString::fromLatin1(destination.objectName));
        layout->addWidget(button);
        m_buttons.append(button);
    }
}

const QList<RouteDefinition>& AppBottomNavigation::destinations()
{
    // Built from the table on the first call and kept for the program's life, so the returned
    // reference stays valid.
    static const QList<RouteDefinition> routes = [] {
        QList<RouteDefinition> names;
        for (const Destination& destination : table)
            names.append(destination.route);
        return names;
    }();
    return routes;
}

int AppBottomNavigation::selectedIndex(const RouteDefinition& route)
{
    // indexOf gives -1 for a route outside the table, which max turns into 0; the wishlist list
    // route gives 3.
    return std::max(0, static_cast<int>(destinations().indexOf(route)));
}

QSize AppBottomNavigation::sizeHint() const
{
    return { QWidget::sizeHint().width(), barHeight };
}

void AppBottomNavigation::paintEvent(QPaintEvent*)
{
    const VeltraColors& colors = activeTheme().colors;
    QPainter painter(this);
    // The fill is slightly see-through; the one-pixel line comes second so that it lies on top of
    // the fill.
    painter.fillRect(rect(), withOpacity(colors.white, 0.94));
    painter.fillRect(QRect(0, 0, width(), 1), withOpacity(colors.lineBeige, 0.80));
}
