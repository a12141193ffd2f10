/*
 * Passes catalogue item and wishlist row operations to the typed boxes of the current store,
 * fetching the store handle anew in each call.
 */
#include "store/ItemDatabaseRepository.h"

#include "core/AppContext.h"
#include "store/Box.h"
#include "store/QueryProperty.h"

std::vector<std::shared_ptr<ItemModel>> ItemDatabaseRepository::getItems() const
{
    const auto store = appContext().store;
    // The empty vector is spelled out because a conditional expression cannot take a bare {} as an
    // operand.
    return store ? store->box<ItemModel>().getAll() : std::vector<std::shared_ptr<ItemModel>>();
}

void ItemDatabaseRepository::putItems(const std::vector<std::shared_ptr<ItemModel>>& items) const
{
    if (const auto store = appContext().store)
        store->box<ItemModel>().putMany(items);
}

std::vector<std::shared_ptr<WishlistItemModel>> ItemDatabaseRepository::getWishlistItems(
    const Condition<WishlistItemModel>& condition) const
{
    const auto store = appContext().store;
    return store ? store->box<WishlistItemModel>().find(condition)
                 : std::vector<std::shared_ptr<WishlistItemModel>>();
}

void ItemDatabaseRepository::removeWishlistItems(const WishlistItemModel& row) const
{
    const auto store = appContext().store;
    // Id 0 marks a row not stored yet, so no delete is run for it. Matching by id leaves other
    // rows with equal fields in place.
    if (store && row.id != 0)
        store->box<WishlistItemModel>().remove(QueryProperty<WishlistItemModel>("id").equals(row.id));
}
