#include "store/ItemDatabaseRepository.h"

#include "store/Box.h"
#include "store/QueryProperty.h"

ItemDatabaseRepository::ItemDatabaseRepository(const StoreScope& scope)
    : m_scope(scope)
{ }

std::vector<std::shared_ptr<ItemModel>> ItemDatabaseRepository::getItems() const
{
    const auto store = m_scope.store;
    return store ? store->box<ItemModel>().getAll() : std::vector<std::shared_ptr<ItemModel>>();
}

void ItemDatabaseRepository::putItems(const std::vector<std::shared_ptr<ItemModel>>& items) const
{
    if (const auto store = m_scope.store)
        store->box<ItemModel>().putMany(items);
}

std::vector<std::shared_ptr<ItemProductModel>> ItemDatabaseRepository::getItemGroups() const
{
    const auto store = m_scope.store;
    return store ? store->box<ItemProductModel>().getAll() : std::vector<std::shared_ptr<ItemProductModel>>();
}

void ItemDatabaseRepository::putCatalogue(const std::vector<std::shared_ptr<ItemModel>>& items,
    const std::vector<std::shared_ptr<ItemProductModel>>& groups) const
{
    const auto store = m_scope.store;
    if (!store)
        return;
    const auto groupBox = store->box<ItemProductModel>();
    store->runInWriteTransaction([&] {
        store->box<ItemModel>().putMany(items);
        groupBox.removeAll();
        groupBox.putMany(groups);
    });
}

std::vector<std::shared_ptr<WishlistItemModel>> ItemDatabaseRepository::getWishlistItems(
    const Condition<WishlistItemModel>& condition) const
{
    const auto store = m_scope.store;
    return store ? store->box<WishlistItemModel>().find(condition)
                 : std::vector<std::shared_ptr<WishlistItemModel>>();
}

void ItemDatabaseRepository::removeWishlistItems(const WishlistItemModel& row) const
{
    const auto store = m_scope.store;
    if (store && row.id != 0)
        store->box<WishlistItemModel>().remove(QueryProperty<WishlistItemModel>("id").equals(row.id));
}
