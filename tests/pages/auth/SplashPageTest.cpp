// The start-up decision of the splash page against the real portal and keyring: where a run
// starts with no session, with a session online and offline, and with a session the portal
// refuses; the catalogue time it takes from the session; and that it never navigates once gone.

#include "ClientFixture.h"
#include "PageTestWindow.h"
#include "PortalProcess.h"
#include "RunTask.h"
#include "core/AppContext.h"
#include "pages/auth/AuthRoutes.h"
#include "platform/SecureStore.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

// Starts the client on its start-up page beside a portal process and judges each run by the route
// left alone on the stack, the portal's count of requests and the stored values. One portal serves
// the test functions in turn while the client fixture is rebuilt for each, so requests are
// compared with a count taken earlier in the same test. The stored session, the host override and
// the faults have to be in place before PageTestWindow is constructed, because its construction
// begins the run. The registration of the json type lets a data column carry a fault.
Q_DECLARE_METATYPE(nlohmann::json)

class SplashPageTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void withoutSessionGoesToSignIn();
    void storedSessionOnlineSignsInAgainThenGoesHome();
    void storedSessionOfflineGoesHomeWithoutTheServer();
    void refusedStoredPasswordGoesToSignInAndKeepsTheSession();
    void portalThatCannotBeAskedGoesHomeWithTheStoredSession_data();
    void portalThatCannotBeAskedGoesHomeWithTheStoredSession();
    void catalogueTimeComesFromTheSession_data();
    void catalogueTimeComesFromTheSession();
    void splashGoneBeforeTheDecisionNavigatesNowhere();

private:
    void write(const QString& key, const QString& value) const;

    PortalProcess m_portal;
    // Declared after the portal, so it is destroyed first and never outlives the process it was
    // built on.
    std::unique_ptr<ClientFixture> m_client;
};

void SplashPageTest::initTestCase()
{
    // A failure here makes Qt Test skip the test functions, which all need the portal.
    QVERIFY2(m_portal.start(), qPrintable(m_portal.errorString()));
}

void SplashPageTest::init()
{
    // The portal outlives a test, so a fault the previous test left is removed before this one's
    // client exists.
    m_portal.clearFaults();
    m_client = std::make_unique<ClientFixture>(m_portal);
}

void SplashPageTest::cleanup()
{
    m_client.reset();
}

void SplashPageTest::write(const QString& key, const QString& value) const
{
    // The write is run to its end before returning, so a window built next starts from the new
    // value.
    runTask(appContext().prefs->write(key, value));
}

void SplashPageTest::withoutSessionGoesToSignIn()
{
    const int signInsBefore = countRequests(m_portal, u"login"_s);
    PageTestWindow window;
    QCOMPARE(window.topName(), u"SplashRoute"_s);

    QVERIFY(window.waitForOnlyPage(CommonRoutes::signIn));
    // The count is read after the sign-in page has come up, so an unchanged number shows that no
    // login was tried on the way.
    QCOMPARE(countRequests(m_portal, u"login"_s), signInsBefore);
}

void SplashPageTest::storedSessionOnlineSignsInAgainThenGoesHome()
{
    m_client->storeSession(m_portal.demoEmail(), m_portal.demoPassword());
    const QString previousToken = m_client->storedValue(u"TOKEN"_s).value_or(QString());
    const int signInsBefore = countRequests(m_portal, u"login"_s);

    PageTestWindow window;

    QVERIFY(window.waitForOnlyPage(CommonRoutes::home));
    QCOMPARE(countRequests(m_portal, u"login"_s), signInsBefore + 1);
    const QString renewedToken = m_client->storedValue(u"TOKEN"_s).value_or(QString());
    // Checked apart from the comparison below: a missing token would read as an empty string and
    // still differ from the old one.
    QVERIFY(!renewedToken.isEmpty());
    QVERIFY(renewedToken != previousToken);
}

void SplashPageTest::storedSessionOfflineGoesHomeWithoutTheServer()
{
    m_client->storeSession(m_portal.demoEmail(), m_portal.demoPassword());
    // A name that fails before any query leaves the machine: the client is offline.
    appContext().settings.reachabilityHost = u"bad..name"_s;
    // Login requests alone enter this count; it proves that no sign-in was tried, not that the
    // portal received nothing.
    const int requestsBefore = countRequests(m_portal, u"login"_s);

    PageTestWindow window;

    QVERIFY(window.waitForOnlyPage(CommonRoutes::home));
    QCOMPARE(countRequests(m_portal, u"login"_s), requestsBefore);
}

