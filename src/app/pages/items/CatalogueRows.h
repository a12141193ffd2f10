#pragma once

#include "entity/ItemModel.h"
#include "entity/WishlistModel.h"

#include <memory>
#include <vector>

// One new row per catalogue item, sorted by item name (comparing UTF-16 code units; items of the
// same name keep the catalogue's order). A row takes the uuidRow and the quantity of the
// wishlist's first row with the item's code and a quantity above 0; without one it gets a fresh
// UUID and quantity 0. The rows have no quantity text state yet: a page gives one to the row it
// edits, showing the same quantity.
std::vector<std::shared_ptr<WishlistItemModel>> catalogueRows(
    const std::vector<std::shared_ptr<ItemModel>>& items, const WishlistModel& wishlist);
