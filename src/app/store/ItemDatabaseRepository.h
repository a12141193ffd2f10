#pragma once

#include "entity/ItemModel.h"
#include "entity/ItemProductModel.h"
#include "entity/WishlistItemModel.h"
#include "store/Condition.h"
#include "store/StoreScope.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

// Store operations on catalogue items, their product groups and wishlist rows. Each operation uses
// the store handle of its scope at the moment it runs; without one, lists are empty and changes
// do nothing. Store failures throw StoreError.
class ItemDatabaseRepository
{
public:
    // The scope outlives the repository.
    explicit ItemDatabaseRepository(const StoreScope& scope);

    // How far a long store operation is: `done` of `total` objects.
    using Progress = std::function<void(std::size_t done, std::size_t total)>;

    // The scope the operations run in: a worker opens its own connection to its store.
    const StoreScope& scope() const { return m_scope; }

    // Every stored item, in ascending identity order. Catalogues repeat their names and product
    // groups: items with the same text share one copy of it, which holds a million items in a
    // fraction of the memory.
    std::vector<std::shared_ptr<ItemModel>> getItems() const;
    // Stores the items in one write transaction. A stored item with the same itemCode is
    // replaced; stored items not in the list stay.
    void putItems(const std::vector<std::shared_ptr<ItemModel>>& items) const;
    // Every stored product group, in ascending identity order.
    std::vector<std::shared_ptr<ItemProductModel>> getItemGroups() const;
    // Stores a catalogue download as one write transaction: the items as putItems does, and the
    // groups in place of every stored group. When storing fails, the store keeps what it held.
    // `onProgress` hears how many items are written, every few thousand, on the calling thread.
    void putCatalogue(const std::vector<std::shared_ptr<ItemModel>>& items,
        const std::vector<std::shared_ptr<ItemProductModel>>& groups, const Progress& onProgress = {}) const;
    // The stored rows that meet the condition.
    std::vector<std::shared_ptr<WishlistItemModel>> getWishlistItems(
        const Condition<WishlistItemModel>& condition) const;
    // Removes the stored row with the row's id; nothing when the row was never stored.
    void removeWishlistItems(const WishlistItemModel& row) const;

private:
    const StoreScope& m_scope;
};
