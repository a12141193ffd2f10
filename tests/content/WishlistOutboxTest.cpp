// The outbox against the reference portal and the real store: a wishlist finalised while the
// portal is down leaves by itself once the portal is back, within the (shortened) retry; runs
// never overlap; another account's wishlists never leave; "Send now" sends at once; a failed send
// keeps every flag; a client with nothing waiting sets no timer and sends nothing.

#include "content/WishlistOutbox.h"

#include "ClientFixture.h"
#include "PortalProcess.h"
#include "RunTask.h"
#include "StoredWishlists.h"
#include "content/WishlistBook.h"
#include "core/AppContext.h"
#include "repository/Repository.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Waits this short let several retries happen within a test. The longest one also serves as the
// bound that the growing interval must not pass.
constexpr auto shortRetry = OutboxRetry { .firstRetry = std::chrono::milliseconds(100),
    .longestRetry = std::chrono::milliseconds(400) };
// An upper limit for slow machines, not a fixed delay: the waits that use it end as soon as their
// condition holds.
constexpr int patienceMs = 20'000;

// Returns a port on which nothing listens. Port 0 lets the system choose a free one, and the
// server closes it when it goes out of scope, so later connections find no listener.
int closedPort()
{
    QTcpServer server;
    server.listen(QHostAddress::LocalHost, 0);
    return server.serverPort();
}

// Keeps one entry per upload, so a wishlist sent twice appears twice and fails a comparison with a
// list of one.
QStringList uploadedUuids(const PortalProcess& portal)
{
    QStringList uuids;
    for (const auto& upload : portal.uploadedWishlists())
        uuids.append(QString::fromStdString(upload["uuid"].get<std::string>()));
    return uuids;
}

} // namespace

// One portal process serves all the tests, while each test gets a client of its own. What the
// portal remembers therefore has to be cleared between tests, or compared as a difference.
class WishlistOutboxTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void waitingWishlistLeavesOnceThePortalIsBack();
    void runsNeverOverlap();
    void anotherAccountsWishlistsStay();
    void sendNowSendsAtOnce();
    void failedSendKeepsTheFlags_data();
    void failedSendKeepsTheFlags();
    void idleClientSetsNoTimer();

private:
    // A finalised wishlist of the signed-in account, stored and held by the book.
    std::shared_ptr<WishlistModel> finalised(const QString& name);
    bool storedSynced(const WishlistModel& wishlist) const
    {
        // Asks the store and not the object in memory. Tests check both, because the two flags
        // could drift apart if one were set without the other.
        return StoredWishlists::isSynced(m_client->repository().storeScope, wishlist);
    }

    // Declared before the client, which is built with it, so the portal is destroyed last.
    PortalProcess m_portal;
    std::unique_ptr<ClientFixture> m_client;
};

void WishlistOutboxTest::initTestCase()
{
    QVERIFY2(m_portal.start(), qPrintable(m_portal.errorString()));
}

void WishlistOutboxTest::init()
{
    // A fault or an upload left by the test before would otherwise change the result of this one.
    m_portal.clearFaults();
    m_portal.clearUploads();
    m_client = std::make_unique<ClientFixture>(m_portal, shortRetry);
    // The session is stored once the store is open, and both are in place before a test fills the
    // book or closes a wishlist.
    m_client->openStore();
    m_client->storeSession(m_portal.demoEmail(), m_portal.demoPassword());
    StoredWishlists::createFolders();
}

void WishlistOutboxTest::cleanup()
{
    m_client.reset();
}

// Stores an open wishlist, fills the book and closes it there. The object returned is the book's
// own and not the one first stored, because the tests watch the flag that the outbox changes on
// it.
std::shared_ptr<WishlistModel> WishlistOutboxTest::finalised(const QString& name)
{
    auto wishlist = StoredWishlists::wishlist(m_client->repository().storeScope, name, false);
    m_client->book().fill();
    // at() checks its range, so a negative index, turned into a very large size by the cast,
    // throws here instead of reading past the end.
    const auto held
        = m_client->book().wishlists().at(static_cast<std::size_t>(m_client->book().indexOf(*wishlist)));
    m_client->book().close(held);
    return held;
}

