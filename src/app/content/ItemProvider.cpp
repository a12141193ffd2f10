#include "content/ItemProvider.h"

#include "server/api/ItemRepository.h"
#include "server/transport/HttpClient.h"
#include "store/ItemDatabaseRepository.h"

#include <algorithm>
#include <optional>

namespace {

// By name, comparing UTF-16 code units: "Alpha" < "alpha" < "beta".
std::vector<std::shared_ptr<ItemProductModel>> byName(std::vector<std::shared_ptr<ItemProductModel>> groups)
{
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

QCoro::Task<FetchResult<ItemCatalogue>> ItemProvider::getItems(QString brandCode) const
{
    FetchResult<std::optional<ItemCatalogue>> downloaded;
    if (co_await m_httpClient.checkInternetConnection())
        downloaded = co_await keepFailure(m_itemRepository.getItems(std::move(brandCode)));
    if (!downloaded.value)
        co_return FetchResult<ItemCatalogue> { { downloaded.failure }, loadStoredItems() };
    ItemCatalogue& catalogue = *downloaded.value;
    m_itemDatabaseRepository.putCatalogue(catalogue.items, catalogue.groups);
    catalogue.groups = byName(std::move(catalogue.groups));
    co_return FetchResult<ItemCatalogue> { {}, std::move(catalogue) };
}

ItemCatalogue ItemProvider::loadStoredItems() const
{
    return { m_itemDatabaseRepository.getItems(), byName(m_itemDatabaseRepository.getItemGroups()) };
}

void showRefreshedCatalogue(const FetchResult<ItemCatalogue>& answer,
    std::vector<std::shared_ptr<ItemModel>>& items, std::vector<std::shared_ptr<ItemProductModel>>& groups)
{
    showRefreshed(items, answer.value.items, answer.failure);
    showRefreshed(groups, answer.value.groups, answer.failure);
}
