#pragma once

#include "entity/WishlistModel.h"

#include <QString>
#include <memory>
#include <vector>

// A catalogue item as a list of related items names it.
struct ListedItem
{
    QString itemCode;
    QString itemName;
};

// The code and name of each of `items` (any entity with those two texts), in their order.
template <typename Item> std::vector<ListedItem> listedItems(const std::vector<std::shared_ptr<Item>>& items)
{
    std::vector<ListedItem> listed;
    listed.reserve(items.size());
    for (const auto& item : items)
        listed.push_back({ .itemCode = item->itemCode, .itemName = item->itemName });
    return listed;
}

// The rows an items list shows to put `items` into `wishlist`: one per distinct pair of item code
// and name, in the order of `items`, each a new unsaved row (id 0, a fresh uuidRow) whose quantity
// is that of the wishlist's first row with the same code, or 0. Its quantity text state shows that
// quantity, or "0" when the wishlist has no such row.
std::vector<std::shared_ptr<WishlistItemModel>> itemQuantityRows(
    const std::vector<ListedItem>& items, const WishlistModel& wishlist);