// Nothing in this test asks for a send: both the failing runs and the one that succeeds have to
// come from the outbox itself.
void WishlistOutboxTest::waitingWishlistLeavesOnceThePortalIsBack()
{
    WishlistOutbox& outbox = m_client->outbox();
    QSignalSpy failures(&outbox, &WishlistOutbox::failedInBackground);
    QSignalSpy runs(&outbox, &WishlistOutbox::sendingChanged);
    // The portal is down: its address answers nothing (the name check still finds a network).
    appContext().settings.serverBaseUrl = u"https://127.0.0.1:%1/mobile/"_s.arg(closedPort());
    // Finalised after the address was changed, so the very first attempt already meets the closed
    // port.
    const auto wishlist = finalised(u"On the train"_s);

    QVERIFY2(outbox.isRetrySet(), "a finalised wishlist sets a retry");
    // Several runs fail while the portal is down: the failure is told once, the flags stay.
    QTRY_VERIFY_WITH_TIMEOUT(runs.count() >= 6, patienceMs);
    // The user is told once per outage and not once per retry, although at least three runs have
    // failed by now: the signal comes at the start and at the end of a run, so six signals make
    // three runs.
    QCOMPARE(failures.count(), 1);
    QVERIFY(!wishlist->synced);
    QVERIFY(!storedSynced(*wishlist));
    QVERIFY2(outbox.retryInterval() <= shortRetry.longestRetry, "the back-off stops at its longest wait");

    // The portal is back.
    appContext().settings = m_portal.clientSettings();

    // The settings were changed without telling the outbox, so the wishlist can leave only if a
    // later retry reads the current address.
    QTRY_VERIFY_WITH_TIMEOUT(storedSynced(*wishlist), patienceMs);
    QCOMPARE(uploadedUuids(m_portal), QStringList { wishlist->uuid });
    QVERIFY(wishlist->synced);
    // The stored flag can be set a little before the run is over, so the end of the run is awaited
    // before the timer is checked.
    QTRY_VERIFY(!outbox.isSending());
    QVERIFY2(!outbox.isRetrySet(), "nothing waits: no retry");
    QCOMPARE(m_client->book().waitingCount(), 0);
}

void WishlistOutboxTest::runsNeverOverlap()
{
    WishlistOutbox& outbox = m_client->outbox();
    constexpr int delayMs = 700;
    // The delay keeps a run open long enough for the second request and the 100 ms retry to arrive
    // while it is still going.
    m_portal.injectFault({ { "endpoint", "upload/wishlist" }, { "delayMs", delayMs } });
    const auto wishlist = finalised(u"Slow portal"_s);
    int sendingNow = 0;
    int mostAtOnce = 0;
    connect(&outbox, &WishlistOutbox::sendingChanged, this, [&] {
        // Adds one when a run starts and takes one away when it ends, so the highest value seen
        // would be 2 if a second run started before the first had ended.
        sendingNow += outbox.isSending() ? 1 : -1;
        mostAtOnce = std::max(mostAtOnce, sendingNow);
    });
    // The portal counts across tests, so the number of requests is taken as a difference.
    const int requestsBefore = countRequests(m_portal, u"upload/wishlist"_s);
    QElapsedTimer elapsed;
    elapsed.start();

    // Two sends asked for at once, and the short retry firing meanwhile.
    std::optional<WishlistOutbox::Outcome> first;
    std::optional<WishlistOutbox::Outcome> second;
    // Takes what it needs as parameters and captures nothing. Parameters live in the coroutine's
    // own frame, while captures would belong to the lambda object.
    auto collect = [](WishlistOutbox& from, std::optional<WishlistOutbox::Outcome>& into) -> QCoro::Task<> {
        into = co_await from.sendNow();
    };
    // Both tasks are kept in variables until the wait below is over, and neither send is awaited
    // before the other is asked for.
    auto firstTask = collect(outbox, first);
    auto secondTask = collect(outbox, second);
    QTRY_VERIFY_WITH_TIMEOUT(first && second, patienceMs);

    QCOMPARE(*first, WishlistOutbox::Outcome::Sent);
    QCOMPARE(*second, WishlistOutbox::Outcome::Sent);
    QCOMPARE(mostAtOnce, 1);
    // One after the other, two delayed runs take at least 2 × 700 = 1400 ms. Side by side they
    // could finish in about 700 ms.
    QVERIFY2(elapsed.elapsed() >= 2 * delayMs, "the second run waited for the first");
    // One request for each send asked for; the retry that falls due meanwhile must not add a
    // third.
    QCOMPARE(countRequests(m_portal, u"upload/wishlist"_s) - requestsBefore, 2);
    QVERIFY(storedSynced(*wishlist));
}

