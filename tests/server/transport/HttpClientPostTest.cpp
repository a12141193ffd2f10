// Form posts over real HTTPS: the exact bytes sent, how answers are decoded, which statuses and
// failures raise, the TLS trust and the time limit.

#include "HttpsTestServer.h"
#include "RunTask.h"
#include "core/AppContext.h"
#include "server/ErrorManagement.h"
#include "server/transport/HttpClient.h"
#include "server/transport/HttpRequestError.h"
#include "server/transport/HttpTimeoutError.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QTcpServer>
#include <QTest>

using namespace std::chrono_literals;

// Posts forms with the real client to a local HTTPS server and checks both ends of the exchange:
// what the server recorded, and what the caller got back or caught. Qt Test runs init before each
// test function and each data row, so every row has a new server with no recorded requests, and
// counts of 0 or 1 can be exact. Server and client meet through the global settings, which init
// fills from the server; a test that alters them must do so before it builds a client.
class HttpClientPostTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void sendsExactFormBody_data();
    void sendsExactFormBody();
    void refusesStructuredFields();
    void decodesAnswerByContentType_data();
    void decodesAnswerByContentType();
    void passesEverySuccessStatus();
    void raisesWithAnswerOutsideSuccessStatuses_data();
    void raisesWithAnswerOutsideSuccessStatuses();
    void raisesWithoutAnswerWhenNothingListens();
    void refusesServerSignedByUntrustedCa();
    void timesOutAndDropsLateAnswer();

private:
    HttpAnswer postTo(const QString& path, const FormFields& fields = FormFields::object());

    std::unique_ptr<HttpsTestServer> m_server;
};

void HttpClientPostTest::init()
{
    // The new server is built before the old one is destroyed, so the two exist side by side for a
    // moment.
    m_server = std::make_unique<HttpsTestServer>();
    // The settings are global and outlive a test. Replacing them whole undoes what an earlier test
    // changed, such as the CA certificate cleared in refusesServerSignedByUntrustedCa.
    appContext().settings = m_server->clientSettings();
    m_server->script(QStringLiteral("/mobile/echo"), ScriptedAnswer::json(200, R"({"data":{}})"));
}

HttpAnswer HttpClientPostTest::postTo(const QString& path, const FormFields& fields)
{
    // The client is a temporary that lives until the end of this statement, and runTask returns
    // only with the finished answer. An exception of the post comes out here, which the raising
    // tests rely on.
    return runTask(HttpClient(appContext().settings).post(m_server->url(path), fields));
}

void HttpClientPostTest::sendsExactFormBody_data()
{
    // Fields are given as JSON text, so that a row can show a null and the order of its keys.
    QTest::addColumn<QByteArray>("fields");
    QTest::addColumn<QByteArray>("body");

    QTest::newRow("no fields, empty body") << QByteArray("{}") << QByteArray();
    // The space becomes +, the & becomes %26 so that it cannot end the field, the number 5 is
    // written as text, and the null leaves neither a key nor a separator.
    QTest::newRow("absent dropped, number as text, order kept")
        << QByteArray(R"({"data":"x y&z","n":5,"none":null})") << QByteArray("data=x+y%26z&n=5");
    QTest::newRow("only absent values") << QByteArray(R"({"none":null})") << QByteArray();
    QTest::newRow("order of insertion, not of names")
        << QByteArray(R"({"z":"1","a":"2"})") << QByteArray("z=1&a=2");
    QTest::newRow("unreserved characters kept")
        << QByteArray(R"({"a-b.c_d~e":"AZaz09-._~"})") << QByteArray("a-b.c_d~e=AZaz09-._~");
    // Here * is escaped, while the row above keeps ~ as it is. Browsers' form encoding does the
    // opposite with both, so a stock form encoder could fail these rows.
    QTest::newRow("reserved characters upper-case escaped")
        << QByteArray(R"({"q":"*'()!+/:=?@%"})") << QByteArray("q=%2A%27%28%29%21%2B%2F%3A%3D%3F%40%25");
    // Each UTF-8 byte is escaped by itself: à is C3 A0, é is C3 A9 and € is E2 82 AC.
    QTest::newRow("UTF-8 bytes in keys and values")
        << QByteArray(R"({"città":"é€"})") << QByteArray("citt%C3%A0=%C3%A9%E2%82%AC");
    QTest::newRow("control characters") << QByteArray(R"({"t":"a\r\nb\tc"})") << QByteArray("t=a%0D%0Ab%09c");
    // 9007199254740993 is 2^53 + 1, which a double cannot hold. A detour through floating point
    // would send ...992.
    QTest::newRow("booleans and numbers")
        << QByteArray(R"({"t":true,"f":false,"neg":-12,"big":9007199254740993,"x":1.5})")
        << QByteArray("t=true&f=false&neg=-12&big=9007199254740993&x=1.5");
    // A string that contains JSON is still a plain string and is sent escaped;
    // refusesStructuredFields covers a real nested object.
    QTest::newRow("JSON text in a field")
        << QByteArray(R"({"data":"{\"a\":[1,2]}"})") << QByteArray("data=%7B%22a%22%3A%5B1%2C2%5D%7D");
}

void HttpClientPostTest::sendsExactFormBody()
{
    QFETCH(QByteArray, fields);
    QFETCH(QByteArray, body);

    postTo(QStringLiteral("/mobile/echo"), FormFields::parse(fields.toStdString()));

    const QList<RecordedRequest> requests = m_server->requests();
    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests.first().method, QByteArray("POST"));
    QCOMPARE(requests.first().target, QByteArray("/mobile/echo"));
    // The comparison is exact, so a charset parameter after the type would fail it.
    QCOMPARE(requests.first().header("Content-Type"), QByteArray("application/x-www-form-urlencoded"));
    QCOMPARE(requests.first().body, body);
}

