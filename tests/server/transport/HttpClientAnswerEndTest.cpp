// Where an answer ends: a body without a length ends with the connection (closed with or without
// a TLS close notice) and is complete at that moment; a body cut
// short of the length it announced is a failure, never a shorter answer.

#include "RawTlsServer.h"
#include "RunTask.h"
#include "core/BuildSettings.h"
#include "server/transport/HttpClient.h"
#include "server/transport/HttpRequestError.h"

#include <QTemporaryDir>
#include <QTest>

using namespace std::chrono_literals;

// Makes the enum usable as a test data column, whose values are kept as Qt metatypes. The macro
// has to stand outside any namespace and before the first use in addColumn() or QFETCH.
Q_DECLARE_METATYPE(RawTlsServer::Ending)

namespace {

// Thirty bytes long; the lengths announced below are derived from it, so it can be changed without
// touching them.
const QByteArray body = R"({"data":{"answer":"complete"}})";

QByteArray answerWithoutLength()
{
    // With neither a Content-Length nor chunked encoding, HTTP lets only the end of the connection
    // mark the end of the body.
    return "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nConnection: close\r\n\r\n" + body;
}

QByteArray answerCutShort()
{
    // Announces 130 bytes for the 30 that are sent. The part that arrives is valid JSON by itself,
    // so parsing alone would not reveal that anything is missing.
    return "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: "
        + QByteArray::number(body.size() + 100) + "\r\n\r\n" + body;
}

// The first length frames the body as Qt reads it, cutting it short.
QByteArray answerWithTwoLengths()
{
    // The second length, 30, is the true one. Read by the first, the body would be just {"d and
    // would look complete, so the contradiction itself has to be detected.
    return "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: 3\r\nContent-Length: "
        + QByteArray::number(body.size()) + "\r\n\r\n" + body;
}

// Long enough never to end a healthy exchange on a loaded machine, so that an exchange that waits
// for more after its end fails by this limit rather than hanging the test.
constexpr HttpTimeLimits waitingLimits { .formPost = 30s, .transferInactivity = 30s };

// Shared by the _data functions, so each of those tests runs once for each way of closing. The
// column name must stay equal to the variable name used with QFETCH.
void addEndings()
{
    QTest::addColumn<RawTlsServer::Ending>("ending");
    QTest::newRow("close notice, then closed") << RawTlsServer::Ending::CloseNotifyAndClose;
    QTest::newRow("closed without notice") << RawTlsServer::Ending::CloseWithoutNotify;
}

BuildSettings settingsFor(const RawTlsServer& server)
{
    // Starts from the settings of the build and replaces just the address and the CA certificate,
    // so that the client accepts the certificate of the local server.
    BuildSettings settings = BuildSettings::fromBuild();
    settings.serverBaseUrl = server.url(QStringLiteral("/mobile/"));
    settings.developmentCaCertificate = server.caCertificatePath();
    return settings;
}

} // namespace

// Each test starts its own server, which sends one fixed sequence of bytes and then closes in the
// given way. The same rules are checked for the three ways of receiving: post() parses the answer,
// fetch() returns the bytes and download() writes them to a file.
class HttpClientAnswerEndTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void postEndsWithTheConnection_data() { addEndings(); }
    void postEndsWithTheConnection();
    void fetchEndsWithTheConnection_data() { addEndings(); }
    void fetchEndsWithTheConnection();
    void downloadEndsWithTheConnection_data() { addEndings(); }
    void downloadEndsWithTheConnection();
    void postCutShortOfItsLengthFails_data() { addEndings(); }
    void postCutShortOfItsLengthFails();
    void downloadCutShortOfItsLengthFailsAndWritesNothing_data() { addEndings(); }
    void downloadCutShortOfItsLengthFailsAndWritesNothing();
    void postWithTwoLengthsFails();
    void downloadWithTwoLengthsFailsAndKeepsTheOlderCopy();
};

void HttpClientAnswerEndTest::postEndsWithTheConnection()
{
    QFETCH(RawTlsServer::Ending, ending);
    const RawTlsServer server(answerWithoutLength(), ending);
    const BuildSettings settings = settingsFor(server);

    // The client is a temporary, which lives until the end of the full expression; runTask()
    // finishes the request within it.
    const HttpAnswer answer
        = runTask(HttpClient(settings, waitingLimits).post(server.url(QStringLiteral("/mobile/login")), {}));

    QCOMPARE(answer.status, 200);
    // The value can be read only if the whole body had arrived when the answer was taken as
    // finished.
    QCOMPARE(answer.data().at("answer").get<std::string>(), std::string("complete"));
}

void HttpClientAnswerEndTest::fetchEndsWithTheConnection()
{
    QFETCH(RawTlsServer::Ending, ending);
    const RawTlsServer server(answerWithoutLength(), ending);
    const BuildSettings settings = settingsFor(server);

    const QByteArray fetched = runTask(
        HttpClient(settings, waitingLimits).fetch(server.url(QStringLiteral("/files/a.pdf")), nullptr, {}));

    // Compared byte for byte, as nothing is parsed on this path.
    QCOMPARE(fetched, body);
}

