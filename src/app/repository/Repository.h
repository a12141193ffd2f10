#pragma once

#include "repository/database/DocumentDatabaseRepository.h"
#include "repository/database/ItemDatabaseRepository.h"
#include "repository/database/NewsDatabaseRepository.h"
#include "repository/misc/HttpClient.h"
#include "repository/misc/SessionRepository.h"
#include "repository/misc/UserRepository.h"

// The one service container: pages fetch it from the service locator and call its members.
// Members are created in declaration order and live until the process ends; the server
// repositories keep references to `httpClient` and `sessionRepository`.
class Repository
{
public:
    Repository();

    Repository(const Repository&) = delete;
    Repository& operator=(const Repository&) = delete;

    HttpClient httpClient;
    DocumentDatabaseRepository documentDatabaseRepository;
    ItemDatabaseRepository itemDatabaseRepository;
    NewsDatabaseRepository newsDatabaseRepository;
    SessionRepository sessionRepository;
    UserRepository userRepository;
};