// Leaves a finalised wishlist of the demo account in the store and signs in another account. The
// outbox must neither count that wishlist as waiting nor send it under the new account.
void WishlistOutboxTest::anotherAccountsWishlistsStay()
{
    const auto demos = finalised(u"Demo's order"_s);
    QTRY_VERIFY_WITH_TIMEOUT(storedSynced(*demos), patienceMs);
    // Forgets the first upload, so that the empty list expected at the end covers just what
    // happens from here on.
    m_portal.clearUploads();
    // Offline, a second finalised wishlist of the demo account waits for its account.
    appContext().settings.reachabilityHost.clear();
    const auto waiting = finalised(u"Demo's second order"_s);
    QTRY_VERIFY(!m_client->outbox().isSending());
    // The network is back before the account changes, so being offline cannot be the reason why
    // the wishlist stays.
    appContext().settings = m_portal.clientSettings();

    // Sign-out stops the outbox: no timer is left for the next account.
    m_client->book().clear();
    QVERIFY(!m_client->outbox().isActive());
    QVERIFY(!m_client->outbox().isRetrySet());
    m_client->signInNewAccount(u"Second-Account-1"_s);
    m_client->book().fill();

    QVERIFY(m_client->outbox().isActive());
    QCOMPARE(m_client->book().waitingCount(), 0);
    // With nothing of its own to send, a run still ends as Sent, so the list of uploads has to be
    // checked separately.
    QCOMPARE(runTask(m_client->outbox().sendNow()), WishlistOutbox::Outcome::Sent);
    QCOMPARE(uploadedUuids(m_portal), QStringList());
    QVERIFY(!m_client->outbox().isRetrySet());
}

void WishlistOutboxTest::sendNowSendsAtOnce()
{
    // A retry far away, so that only "Send now" can send within the test.
    m_client.reset();
    // Built without a retry argument, so the default waits apply. The check below expects at least
    // 30 seconds, far longer than this test takes.
    m_client = std::make_unique<ClientFixture>(m_portal);
    m_client->openStore();
    m_client->storeSession(m_portal.demoEmail(), m_portal.demoPassword());
    appContext().settings.reachabilityHost.clear();
    const auto wishlist = finalised(u"Kept"_s);
    QTRY_VERIFY(!m_client->outbox().isSending());
    // Being offline is an outcome and not an exception: the wishlist is kept and a retry is set. A
    // refusal by the portal throws instead, as failedSendKeepsTheFlags shows.
    QCOMPARE(runTask(m_client->outbox().sendNow()), WishlistOutbox::Outcome::Kept);
    QVERIFY(m_client->outbox().isRetrySet());
    QVERIFY(m_client->outbox().retryInterval() >= std::chrono::seconds(30));

    appContext().settings = m_portal.clientSettings();
    QCOMPARE(runTask(m_client->outbox().sendNow()), WishlistOutbox::Outcome::Sent);
    QVERIFY(storedSynced(*wishlist));
    QCOMPARE(uploadedUuids(m_portal), QStringList { wishlist->uuid });
    // A successful send by hand also has to remove the retry set by the failed one, or the timer
    // would fire with nothing to send.
    QVERIFY(!m_client->outbox().isRetrySet());
}