void SplashPageTest::refusedStoredPasswordGoesToSignInAndKeepsTheSession()
{
    m_client->storeSession(m_portal.demoEmail(), m_portal.demoPassword());
    // Has to follow storeSession, which stores the demo password that this one replaces.
    write(u"PASSWORD"_s, u"changed elsewhere"_s);
    // Kept as an optional, so that the later comparison can tell a removed token from an empty
    // one.
    const std::optional<QString> token = m_client->storedValue(u"TOKEN"_s);
    const int signInsBefore = countRequests(m_portal, u"login"_s);

    PageTestWindow window;

    QVERIFY(window.waitForOnlyPage(CommonRoutes::signIn));
    QCOMPARE(countRequests(m_portal, u"login"_s), signInsBefore + 1);
    QVERIFY(window.snackBarText().isEmpty());
    // The next start tries again with what is stored.
    QCOMPARE(m_client->storedValue(u"TOKEN"_s), token);
    QCOMPARE(m_client->storedValue(u"PASSWORD"_s), std::optional(u"changed elsewhere"_s));
}

void SplashPageTest::portalThatCannotBeAskedGoesHomeWithTheStoredSession_data()
{
    // A row describes the fault without its endpoint; the test adds that before injecting it.
    QTest::addColumn<nlohmann::json>("fault");
    QTest::newRow("status 500 with a code")
        << nlohmann::json { { "status", 500 }, { "body", { { "error", "error.internal" } } } };
    QTest::newRow("status 503 page") << nlohmann::json { { "status", 503 },
        { "body", "Service Unavailable" } };
    QTest::newRow("connection dropped") << nlohmann::json { { "closeConnection", true } };
    // Something between the client and the portal answered, not the portal.
    QTest::newRow("status 404 page without a code") << nlohmann::json { { "status", 404 },
        { "body", "<html>Not Found</html>" }, { "contentType", "text/html" } };
}

void SplashPageTest::portalThatCannotBeAskedGoesHomeWithTheStoredSession()
{
    QFETCH(nlohmann::json, fault);
    m_client->storeSession(m_portal.demoEmail(), m_portal.demoPassword());
    const std::optional<QString> token = m_client->storedValue(u"TOKEN"_s);
    // QFETCH made a local copy, so adding the endpoint does not change the row.
    fault["endpoint"] = "login";
    m_portal.injectFault(fault);

    PageTestWindow window;

    // The counterpart of the refused password: there a failed login ends at sign-in, here it ends
    // at home with the token unchanged.
    QVERIFY(window.waitForOnlyPage(CommonRoutes::home));
    QCOMPARE(m_client->storedValue(u"TOKEN"_s), token);
}

void SplashPageTest::catalogueTimeComesFromTheSession_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QDateTime>("expected");
    QTest::newRow("milliseconds") << u"2024-03-05 14:07:09.123"_s
                                  << QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9, 123), Qt::LocalTime);
    // Six digits are read and cut to what QDateTime holds: 123456 microseconds become 123
    // milliseconds.
    QTest::newRow("microseconds") << u"2024-03-05 14:07:09.123456"_s
                                  << QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9, 123), Qt::LocalTime);
    QTest::newRow("not a date-time") << u"yesterday"_s << QDateTime();
    // Well formed, yet no date: February 2024 has 29 days.
    QTest::newRow("no such day") << u"2024-02-30 10:00:00.000"_s << QDateTime();
}

void SplashPageTest::catalogueTimeComesFromTheSession()
{
    QFETCH(QString, stored);
    QFETCH(QDateTime, expected);
    m_client->storeSession(m_portal.demoEmail(), m_portal.demoPassword());
    write(u"LAST_DOWNLOAD_ITEM"_s, stored);
    appContext().settings.reachabilityHost = u"bad..name"_s;

    PageTestWindow window;

    // A stored text that is no date-time leaves the time absent and does not stop the start.
    QVERIFY(window.waitForOnlyPage(CommonRoutes::home));
    // An absent time becomes an invalid QDateTime, which equals the invalid one the last two rows
    // expect.
    QCOMPARE(appContext().lastItemsDownload.value_or(QDateTime()), expected);
}

void SplashPageTest::splashGoneBeforeTheDecisionNavigatesNowhere()
{
    m_client->storeSession(m_portal.demoEmail(), m_portal.demoPassword());
    // The delay holds back the answer to the login for 1.5 seconds, so the splash is replaced
    // while its decision is still open.
    m_portal.injectFault({ { "endpoint", "login" }, { "delayMs", 1500 }, { "times", 1 } });
    const int uploadsBefore = countRequests(m_portal, u"uploadNotificationToken"_s);
    PageTestWindow window;
    QCOMPARE(window.topName(), u"SplashRoute"_s);

    window.router().replaceStack(AppRoute(AuthRoutes::signUp));
    // Created after the replacement, so the test's own change of the stack is not recorded.
    QSignalSpy stackChanges(&window.router(), &AppRouter::stackChanged);
    // The automatic sign-in still ends (its last request is the notification token)...
    QTRY_COMPARE_WITH_TIMEOUT(
        countRequests(m_portal, u"uploadNotificationToken"_s), uploadsBefore + 1, 30'000);
    // ...but the splash has gone, so nothing moves.
    QVERIFY(!stackChanges.wait(1000));
    QCOMPARE(window.topName(), u"SignUpRoute"_s);
    QCOMPARE(window.router().depth(), 1);
}

QTEST_MAIN(SplashPageTest)
#include "SplashPageTest.moc"
