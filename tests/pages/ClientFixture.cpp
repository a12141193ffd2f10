#include "ClientFixture.h"

#include "PortalProcess.h"
#include "RunTask.h"
#include "platform/SecureStore.h"
#include "repository/Repository.h"
#include "util/src/AppContext.h"
#include "util/src/ServiceLocator.h"

#include <QUuid>

int countRequests(PortalProcess& portal, const QString& endpoint)
{
    const QString line = QStringLiteral(" api POST /mobile/%1 ").arg(endpoint);
    return static_cast<int>(QString::fromUtf8(portal.requestLog()).count(line));
}

ClientFixture::ClientFixture(const PortalProcess& portal)
    : m_repository(std::make_shared<Repository>())
    , m_launcher(std::make_shared<RecordingUrlLauncher>())
{
    AppContext& context = appContext();
    context.settings = portal.clientSettings();
    context.prefs = std::make_shared<SecureStore>(QStringLiteral("veltra-page-test-") + QUuid::createUuid().toString());
    context.packageInfo = { QStringLiteral("1.2.3"), QStringLiteral("37") };
    context.wishlist.clear();
    context.documents.clear();
    context.lastItemsDownload.reset();
    context.firstHomeLoad = true;
    ServiceLocator::instance().registerSingleton<Repository>(m_repository);
    ServiceLocator::instance().registerSingleton<UrlLauncher>(m_launcher);
}

ClientFixture::~ClientFixture()
{
    ServiceLocator::instance().unregister<UrlLauncher>();
    ServiceLocator::instance().unregister<Repository>();
    appContext().prefs.reset();
}

void ClientFixture::storeSession(const QString& email, const QString& password) const
{
    runTask(m_repository->userRepository.login(email, password));
}

std::optional<QString> ClientFixture::storedValue(const QString& key) const
{
    return runTask(appContext().prefs->read(key));
}
