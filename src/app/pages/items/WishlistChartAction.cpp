/*
 * Puts a chart button in a page's top bar: a click pushes the chart route for the shared wishlist
 * and hands the future of its closing to the caller's coroutine, which runs detached from the
 * click.
 */
#include "pages/items/WishlistChartAction.h"

#include "core/DetachedTask.h"
#include "pages/chrome/AppTopBar.h"
#include "pages/chrome/CommonRoutes.h"
#include "ui/shell/AppRouter.h"
#include "ui/shell/Translate.h"

#include <QPushButton>

QPushButton* addWishlistChartAction(AppTopBar& topBar, QWidget* page, std::shared_ptr<WishlistModel> wishlist,
    std::function<QCoro::Task<>(QFuture<void> closed)> afterChart)
{
    // The action is the page's own child: it never runs once the page is gone.
    QPushButton* chart = topBar.addTextAction(l10n::tr("wishlistChart"),
        [page, wishlist = std::move(wishlist), afterChart = std::move(afterChart)] {
            // The route is made anew for each click, from the wishlist the closure shares.
            const AppRoute route(WishlistChartRouteArgs { .wishlistModel = wishlist });
            runDetached(afterChart(AppRouter::of(page).push(route)), "Showing a wishlist's chart");
        });
    chart->setObjectName(QStringLiteral("chartAction"));
    return chart;
}
