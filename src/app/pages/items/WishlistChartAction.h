#pragma once

#include "entity/WishlistModel.h"

#include <QCoroTask>
#include <QFuture>
#include <functional>
#include <memory>

class AppTopBar;
class QPushButton;
class QWidget;

// Adds the top bar's "wishlistChart" action of the pages that fill a wishlist: it shows the
// wishlist's chart above `page`, and `afterChart` awaits the chart's closing (the rows may have
// changed there).
QPushButton* addWishlistChartAction(AppTopBar& topBar, QWidget* page, std::shared_ptr<WishlistModel> wishlist,
    std::function<QCoro::Task<>(QFuture<void> closed)> afterChart);
