#include "store/ItemDatabaseRepository.h"

#include "store/Box.h"
#include "store/QueryProperty.h"

#include <QHash>
#include <algorithm>

namespace {

// Items written between two progress reports.
constexpr std::size_t progressStep = 10'000;

// Makes the equal texts of the items it sees one shared copy (QString shares its data on
// assignment).
class RepeatedTexts
{
public:
    void share(ItemModel& item)
    {
        share(item.itemName);
        share(item.productGroupCode);
        share(item.productGroupName);
    }

private:
    void share(QString& text)
    {
        const auto found = m_seen.constFind(text);
        if (found == m_seen.constEnd())
            m_seen.insert(text, text);
        else
            text = *found;
    }

    QHash<QString, QString> m_seen;
};

} // namespace

ItemDatabaseRepository::ItemDatabaseRepository(const StoreScope& scope)
    : m_scope(scope)
{ }

std::vector<std::shared_ptr<ItemModel>> ItemDatabaseRepository::getItems() const
{
    const auto store = m_scope.store;
    if (!store)
        return {};
    // Shared as each item is read: a million items' own copies, freed only at the end, would
    // double the read's peak memory and leave the heap full of holes.
    RepeatedTexts texts;
    return store->box<ItemModel>().getAll([&texts](ItemModel& item) { texts.share(item); });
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
    const std::vector<std::shared_ptr<ItemProductModel>>& groups, const Progress& onProgress) const
{
    const auto store = m_scope.store;
    if (!store)
        return;
    const auto itemBox = store->box<ItemModel>();
    const auto groupBox = store->box<ItemProductModel>();
    store->runInWriteTransaction([&] {
        // The steps join the one transaction: a failure in any of them keeps none.
        for (std::size_t done = 0; done < items.size();) {
            const std::size_t stepEnd = std::min(items.size(), done + progressStep);
            itemBox.putMany(
                { items.begin() + std::ptrdiff_t(done), items.begin() + std::ptrdiff_t(stepEnd) });
            done = stepEnd;
            if (onProgress)
                onProgress(done, items.size());
        }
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
