/*
 * Starts a portal process, points the client settings at it and keeps a session that the tests can
 * replace or end. start has to succeed first, because it fills the settings that the requests go
 * by. Going offline and online changes only the reachability host inside those settings. The
 * sign-in, sign-up and log-out helpers run their task to its end before they return, so a test can
 * go on with the next step directly.
 */
#include "SignedInClient.h"

#include "RunTask.h"
#include "core/AppContext.h"
#include "platform/SecureStore.h"
#include "server/api/SignUpPayload.h"
#include "server/api/UserRepository.h"

#include <QUuid>

// The random UUID gives each client a service name of its own, so two test runs never share a
// stored session.
SignedInClient::SignedInClient(int items)
    : secureStore(
        std::make_shared<SecureStore>(QStringLiteral("veltra-test-") + QUuid::createUuid().toString()))
    , m_portal(items)
{ }

// Builds the repository on first use and again when the application folder has changed. Ask for it
// anew after such a change: emplace destroys the earlier object, so an older reference must not be
// kept.
const DocumentRepository& SignedInClient::documentRepository()
{
    if (!m_documentRepository || m_photoFolder != appContext().directoryPath) {
        m_photoFolder = appContext().directoryPath;
        m_documentRepository.emplace(httpClient, sessionRepository, WishlistPhotoFiles(m_photoFolder));
    }
    return *m_documentRepository;
}

bool SignedInClient::start()
{
    if (!m_portal.start()) {
        m_error = m_portal.errorString();
        return false;
    }
    settings = m_portal.clientSettings();
    try {
        signIn(m_portal.demoEmail(), m_portal.demoPassword());
    } catch (const std::exception& error) {
        // A failed sign-in ends as false with a text, as a failed portal start does, so the caller
        // has one way to report both.
        m_error = QStringLiteral("the demo account could not sign in: ") + QString::fromUtf8(error.what());
        return false;
    }
    return true;
}

void SignedInClient::prepareTest()
{
    goOnline();
    m_portal.clearFaults();
    m_portal.clearUploads();
}

void SignedInClient::goOffline()
{
    settings.reachabilityHost.clear();
}

void SignedInClient::goOnline()
{
    // Read from the portal again, so no copy of the host has to be saved before going offline.
    settings.reachabilityHost = m_portal.clientSettings().reachabilityHost;
}

void SignedInClient::signIn(const QString& email, const QString& password)
{
    // The temporary repository lives until the end of the full statement, and runTask finishes
    // within it.
    runTask(UserRepository(httpClient, sessionRepository).login(email, password));
}

QString SignedInClient::signUpAccount(const QString& password)
{
    const QString email
        = QStringLiteral("account-%1@example.com").arg(QUuid::createUuid().toString(QUuid::Id128));
    runTask(UserRepository(httpClient, sessionRepository)
                .signUp(SignUpPayload { .businessName = QStringLiteral("SECOND SEWING SRL"),
                    .legalRepresentativeName = QStringLiteral("Second"),
                    .legalRepresentativeLastName = QStringLiteral("Account"),
                    .vatCode = QStringLiteral("IT09876543210"),
                    .country = CountryModel { QStringLiteral("IT"), QStringLiteral("Italy") },
                    .address = QStringLiteral("Via Seconda 2"),
                    .city = QStringLiteral("Torino"),
                    .zipCode = QStringLiteral("10100"),
                    .mobile = QStringLiteral("+39 333 1111111"),
                    .telephone = QStringLiteral("+39 011 1111111"),
                    .email = email,
                    .password = password }));
    return email;
}

void SignedInClient::logOut()
{
    runTask(sessionRepository.logout());
}
