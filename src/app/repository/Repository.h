#pragma once

#include "server/api/DocumentRepository.h"
#include "server/api/ItemRepository.h"
#include "server/api/NewsRepository.h"
#include "server/api/SessionRepository.h"
#include "server/api/UserRepository.h"
#include "server/transport/HttpClient.h"
#include "store/DocumentDatabaseRepository.h"
#include "store/ItemDatabaseRepository.h"
#include "store/NewsDatabaseRepository.h"
#include "store/StoreScope.h"

#include <QString>
#include <memory>

class SecureStore;
struct BuildSettings;

// The one service container: pages fetch it from the service locator and call its members.
// Members are created in declaration order and live until the process ends. The store
// repositories share `storeScope`, whose store start-up sets once it has opened it; the session
// tells the scope which account is signed in. The server repositories keep references to
// `httpClient` and `sessionRepository`; three of them are made before the session exists, which is
// sound because a reference is only read when a request is made.
class Repository
{
public:
    // `settings` outlive the container; `applicationFolder` is the application-support directory
    // (absolute, without a trailing separator).
    Repository(
        const BuildSettings& settings, std::shared_ptr<SecureStore> secureStore, QString applicationFolder);

    Repository(const Repository&) = delete;
    Repository& operator=(const Repository&) = delete;

    StoreScope storeScope;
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
