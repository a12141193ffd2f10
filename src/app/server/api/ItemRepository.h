#pragma once

#include "server/api/ItemCatalogue.h"
#include "server/api/SessionRequests.h"

#include <QCoroTask>
#include <memory>
#include <vector>

class HttpClient;
class SessionRepository;

// Downloads the item catalogue ("getItems", or "getItems/<brand code>" for one brand). The
// transport and the session are the members of the one service container, handed in here.
class ItemRepository
{
public:
    ItemRepository(const HttpClient& httpClient, SessionRepository& session);

    // The items in the server's order with their product groups (ItemCatalogue). Stores nothing.
    QCoro::Task<ItemCatalogue> getItems(QString brandCode) const;

private:
    SessionRequests m_requests;
};
