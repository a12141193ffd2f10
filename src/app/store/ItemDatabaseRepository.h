#pragma once

#include "entity/ItemModel.h"
#include "entity/WishlistItemModel.h"
#include "store/Condition.h"

#include <memory>
#include <vector>

// Store operations on catalogue items and wishlist rows. Holds nothing: each operation uses the
// store handle of the application context at the moment it runs; without one, lists are empty
// and changes do nothing. Store failures throw StoreError.
class ItemDatabaseRepository
{
public:
    // Every stored item, in ascending identity order.
    std::vector<std::shared_ptr<ItemModel>> getItems() const;
    // Stores the items in one write transaction. A stored item with the same itemCode is
    // replaced; stored items not in the list stay.
    void putItems(const std::vector<std::shared_ptr<ItemModel>>& items) const;
    // The stored rows that meet the condition.
    std::vector<std::shared_ptr<WishlistItemModel>> getWishlistItems(
        const Condition<WishlistItemModel>& condition) const;
    // Removes the stored row with the row's id; nothing when the row was never stored.
    void removeWishlistItems(const WishlistItemModel& row) const;
};
