#pragma once

#include "entity/NewsItemModel.h"
#include "entity/WishlistModel.h"

#include <memory>
#include <vector>

// The rows the items sheet shows for a post: one per distinct pair of item code and name, in the
// post's order, each a new unsaved row whose quantity (and quantity text) is that of the
// wishlist's first row with the same code, or 0.
std::vector<std::shared_ptr<WishlistItemModel>> newsItemDisplayRows(
    const std::vector<std::shared_ptr<NewsItemModel>>& newsItems, const WishlistModel& wishlist);