void WishlistOutboxTest::failedSendKeepsTheFlags_data()
{
    QTest::addColumn<QString>("endpoint");
    QTest::addColumn<int>("status");
    // Tells whether the wishlist itself got through. It is true when the fault hits the photo
    // step, which comes after the wishlist has been accepted.
    QTest::addColumn<bool>("wishlistSynced");

    QTest::newRow("wishlists refused") << u"upload/wishlist"_s << 500 << false;
    QTest::newRow("wishlists refused with a code") << u"upload/wishlist"_s << 404 << false;
    // The wishlist was taken; its photo was not and waits, with its file.
    QTest::newRow("photo archive refused") << u"upload-imagesWishlist"_s << 500 << true;
}

void WishlistOutboxTest::failedSendKeepsTheFlags()
{
    QFETCH(QString, endpoint);
    QFETCH(int, status);
    QFETCH(bool, wishlistSynced);
    // Offline while it is made, so that the send below is the first.
    appContext().settings.reachabilityHost.clear();
    auto stored = StoredWishlists::wishlist(m_client->repository().storeScope, u"With a photo"_s, false);
    // The row with its one unsent photo is added before the book is filled, so that the book sees
    // the photo as part of the wishlist.
    const QString photo
        = StoredWishlists::addCustomRow(m_client->repository().storeScope, stored, { false }).constFirst();
    m_client->book().fill();
    const auto wishlist
        = m_client->book().wishlists().at(static_cast<std::size_t>(m_client->book().indexOf(*stored)));
    m_client->book().close(wishlist);
    QTRY_VERIFY(!m_client->outbox().isSending());
    appContext().settings = m_portal.clientSettings();
    // Set while no run is going on, so the fault meets the send below and not an earlier attempt.
    m_portal.injectFault({ { "endpoint", endpoint.toStdString() }, { "status", status },
        { "body", { { "error", "error.wishlist_not_found" } } } });

    QVERIFY_THROWS_EXCEPTION(std::exception, runTask(m_client->outbox().sendNow()));

    QCOMPARE(storedSynced(*wishlist), wishlistSynced);
    // The object and the store must agree, whether the wishlist was taken or not.
    QCOMPARE(wishlist->synced, wishlistSynced);
    QVERIFY(!StoredWishlists::isPhotoSynced(m_client->repository().storeScope, photo));
    QVERIFY2(QFile::exists(StoredWishlists::photoPath(photo)), "the photo's file stays");
    // Holds even in the case where the wishlist is already marked as sent, because a photo that
    // has not been sent keeps it waiting.
    QVERIFY(m_client->book().isWaiting(*wishlist));
    QVERIFY2(m_client->outbox().isRetrySet(), "what waits is tried again");
}

// Covers the two kinds of wishlist that need no sending: a draft that is still open, and one
// already finalised and sent. The outbox is active with both in the store, yet has no reason to
// wake up.
void WishlistOutboxTest::idleClientSetsNoTimer()
{
    WishlistOutbox& outbox = m_client->outbox();
    QSignalSpy runs(&outbox, &WishlistOutbox::sendingChanged);
    const int requestsBefore = countRequests(m_portal, u"upload/wishlist"_s);
    StoredWishlists::wishlist(m_client->repository().storeScope, u"Open draft"_s, false);
    StoredWishlists::wishlist(m_client->repository().storeScope, u"Sent before"_s, true, true);
    m_client->book().fill();

    QVERIFY(outbox.isActive());
    QCOMPARE(m_client->book().waitingCount(), 0);
    QVERIFY(!outbox.isRetrySet());
    // Gives a run that was queued by fill() the chance to start. Without this, the zero counts
    // below could simply mean that it had not begun yet.
    QCoreApplication::processEvents();
    QCOMPARE(runs.count(), 0);
    QCOMPARE(countRequests(m_portal, u"upload/wishlist"_s) - requestsBefore, 0);
}

QTEST_MAIN(WishlistOutboxTest)
#include "WishlistOutboxTest.moc"
