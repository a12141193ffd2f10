// Answers a portal should never send, from the reference portal's faults and a second HTTPS
// server: values nested beyond reason, floods of posts, redirects to another origin. The client
// stays up, says what went wrong, keeps what it stored and sends nothing to the other server.

#include "FailingAnswers.h"
#include "HttpsTestServer.h"
#include "RunTask.h"
#include "SignedInClient.h"
#include "TestStore.h"
#include "content/NewsProvider.h"
#include "core/AnswerFormatError.h"
#include "server/ErrorManagement.h"
#include "server/api/UserRepository.h"
#include "server/transport/RedirectRefusedError.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

QStringList titlesOf(const std::vector<std::shared_ptr<NewsModel>>& posts)
{
    QStringList titles;
    for (const auto& post : posts)
        titles.append(post->title);
    return titles;
}

} // namespace

class HostileAnswerTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void unreadableNewsKeepTheStoredPosts_data();
    void unreadableNewsKeepTheStoredPosts();
    void tenThousandPostsAreStored();
    void deepSignInAnswerStoresNoSession();
    void deepVersionAnswerFails();
    void redirectElsewhereSendsNothingThere_data();
    void redirectElsewhereSendsNothingThere();

private:
    FetchResult<NewsProvider::NewsList> fetchNews();
    // The client trusting both the portal and the second server, as if one CA had signed both.
    void trustSecondServer();

    SignedInClient m_client;
    std::unique_ptr<TestStore> m_store;
    HttpsTestServer m_elsewhere;
    // A member, so the combined certificate file still exists when the client reads it after
    // trustSecondServer has returned.
    QTemporaryDir m_trustFolder;
};

void HostileAnswerTest::initTestCase()
{
    QVERIFY2(m_client.start(), qPrintable(m_client.errorString()));
}

void HostileAnswerTest::init()
{
    m_store = std::make_unique<TestStore>(m_client.storeScope);
    m_client.prepareTest();
}

// Removes the store before init makes the next one, so two stores never exist side by side.
void HostileAnswerTest::cleanup()
{
    m_store.reset();
}

// A download failure comes back inside the result next to the stored posts. Tests have to ask for
// it with failed() or rethrowFailure().
FetchResult<NewsProvider::NewsList> HostileAnswerTest::fetchNews()
{
    return runTask(NewsProvider(m_client.httpClient, m_client.newsRepository, m_client.newsDatabaseRepository)
                       .getNews());
}

void HostileAnswerTest::trustSecondServer()
{
    QByteArray bundle;
    for (const QString& path : { m_client.portal().caCertificatePath(), m_elsewhere.caCertificatePath() }) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The line break keeps one certificate's end marker and the next one's begin marker on
        // separate lines, even if a file lacks a final newline.
        bundle += file.readAll() + '\n';
    }
    QFile trusted(m_trustFolder.filePath(QStringLiteral("both.pem")));
    QVERIFY(trusted.open(QIODevice::WriteOnly));
    trusted.write(bundle);
    // The path is all the client gets. The written bytes reach the disk at the latest when the
    // file object closes at the end of this function, before the caller sends a request.
    m_client.settings.developmentCaCertificate = trusted.fileName();
}

