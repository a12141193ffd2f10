#pragma once

#include "PortalProcess.h"
#include "core/BuildSettings.h"
#include "core/WishlistPhotoFiles.h"
#include "server/api/DocumentRepository.h"
#include "server/api/ItemRepository.h"
#include "server/api/NewsRepository.h"
#include "server/api/SessionRepository.h"
#include "server/transport/HttpClient.h"
#include "store/DocumentDatabaseRepository.h"
#include "store/ItemDatabaseRepository.h"
#include "store/NewsDatabaseRepository.h"
#include "store/StoreScope.h"

#include <QString>
#include <memory>
#include <optional>

class SecureStore;

// A running reference portal and the client's repositories signed in to its demo account through
// the real sign-in (session in the private keyring), shared by the functions of one test class.
// The members are wired as the service container wires them.
//
//     SignedInClient m_client;
//     void initTestCase() { QVERIFY2(m_client.start(), qPrintable(m_client.errorString())); }
class SignedInClient
{
public:
    explicit SignedInClient(int items = 500);

    // Starts the portal, points the build settings at it and signs in.
    bool start();
    QString errorString() const { return m_error; }

    PortalProcess& portal() { return m_portal; }
    // Before each test function: online, no fault set, no upload kept by the portal.
    void prepareTest();
    // The reachability check fails from now on (no name to resolve: nothing leaves the machine).
    void goOffline();

    // Signs in through the real sign-in, replacing the session, as the sign-in page does.
    void signIn(const QString& email, const QString& password);
    // Registers a new account on the portal through the sign-up request; answers its e-mail.
    QString signUpAccount(const QString& password);
    // Logs out as the profile page does.
    void logOut();

    // The portal's settings once started; goOffline and the tests change them in place.
    BuildSettings settings;
    // A secure-store service of its own in the private keyring.
    std::shared_ptr<SecureStore> secureStore;
    // The store a test puts here (TestStore) is the one the store repositories use.
    StoreScope storeScope;
    HttpClient httpClient { settings };
    NewsDatabaseRepository newsDatabaseRepository { storeScope };
    DocumentDatabaseRepository documentDatabaseRepository { storeScope };
    ItemDatabaseRepository itemDatabaseRepository { storeScope };
    SessionRepository sessionRepository { secureStore,
        [this](const QString& email) { documentDatabaseRepository.useAccount(email); } };
    NewsRepository newsRepository { httpClient, sessionRepository };
    ItemRepository itemRepository { httpClient, sessionRepository };

    // The document requests with the photo files of the running test's application-support
    // directory, made anew when a test has moved that directory.
    const DocumentRepository& documentRepository();

private:
    void goOnline();
    std::optional<DocumentRepository> m_documentRepository;
    QString m_photoFolder;

    PortalProcess m_portal;
    QString m_error;
};