void HttpClientPostTest::refusesStructuredFields()
{
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument,
        postTo(QStringLiteral("/mobile/echo"), FormFields::parse(R"({"data":{"a":1}})")));
    // The refusal must come before anything is sent, not after half a form.
    QCOMPARE(m_server->requests().size(), 0);
}

void HttpClientPostTest::decodesAnswerByContentType_data()
{
    QTest::addColumn<QByteArray>("contentType");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("isJson");
    QTest::addColumn<QByteArray>("decoded"); // JSON dump, or the text

    // The dump has to give b before a, as in the body; an object that sorts its keys would give
    // {"a":2,"b":1}.
    QTest::newRow("JSON object") << QByteArray("application/json") << QByteArray(R"({"data":{"b":1,"a":2}})")
                                 << true << QByteArray(R"({"data":{"b":1,"a":2}})");
    QTest::newRow("JSON with charset") << QByteArray("application/json; charset=utf-8")
                                       << QByteArray("[1,\"é\"]") << true << QByteArray("[1,\"é\"]");
    QTest::newRow("JSON suffix type")
        << QByteArray("application/problem+json") << QByteArray("\"x\"") << true << QByteArray("\"x\"");
    // An empty body is not valid JSON, yet it must count as JSON null and not fall back to text
    // like the malformed row below.
    QTest::newRow("empty JSON body is null")
        << QByteArray("application/json") << QByteArray() << true << QByteArray("null");
    QTest::newRow("JSON-looking text stays text")
        << QByteArray("text/plain") << QByteArray(R"({"a":1})") << false << QByteArray(R"({"a":1})");
    QTest::newRow("malformed JSON stays text")
        << QByteArray("application/json") << QByteArray("{\"a\":") << false << QByteArray("{\"a\":");
}

void HttpClientPostTest::decodesAnswerByContentType()
{
    QFETCH(QByteArray, contentType);
    QFETCH(QByteArray, body);
    QFETCH(bool, isJson);
    QFETCH(QByteArray, decoded);
    // json() only supplies a ready answer here; the next line puts the row's own content type in
    // place of its default.
    ScriptedAnswer answer = ScriptedAnswer::json(200, body);
    answer.contentType = contentType;
    m_server->script(QStringLiteral("/mobile/answer"), answer);

    const HttpAnswer received = postTo(QStringLiteral("/mobile/answer"));

    QCOMPARE(received.status, 200);
    QCOMPARE(received.isJson(), isJson);
    // The body holds either JSON or a QString, and std::get throws when asked for the one not
    // held. The isJson check above therefore has to come first.
    if (isJson)
        QCOMPARE(QByteArray::fromStdString(received.json().dump()), decoded);
    else
        QCOMPARE(std::get<QString>(received.body), QString::fromUtf8(decoded));
}

void HttpClientPostTest::passesEverySuccessStatus()
{
    m_server->script(QStringLiteral("/mobile/created"), ScriptedAnswer::json(201, R"({"data":1})"));

    const HttpAnswer answer = postTo(QStringLiteral("/mobile/created"));

    QCOMPARE(answer.status, 201);
    QCOMPARE(answer.data().get<int>(), 1);
}

