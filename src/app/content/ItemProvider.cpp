#include "content/ItemProvider.h"

#include "core/AppContext.h"
#include "server/api/ItemRepository.h"
#include "server/transport/HttpClient.h"
#include "store/Box.h"
#include "store/ItemDatabaseRepository.h"

#include <algorithm>

namespace {

std::vector<std::shared_ptr<ItemProductModel>> storedGroups()
{
    const auto store = appContext().store;
    return store ? store->box<ItemProductModel>().getAll() : std::vector<std::shared_ptr<ItemProductModel>>();
}

} // namespace

ItemProvider::ItemProvider(const HttpClient& httpClient, const ItemRepository& itemRepository,
    const ItemDatabaseRepository& itemDatabaseRepository)
    : m_httpClient(httpClient)
    , m_itemRepository(itemRepository)
    , m_itemDatabaseRepository(itemDatabaseRepository)
{ }

QCoro::Task<> ItemProvider::getItems(QString brandCode) const
{
    // Pages drawing the catalogue meanwhile show it empty rather than stale.
    appContext().items.clear();
    if (co_await m_httpClient.checkInternetConnection()) {
        appContext().items = co_await m_itemRepository.getItems(std::move(brandCode));
        m_itemDatabaseRepository.putItems(appContext().items);
    } else {
        appContext().items = m_itemDatabaseRepository.getItems();
    }
    auto groups = storedGroups();
    // QString's ordering compares UTF-16 code units: "Alpha" < "alpha" < "beta".
    std::stable_sort(groups.begin(), groups.end(),
        [](const auto& left, const auto& right) { return left->name < right->name; });
    appContext().itemsProduct = std::move(groups);
}
