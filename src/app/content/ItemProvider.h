#pragma once

#include "content/FetchResult.h"

#include <QCoroTask>
#include <QString>

class HttpClient;
class ItemDatabaseRepository;
class ItemRepository;

// Fills the shared lists `items` and `itemsProduct` of the application context: from the server
// when it can be reached, from the local store otherwise. Made per call from the members of the
// service container; await its task before it goes.
class ItemProvider
{
public:
    ItemProvider(const HttpClient& httpClient, const ItemRepository& itemRepository,
        const ItemDatabaseRepository& itemDatabaseRepository);

    // Online: `items` becomes the download (the whole catalogue for "", else the brand's items),
    // merged into the stored catalogue by item code, and `itemsProduct` the groups of that
    // download. Offline: every stored item and the stored groups. The groups are sorted by name,
    // comparing character codes (upper case first). When the portal cannot be reached or its
    // answer read, the lists become the stored copy as offline (showRefreshed: a list the store
    // has nothing for keeps what it held) and the failure is answered. Store errors reach the
    // caller.
    QCoro::Task<FetchOutcome> getItems(QString brandCode) const;
    // Without the server: `items` becomes every stored item and `itemsProduct` every stored group,
    // sorted as above (both empty without a store). Store errors reach the caller.
    void loadStoredItems() const;

private:
    const HttpClient& m_httpClient;
    const ItemRepository& m_itemRepository;
    const ItemDatabaseRepository& m_itemDatabaseRepository;
};