void HttpClientAnswerEndTest::downloadEndsWithTheConnection()
{
    QFETCH(RawTlsServer::Ending, ending);
    const RawTlsServer server(answerWithoutLength(), ending);
    const BuildSettings settings = settingsFor(server);
    // The folder and what was downloaded into it are deleted when the test function ends.
    QTemporaryDir folder;
    const QString target = folder.filePath(QStringLiteral("a.pdf"));

    runTask(HttpClient(settings, waitingLimits).download(server.url(QStringLiteral("/files/a.pdf")), target));

    QFile file(target);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), body);
}

void HttpClientAnswerEndTest::postCutShortOfItsLengthFails()
{
    QFETCH(RawTlsServer::Ending, ending);
    const RawTlsServer server(answerCutShort(), ending);
    const BuildSettings settings = settingsFor(server);

    // Caught by hand instead of with QVERIFY_THROWS_EXCEPTION, because the contents of the error
    // are checked too.
    try {
        runTask(HttpClient(settings, waitingLimits).post(server.url(QStringLiteral("/mobile/login")), {}));
        QFAIL("an answer shorter than its length must fail");
    } catch (const HttpRequestError& error) {
        // The status line with 200 did arrive, but the error must not offer it as an answer, or a
        // caller could treat a broken connection as a reply from the server.
        QVERIFY2(!error.answer(), "a cut answer is no answer");
        // The number named is the announced length, 130, and not the 30 bytes received. The text
        // is the same for both ways of closing.
        const QString expected
            = QStringLiteral("Request to %1 failed: the answer was cut short: the "
                             "connection closed before the %2 bytes it announced had arrived")
                  .arg(server.url(QStringLiteral("/mobile/login")))
                  .arg(body.size() + 100);
        QCOMPARE(QString::fromUtf8(error.what()), expected);
    }
}

void HttpClientAnswerEndTest::downloadCutShortOfItsLengthFailsAndWritesNothing()
{
    QFETCH(RawTlsServer::Ending, ending);
    const RawTlsServer server(answerCutShort(), ending);
    const BuildSettings settings = settingsFor(server);
    QTemporaryDir folder;
    const QString target = folder.filePath(QStringLiteral("a.pdf"));

    QVERIFY_THROWS_EXCEPTION(HttpRequestError,
        runTask(HttpClient(settings, waitingLimits)
                    .download(server.url(QStringLiteral("/files/a.pdf")), target)));
    // Checks the final name: the bytes that did arrive must not appear there, where they would
    // pass for a complete download.
    QVERIFY2(!QFile::exists(target), "a cut download must leave no file");
}

void HttpClientAnswerEndTest::postWithTwoLengthsFails()
{
    // One way of closing is enough here, as the fault lies in the headers and not in how the
    // connection ends.
    const RawTlsServer server(answerWithTwoLengths(), RawTlsServer::Ending::CloseNotifyAndClose);
    const BuildSettings settings = settingsFor(server);

    try {
        runTask(HttpClient(settings, waitingLimits).post(server.url(QStringLiteral("/mobile/login")), {}));
        QFAIL("an answer with two lengths must fail");
    } catch (const HttpRequestError& error) {
        QVERIFY2(!error.answer(), "an answer without one length is no answer");
        // The message differs from that of a cut answer, so the two causes can be told apart.
        QCOMPARE(QString::fromUtf8(error.what()),
            QStringLiteral("Request to %1 failed: the answer announced different lengths")
                .arg(server.url(QStringLiteral("/mobile/login"))));
    }
}

void HttpClientAnswerEndTest::downloadWithTwoLengthsFailsAndKeepsTheOlderCopy()
{
    const RawTlsServer server(answerWithTwoLengths(), RawTlsServer::Ending::CloseNotifyAndClose);
    const BuildSettings settings = settingsFor(server);
    QTemporaryDir folder;
    const QString target = folder.filePath(QStringLiteral("a.pdf"));
    QFile older(target);
    QVERIFY(older.open(QIODevice::WriteOnly));
    older.write("older copy");
    // Closing flushes the text to disk and releases the file before the download starts; the same
    // object is opened again below for reading.
    older.close();

    QVERIFY_THROWS_EXCEPTION(HttpRequestError,
        runTask(HttpClient(settings, waitingLimits)
                    .download(server.url(QStringLiteral("/files/a.pdf")), target)));
    // A failed download must neither empty nor replace what was there, so the new content may take
    // the target's place only after it has arrived completely.
    QVERIFY(older.open(QIODevice::ReadOnly));
    QCOMPARE(older.readAll(), QByteArray("older copy"));
}

// The client's requests need an event loop but no display, so a QCoreApplication is enough.
QTEST_GUILESS_MAIN(HttpClientAnswerEndTest)
#include "HttpClientAnswerEndTest.moc"
