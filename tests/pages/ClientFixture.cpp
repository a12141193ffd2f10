/*
 * Builds the client's service objects around a test portal and puts them where pages look for
 * them: the shared context and the service locator. The constructor chains repository, book and
 * outbox, resets the per-run state and registers the objects; the destructor unregisters them and
 * keeps them alive until the process ends. The helpers sign in, register accounts, open a store
 * and read stored values, each waiting for its task to finish. Context and locator are shared by
 * the whole process, so one fixture has to be gone before the next is made.
 */
#include "ClientFixture.h"

#include "PortalProcess.h"
#include "RunTask.h"
#include "content/WishlistBook.h"
#include "content/WishlistOutbox.h"
#include "core/AppContext.h"
#include "core/ServiceLocator.h"
#include "platform/SecureStore.h"
#include "repository/Repository.h"
#include "server/api/SignUpPayload.h"
#include "store/ObjectStore.h"
#include "ui/images/NetworkImageCache.h"

#include <QUuid>

// Counts the log text with a space on both sides of the path, so "login" is found in " api POST
// /mobile/login " but not in a longer path such as "/mobile/login/x".
int countRequests(PortalProcess& portal, const QString& endpoint)
{
    const QString line = QStringLiteral(" api POST /mobile/%1 ").arg(endpoint);
    return static_cast<int>(QString::fromUtf8(portal.requestLog()).count(line));
}

ClientFixture::ClientFixture(const PortalProcess& portal)
    : ClientFixture(portal, OutboxRetry {})
{ }

ClientFixture::ClientFixture(const PortalProcess& portal, const OutboxRetry& retry)
    : m_launcher(std::make_shared<RecordingUrlLauncher>())
{
    AppContext& context = appContext();
    context.settings = portal.clientSettings();
    context.prefs
        = std::make_shared<SecureStore>(QStringLiteral("veltra-page-test-") + QUuid::createUuid().toString());
    // As start-up makes them: the container over the context's settings, secure store and folder.
    NetworkImageCache::install(context.settings);
    // The order matters: the book is built on the repository and the outbox on the book. The
    // locator later gets the same shared objects, so a page and the test that inspects it see one
    // state.
    m_repository = std::make_shared<Repository>(context.settings, context.prefs, context.directoryPath);
    m_book = std::make_shared<WishlistBook>(*m_repository);
    m_outbox = std::make_shared<WishlistOutbox>(*m_book, retry);
    // As start-up fills it; the portal offers this same version unless told otherwise.
    context.packageInfo = { context.settings.version, context.settings.buildNumber };
    // These values live in the shared context and would otherwise carry over from an earlier test
    // in the same process.
    context.documents.clear();
    context.lastItemsDownload.reset();
    context.itemListChoices = {};
    context.firstHomeLoad = true;
    ServiceLocator::instance().registerSingleton<Repository>(m_repository);
    ServiceLocator::instance().registerSingleton<WishlistBook>(m_book);
    ServiceLocator::instance().registerSingleton<WishlistOutbox>(m_outbox);
    ServiceLocator::instance().registerSingleton<UrlLauncher>(m_launcher);
}

ClientFixture::~ClientFixture()
{
    // Unregistering comes first, in reverse order, so nobody can fetch a service from the locator
    // while it is being retired.
    ServiceLocator::instance().unregister<UrlLauncher>();
    ServiceLocator::instance().unregister<WishlistOutbox>();
    ServiceLocator::instance().unregister<WishlistBook>();
    ServiceLocator::instance().unregister<Repository>();
    // Work a page started without waiting for it (the session removal of a log-out) may still
    // run on the container and the secure store. In the client both live until the process ends;
    // here they do too.
    static std::vector<std::shared_ptr<void>> retired;
    // A retired outbox sets no more retries.
    m_book->clear();
    // A shared_ptr<void> still remembers how to destroy the real object, so one list can hold all
    // four types. The moves leave the members and the context's prefs null.
    retired.push_back(std::move(m_outbox));
    retired.push_back(std::move(m_book));
    retired.push_back(std::move(m_repository));
    retired.push_back(std::move(appContext().prefs));
    appContext().documents.clear();
}

void ClientFixture::storeSession(const QString& email, const QString& password) const
{
    runTask(m_repository->userRepository.login(email, password));
}

QString ClientFixture::signInNewAccount(const QString& password) const
{
    // Id128 gives 32 hexadecimal digits without braces or dashes, which fits an e-mail address. A
    // new one for each call keeps sign-ups on the same portal from clashing.
    const QString email
        = QStringLiteral("account-%1@example.com").arg(QUuid::createUuid().toString(QUuid::Id128));
    SignUpPayload payload { .businessName = QStringLiteral("TEST SEWING SRL"),
        .legalRepresentativeName = QStringLiteral("Test"),
        .legalRepresentativeLastName = QStringLiteral("Account"),
        .vatCode = QStringLiteral("IT01234567890"),
        .country = CountryModel { QStringLiteral("IT"), QStringLiteral("Italy") },
        .address = QStringLiteral("Via Test 1"),
        .city = QStringLiteral("Milano"),
        .zipCode = QStringLiteral("20100"),
        .mobile = QStringLiteral("+39 333 0000000"),
        .telephone = QStringLiteral("+39 02 0000000"),
        .email = email,
        .password = password };
    // Sign-up is followed by a separate login, which stores the session. The payload is moved away
    // here, but email is a copy of its own and stays valid for the login and the result.
    runTask(m_repository->userRepository.signUp(std::move(payload)));
    storeSession(email, password);
    return email;
}

void ClientFixture::openStore() const
{
    m_repository->storeScope.store = ObjectStore::open(appContext().pathOf(QStringLiteral("store")));
}

std::optional<QString> ClientFixture::storedValue(const QString& key) const
{
    return runTask(appContext().prefs->read(key));
}
