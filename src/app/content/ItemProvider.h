#pragma once

#include "content/FetchResult.h"
#include "server/api/ItemCatalogue.h"

#include <QCoroTask>
#include <QString>
#include <cstddef>
#include <functional>

class HttpClient;
class ItemDatabaseRepository;
class ItemRepository;

// The item catalogue and its product groups: from the server when it can be reached, from the
// local store otherwise. Answers them; the caller decides which lists show them. Made per call
// from the members of the service container; await its task before it goes.
class ItemProvider
{
public:
    // How far storing a download is: `done` of `total` items, heard on the UI thread.
    using StoreProgress = std::function<void(std::size_t done, std::size_t total)>;

    ItemProvider(const HttpClient& httpClient, const ItemRepository& itemRepository,
        const ItemDatabaseRepository& itemDatabaseRepository);

    // Online: the download (the whole catalogue for "", else the brand's items) with the groups of
    // that download; both are stored in one transaction (items merged into the stored catalogue
    // by item code, the groups in place of the stored ones), so a failing store keeps what it
    // held and raises. Offline: every stored item and the stored groups. The groups are sorted by
    // name, comparing character codes (upper case first). When the portal cannot be reached or
    // its answer read: the stored copy as offline, with that failure. Store errors reach the
    // caller. The store is read and written on a worker thread, over a connection of its own, so
    // that the window goes on answering; `onProgress` hears how far the write is.
    QCoro::Task<FetchResult<ItemCatalogue>> getItems(QString brandCode, StoreProgress onProgress = {}) const;
    // Without the server: every stored item and every stored group, sorted as above (both empty
    // without a store), read on a worker thread. Store errors reach the caller.
    QCoro::Task<ItemCatalogue> loadStoredItems() const;

private:
    const HttpClient& m_httpClient;
    const ItemRepository& m_itemRepository;
    const ItemDatabaseRepository& m_itemDatabaseRepository;
};

// showRefreshed for both lists of a catalogue answer: after a failure, a list the store had
// nothing for keeps what it held.
void showRefreshedCatalogue(const FetchResult<ItemCatalogue>& answer,
    std::vector<std::shared_ptr<ItemModel>>& items, std::vector<std::shared_ptr<ItemProductModel>>& groups);