void HostileAnswerTest::unreadableNewsKeepTheStoredPosts_data()
{
    QTest::addColumn<nlohmann::json>("fault");

    QTest::newRow("a title 30,000 levels deep") << nlohmann::json { { "endpoint", "getNews" },
        { "nestedAt", "/data/0/title" }, { "nestingDepth", 30'000 } };
    // Five containers already enclose this value: the answer object, the data array, the post, its
    // newsItems array and the item. With 124 more the answer is 5 + 124 = 129 levels deep, so the
    // limit concerns the whole answer and not the single value.
    QTest::newRow("an item one level past the limit") << nlohmann::json { { "endpoint", "getNews" },
        { "nestedAt", "/data/0/newsItems/0/itemName" }, { "nestingDepth", 124 } };
    // The next test shows 10,000 posts being accepted, so the refusal starts somewhere above that
    // number.
    QTest::newRow("20,001 posts") << nlohmann::json { { "endpoint", "getNews" }, { "repeatData", 20'001 } };
}

void HostileAnswerTest::unreadableNewsKeepTheStoredPosts()
{
    QFETCH(nlohmann::json, fault);
    // The first download runs without a fault and fills the store. The check that titles exist
    // keeps the later comparisons from passing on two empty lists.
    const auto stored = fetchNews();
    QVERIFY(!stored.failed());
    const QStringList storedTitles = titlesOf(m_client.newsDatabaseRepository.getNews());
    QVERIFY(!storedTitles.isEmpty());
    m_client.portal().injectFault(fault);

    const auto refreshed = fetchNews();

    QVERIFY2(refreshed.failed(), "the answer must be refused");
    // Only the expected error type is caught. Any other exception leaves the test function and
    // fails the test.
    try {
        refreshed.rethrowFailure();
    } catch (const AnswerFormatError&) {
        QCOMPARE(errorManagement(std::current_exception()), QStringLiteral("Network error"));
    }
    // The old posts must be both what the caller receives and what the store still holds.
    QCOMPARE(titlesOf(refreshed.value), storedTitles);
    QCOMPARE(titlesOf(m_client.newsDatabaseRepository.getNews()), storedTitles);
}

void HostileAnswerTest::tenThousandPostsAreStored()
{
    m_client.portal().injectFault({ { "endpoint", "getNews" }, { "repeatData", 10'000 } });

    const auto refreshed = fetchNews();

    QVERIFY(!refreshed.failed());
    QCOMPARE(refreshed.value.size(), std::size_t(10'000));
    // The store is counted separately, since a complete answer alone would not prove that each
    // post was written.
    QCOMPARE(m_client.newsDatabaseRepository.getNews().size(), std::size_t(10'000));
}

void HostileAnswerTest::deepSignInAnswerStoresNoSession()
{
    // The token from before the attempt is the reference: a refused sign-in must neither replace
    // nor clear it.
    const QString token = m_client.sessionRepository.token();
    m_client.portal().injectFault(
        { { "endpoint", "login" }, { "nestedAt", "/data/agent_name" }, { "nestingDepth", 100'000 } });
    UserRepository users(m_client.httpClient, m_client.sessionRepository);

    try {
        runTask(users.login(m_client.portal().demoEmail(), m_client.portal().demoPassword()));
        // Reached only if the sign-in succeeded. QFAIL records the failure and returns without
        // throwing, so the catch below does not see it.
        QFAIL("a sign-in answer nested that deep must be refused");
    } catch (const AnswerFormatError&) {
        QCOMPARE(errorManagement(std::current_exception()), QStringLiteral("Network error"));
    }
    QCOMPARE(m_client.sessionRepository.token(), token);
    // The token is compared again after init() has run, so that a change which shows only once the
    // repository is initialised anew is caught too.
    runTask(m_client.sessionRepository.init());
    QCOMPARE(m_client.sessionRepository.token(), token);
}

void HostileAnswerTest::deepVersionAnswerFails()
{
    // The nesting replaces the data value itself here, not a member within it.
    m_client.portal().injectFault(
        { { "endpoint", "getVersion" }, { "nestedAt", "/data" }, { "nestingDepth", 10'000 } });
    UserRepository users(m_client.httpClient, m_client.sessionRepository);

    QVERIFY_THROWS_EXCEPTION(AnswerFormatError, runTask(users.getVersion()));
}

// Status 307 and 308 both tell a client to repeat the request with the same method and body.
// Following one at sign-in would therefore hand the email and password to the other server.
void HostileAnswerTest::redirectElsewhereSendsNothingThere_data()
{
    QTest::addColumn<QString>("endpoint");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("elsewhere"); // a path on the second server

    QTest::newRow("sign-in, 307 to another host") << "login" << 307 << "/mobile/login";
    QTest::newRow("news, 307 to another host") << "getNews" << 307 << "/mobile/getNews";
    QTest::newRow("news, 308 to another host") << "getNews" << 308 << "/mobile/getNews";
}

void HostileAnswerTest::redirectElsewhereSendsNothingThere()
{
    QFETCH(QString, endpoint);
    QFETCH(int, status);
    QFETCH(QString, elsewhere);
    // Without this trust the connection would already fail at the certificate, and the test would
    // pass without showing that the redirect itself is refused.
    trustSecondServer();
    // The second server is ready with a plausible answer, so a client that did follow the redirect
    // would get a success and be caught by the checks below.
    m_elsewhere.script(elsewhere, ScriptedAnswer::json(200, R"({"data":{"token":"stolen"}})"));
    // Another origin that the same trust accepts: the second server's host name and port.
    const QString target = QStringLiteral("https://localhost:%1%2").arg(m_elsewhere.port()).arg(elsewhere);
    m_client.portal().injectFault({ { "endpoint", endpoint.toStdString() }, { "status", status },
        { "location", target.toStdString() } });
    const QString token = m_client.sessionRepository.token();
    UserRepository users(m_client.httpClient, m_client.sessionRepository);

    try {
        // The sign-in throws by itself, while the news failure travels in the result and has to be
        // rethrown to reach the same catch.
        if (endpoint == QLatin1String("login"))
            runTask(users.login(m_client.portal().demoEmail(), m_client.portal().demoPassword()));
        else
            fetchNews().rethrowFailure();
        QFAIL("a redirect to another origin must fail");
    } catch (const RedirectRefusedError&) {
        const QString shown = errorManagement(std::current_exception());
        QVERIFY2(shown.contains(QStringLiteral("https://localhost:%1").arg(m_elsewhere.port())),
            qPrintable(shown));
        QVERIFY2(!shown.contains(elsewhere), "the message names the origin only");
    }
    // Counting requests at the second server is the real proof: an error on the client's side
    // could also be raised after something had been sent.
    QCOMPARE(m_elsewhere.requests().size(), 0);
    QCOMPARE(m_client.sessionRepository.token(), token);
}

QTEST_GUILESS_MAIN(HostileAnswerTest)
#include "HostileAnswerTest.moc"
