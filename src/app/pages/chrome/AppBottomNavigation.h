#pragma once

#include "ui/shell/RouteDefinition.h"

#include <QList>
#include <QWidget>

class NavigationDestination;

// The bar of the five tabs at the bottom of every tab page: home, news, documents, wishlists and
// profile (the tab routes of CommonRoutes). The destination of the page showing it is selected (home for a
// route that is not a tab); choosing a destination replaces the whole stack with its route.
class AppBottomNavigation : public QWidget
{
    Q_OBJECT

public:
    explicit AppBottomNavigation(const RouteDefinition& currentRoute, QWidget* parent = nullptr);

    // The tab routes in the bar's order.
    static const QList<RouteDefinition>& destinations();
    // The position of `route` among the destinations, 0 for any other route.
    static int selectedIndex(const RouteDefinition& route);

    QList<NavigationDestination*> destinationButtons() const { return m_buttons; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QList<NavigationDestination*> m_buttons;
};