void HttpClientPostTest::raisesWithAnswerOutsideSuccessStatuses_data()
{
    QTest::addColumn<int>("status");
    // The text errorManagement is expected to return for the caught error; empty means there is
    // nothing to show.
    QTest::addColumn<QString>("shown");

    // The server sends the same error body in every row, so the status alone makes the difference:
    // 400 gives "User not found", 500 gives "Network error" and 503 gives an empty text.
    QTest::newRow("400") << 400 << QStringLiteral("User not found");
    QTest::newRow("401") << 401 << QString();
    QTest::newRow("404") << 404 << QStringLiteral("User not found");
    QTest::newRow("500") << 500 << QStringLiteral("Network error");
    QTest::newRow("503") << 503 << QString();
}

void HttpClientPostTest::raisesWithAnswerOutsideSuccessStatuses()
{
    QFETCH(int, status);
    QFETCH(QString, shown);
    m_server->script(
        QStringLiteral("/mobile/login"), ScriptedAnswer::json(status, R"({"error":"error.user_not_found"})"));

    try {
        postTo(QStringLiteral("/mobile/login"));
        QFAIL("a status outside 200 to 299 must raise");
    } catch (const HttpRequestError& error) {
        QVERIFY2(error.answer().has_value(), "the error must carry the answer");
        QCOMPARE(error.answer()->status, status);
        QCOMPARE(error.answer()->json().at("error").get<std::string>(), std::string("error.user_not_found"));
        // std::current_exception returns the error only while it is being handled, so this call
        // has to stay inside the catch block.
        QCOMPARE(errorManagement(std::current_exception()), shown);
    }
}

void HttpClientPostTest::raisesWithoutAnswerWhenNothingListens()
{
    // Listening makes the system choose a free port. Closing the server again leaves a port number
    // on which a connection is refused.
    QTcpServer probe;
    QVERIFY(probe.listen(QHostAddress::LocalHost));
    const quint16 closedPort = probe.serverPort();
    probe.close();

    try {
        runTask(HttpClient(appContext().settings)
                    .post(QStringLiteral("https://127.0.0.1:%1/mobile/login").arg(closedPort), {}));
        QFAIL("a refused connection must raise");
    } catch (const HttpRequestError& error) {
        QVERIFY2(!error.answer().has_value(), "no answer came, so the error must carry none");
        QCOMPARE(errorManagement(std::current_exception()), QString());
    }
}

void HttpClientPostTest::refusesServerSignedByUntrustedCa()
{
    // This must follow init and precede postTo, which builds its client from these settings.
    appContext().settings.developmentCaCertificate.clear();

    try {
        postTo(QStringLiteral("/mobile/echo"));
        QFAIL("a server whose CA is not trusted must be refused");
    } catch (const HttpRequestError& error) {
        QVERIFY2(!error.answer().has_value(), "a refused TLS handshake has no answer");
    }
    // The handshake fails before any HTTP is sent, so the server has no request to record.
    QCOMPARE(m_server->requests().size(), 0);
}

void HttpClientPostTest::timesOutAndDropsLateAnswer()
{
    m_server->script(
        QStringLiteral("/mobile/slow"), ScriptedAnswer::json(200, R"({"data":{}})").delayedBy(1500ms));
    // The limit of 200 ms is far below the server's delay of 1500 ms, so the time-out comes first
    // even on a slow machine.
    const HttpClient client(appContext().settings, { .formPost = 200ms, .transferInactivity = 200ms });
    QElapsedTimer elapsed;
    elapsed.start();

    QVERIFY_THROWS_EXCEPTION(
        HttpTimeoutError, runTask(client.post(m_server->url(QStringLiteral("/mobile/slow")), {})));
    QVERIFY2(elapsed.elapsed() < 1500, "the time-out must not wait for the answer");

    // The request was not cancelled: the server still answers it, and the client then lets go of
    // the request's network manager.
    QTRY_COMPARE_WITH_TIMEOUT(m_server->finishedExchanges(), 1, 10000);
    // findChildren searches the whole tree under the application object, so a manager there counts
    // until it is deleted. The macro keeps the event loop running while it waits, which a deferred
    // deletion needs.
    QTRY_COMPARE_WITH_TIMEOUT(
        QCoreApplication::instance()->findChildren<QNetworkAccessManager*>().size(), 0, 10000);
}

QTEST_GUILESS_MAIN(HttpClientPostTest)
#include "HttpClientPostTest.moc"
