/*
 * Wires the service container together, handing the shared scope, HTTP client and session to the
 * repositories that use them.
 */
#include "repository/Repository.h"

#include "platform/SecureStore.h"

// The session's callback captures `this` and uses documentDatabaseRepository, which must stay
// declared before sessionRepository so that it exists whenever the session calls back.
Repository::Repository(
    const BuildSettings& settings, std::shared_ptr<SecureStore> secureStore, QString applicationFolder)
    : httpClient(settings)
    , documentDatabaseRepository(storeScope)
    , itemDatabaseRepository(storeScope)
    , newsDatabaseRepository(storeScope)
    , documentRepository(httpClient, sessionRepository, WishlistPhotoFiles(std::move(applicationFolder)))
    , itemRepository(httpClient, sessionRepository)
    , newsRepository(httpClient, sessionRepository)
    , sessionRepository(std::move(secureStore),
          [this](const QString& email) { documentDatabaseRepository.useAccount(email); })
    , userRepository(httpClient, sessionRepository)
{ }
