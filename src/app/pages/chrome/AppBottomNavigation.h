#pragma once

#include "ui/shell/RouteName.h"

#include <QList>
#include <QWidget>

class NavigationDestination;

// The bar of the five tabs at the bottom of every tab page: home, news, documents, wishlists and
// profile. The destination of the page showing it is selected (home for a route that is not a
// tab); choosing a destination replaces the whole stack with its route.
class AppBottomNavigation : public QWidget
{
    Q_OBJECT

public:
    explicit AppBottomNavigation(RouteName currentRoute, QWidget* parent = nullptr);

    // The tab routes in the bar's order.
    static const QList<RouteName>& destinations();
    // The position of `route` among the destinations, 0 for any other route.
    static int selectedIndex(RouteName route);

    QList<NavigationDestination*> destinationButtons() const { return m_buttons; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QList<NavigationDestination*> m_buttons;
};
