/*
 * Answers the item catalogue from the server or, failing that, from the store, with the groups
 * sorted by name either way. A download is written to the store on a worker before it is answered,
 * and progress of that write is posted back to the UI thread. Both paths open their own
 * WorkerStore from the repository's scope, so the caller's thread does no database work here.
 */
#include "content/ItemProvider.h"

#include "content/WorkerStore.h"
#include "core/async/WorkerTask.h"
#include "server/api/ItemRepository.h"
#include "server/transport/HttpClient.h"
#include "store/ItemDatabaseRepository.h"
#include "store/ObjectStore.h"

#include <QCoreApplication>
#include <QPointer>
#include <algorithm>
#include <optional>

namespace {

// By name, comparing UTF-16 code units: "Alpha" < "alpha" < "beta".
std::vector<std::shared_ptr<ItemProductModel>> byName(std::vector<std::shared_ptr<ItemProductModel>> groups)
{
    // Stable, so groups with equal names keep the order in which they came.
    std::stable_sort(groups.begin(), groups.end(),
        [](const auto& left, const auto& right) { return left->name < right->name; });
    return groups;
}

// Hands the worker's progress to the UI thread, where `onProgress` hears it.
ItemDatabaseRepository::Progress onUiThread(ItemProvider::StoreProgress onProgress)
{
    // An empty callback stays empty instead of being wrapped, as the wrapper would call it and
    // std::function raises when it holds nothing.
    if (!onProgress)
        return {};
    // Each report is queued with its own copy of the callback and the numbers, so the worker does
    // not wait for the UI. A report can therefore be heard after the write has moved on, and
    // whatever the callback refers to must still exist then.
    return [onProgress = std::move(onProgress)](std::size_t done, std::size_t total) {
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [onProgress, done, total] { onProgress(done, total); },
            Qt::QueuedConnection);
    };
}

} // namespace

ItemProvider::ItemProvider(const HttpClient& httpClient, const ItemRepository& itemRepository,
    const ItemDatabaseRepository& itemDatabaseRepository)
    : m_httpClient(httpClient)
    , m_itemRepository(itemRepository)
    , m_itemDatabaseRepository(itemDatabaseRepository)
{ }

QCoro::Task<FetchResult<ItemCatalogue>> ItemProvider::getItems(
    QString brandCode, StoreProgress onProgress) const
{
    FetchResult<std::optional<ItemCatalogue>> downloaded;
    if (co_await m_httpClient.checkInternetConnection())
        downloaded = co_await keepFailure(m_itemRepository.getItems(std::move(brandCode)));
    // Reached offline, with no failure set, and after a failed download, whose failure goes along
    // with the stored copy.
    if (!downloaded.value) {
        // Awaited on its own: GCC 12 mishandles an await inside a braced initialiser.
        ItemCatalogue stored = co_await loadStoredItems();
        co_return FetchResult<ItemCatalogue> { { downloaded.failure }, std::move(stored) };
    }
    // The worker alone touches the catalogue until it is stored (storing writes the identities).
    auto catalogue = std::make_shared<ItemCatalogue>(std::move(*downloaded.value));
    auto storing = [store = WorkerStore<ItemDatabaseRepository>(m_itemDatabaseRepository.scope()), catalogue,
                       progress = onUiThread(std::move(onProgress))] {
        store.use([&](const ItemDatabaseRepository& items) {
            items.putCatalogue(catalogue->items, catalogue->groups, progress);
        });
        // Sorted after storing, so the store receives the groups in the download's order, and
        // still on the worker. loadStoredItems sorts for itself when it reads them back.
        catalogue->groups = byName(std::move(catalogue->groups));
        return true;
    };
    // The catalogue is moved out only once the worker is done with it; a store error is raised
    // here instead.
    co_await runOnWorker(std::move(storing));
    co_return FetchResult<ItemCatalogue> { {}, std::move(*catalogue) };
}

QCoro::Task<ItemCatalogue> ItemProvider::loadStoredItems() const
{
    auto reading = [store = WorkerStore<ItemDatabaseRepository>(m_itemDatabaseRepository.scope())] {
        return store.use([](const ItemDatabaseRepository& items) {
            return ItemCatalogue { items.getItems(), byName(items.getItemGroups()) };
        });
    };
    co_return co_await runOnWorker(std::move(reading));
}

void showRefreshedCatalogue(const FetchResult<ItemCatalogue>& answer,
    std::vector<std::shared_ptr<ItemModel>>& items, std::vector<std::shared_ptr<ItemProductModel>>& groups)
{
    // The two lists are judged separately: after a failure with 500 stored items and no stored
    // groups, the items are replaced and the shown groups stay.
    showRefreshed(items, answer.value.items, answer.failure);
    showRefreshed(groups, answer.value.groups, answer.failure);
}
