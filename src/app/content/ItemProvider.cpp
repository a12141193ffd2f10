/*
 * Fills the context's shared item and group lists, either from a download that is first written to
 * the store or from the store alone. In both cases the groups are read back from the store and
 * sorted by name, so the store write has to come before that read. A failed download does not
 * throw here; it travels in the returned outcome.
 */
#include "content/ItemProvider.h"

#include "core/AppContext.h"
#include "server/api/ItemRepository.h"
#include "server/transport/HttpClient.h"
#include "store/Box.h"
#include "store/ItemDatabaseRepository.h"

#include <algorithm>
#include <optional>

namespace {

// The stored groups by name, comparing UTF-16 code units: "Alpha" < "alpha" < "beta".
std::vector<std::shared_ptr<ItemProductModel>> storedGroupsByName()
{
    const auto store = appContext().store;
    auto groups
        = store ? store->box<ItemProductModel>().getAll() : std::vector<std::shared_ptr<ItemProductModel>>();
    // Being stable, the sort leaves groups of equal name in the order the store gave them.
    std::stable_sort(groups.begin(), groups.end(),
        [](const auto& left, const auto& right) { return left->name < right->name; });
    return groups;
}

} // namespace

ItemProvider::ItemProvider(const HttpClient& httpClient, const ItemRepository& itemRepository,
    const ItemDatabaseRepository& itemDatabaseRepository)
    : m_httpClient(httpClient)
    , m_itemRepository(itemRepository)
    , m_itemDatabaseRepository(itemDatabaseRepository)
{ }

QCoro::Task<FetchOutcome> ItemProvider::getItems(QString brandCode) const
{
    // Starts with neither value nor failure, so being offline takes the stored branch below and
    // answers an outcome without failure.
    FetchResult<std::optional<std::vector<std::shared_ptr<ItemModel>>>> downloaded;
    if (co_await m_httpClient.checkInternetConnection())
        downloaded = co_await keepFailure(m_itemRepository.getItems(std::move(brandCode)));
    const std::exception_ptr& failure = downloaded.failure;
    if (downloaded.value) {
        appContext().items = std::move(*downloaded.value);
        m_itemDatabaseRepository.putItems(appContext().items);
    } else {
        showRefreshed(appContext().items, m_itemDatabaseRepository.getItems(), failure);
    }
    showRefreshed(appContext().itemsProduct, storedGroupsByName(), failure);
    co_return FetchOutcome { failure };
}

void ItemProvider::loadStoredItems() const
{
    appContext().items = m_itemDatabaseRepository.getItems();
    appContext().itemsProduct = storedGroupsByName();
}
