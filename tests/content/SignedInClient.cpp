#include "SignedInClient.h"

#include "RunTask.h"
#include "core/AppContext.h"
#include "platform/SecureStore.h"
#include "server/api/UserRepository.h"

#include <QUuid>

SignedInClient::SignedInClient(int items)
    : m_portal(items)
{ }

bool SignedInClient::start()
{
    if (!m_portal.start()) {
        m_error = m_portal.errorString();
        return false;
    }
    appContext().settings = m_portal.clientSettings();
    appContext().prefs
        = std::make_shared<SecureStore>(QStringLiteral("veltra-test-") + QUuid::createUuid().toString());
    try {
        UserRepository users(httpClient, sessionRepository);
        runTask(users.login(m_portal.demoEmail(), m_portal.demoPassword()));
    } catch (const std::exception& error) {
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

void SignedInClient::goOffline() const
{
    appContext().settings.reachabilityHost.clear();
}

void SignedInClient::goOnline() const
{
    appContext().settings.reachabilityHost = m_portal.clientSettings().reachabilityHost;
}
