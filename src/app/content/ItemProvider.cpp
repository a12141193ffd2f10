#include "content/ItemProvider.h"

#include "core/AppContext.h"
#include "server/api/ItemRepository.h"
#include "server/transport/HttpClient.h"
#include "store/Box.h"
#include "store/ItemDatabaseRepository.h"

#include <algorithm>
#include <optional>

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

QCoro::Task<FetchOutcome> ItemProvider::getItems(QString brandCode) const
{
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
    auto groups = storedGroups();
    // QString's ordering compares UTF-16 code units: "Alpha" < "alpha" < "beta".
    std::stable_sort(groups.begin(), groups.end(),
        [](const auto& left, const auto& right) { return left->name < right->name; });
    showRefreshed(appContext().itemsProduct, std::move(groups), failure);
    co_return FetchOutcome { failure };
}
