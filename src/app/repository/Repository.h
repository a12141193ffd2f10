#pragma once

#include "repository/database/DocumentDatabaseRepository.h"
#include "repository/database/ItemDatabaseRepository.h"
#include "repository/database/NewsDatabaseRepository.h"
#include "repository/misc/DocumentRepository.h"
#include "repository/misc/HttpClient.h"
#include "repository/misc/ItemRepository.h"
#include "repository/misc/NewsRepository.h"
#include "repository/misc/SessionRepository.h"
#include "repository/misc/UserRepository.h"

// The one service container: pages fetch it from the service locator and call its members.
// Members are created in declaration order and live until the process ends. The server
// repositories keep references to `httpClient` and `sessionRepository`; three of them are made
// before the session exists, which is sound because a reference is only read when a request is
// made.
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
    DocumentRepository documentRepository;
    ItemRepository itemRepository;
    NewsRepository newsRepository;
    SessionRepository sessionRepository;
    UserRepository userRepository;
};
