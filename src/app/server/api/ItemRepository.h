#pragma once

#include "entity/ItemModel.h"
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

    // The items in the server's order. As a side effect the stored product groups become those
    // of this answer, in order of first appearance, each named after its first item; the old
    // groups are replaced in one transaction, so a failing store keeps them. Nothing is stored
    // when the answer is refused or has the wrong shape.
    QCoro::Task<std::vector<std::shared_ptr<ItemModel>>> getItems(QString brandCode) const;

private:
    SessionRequests m_requests;
};
