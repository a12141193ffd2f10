// The loopback media relay against a real HTTPS server on 127.0.0.1: whole and partial answers
// with their headers, what a request without a key of the relay gets (and that nothing is
// fetched for it), malformed requests, servers that cannot be reached or trusted, a player that
// leaves in the middle of a video, and the addresses the relay hands out and refuses.

#include "server/transport/MediaRelay.h"

#include "HttpsTestServer.h"
#include "MessageCapture.h"
#include "core/AppContext.h"
#include "core/ServerAddress.h"

#include <QFile>
#include <QHostAddress>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

using namespace std::chrono_literals;
using namespace Qt::StringLiterals;

namespace {

// Plays a media player against the relay over a plain socket, with a real HTTPS server behind it,
// and compares what the player received with what the server was asked. A test gets a loopback
// address from the relay, writes a raw request to it and parses the answer, so malformed requests
// can be sent as well. Before each row, init builds a new server, video file and relay, in that
// order, because the relay takes its settings from that server. The relay's closing of the
// connection marks the end of an answer.
constexpr qsizetype kVideoBytes = 700 * 1024;
const QString kVideoPath = u"/files/media/clip.mp4"_s;

// Every byte value, repeated: a body in which any shifted or dropped byte shows.
QByteArray binaryContent(qsizetype size)
{
    // Left uninitialised because the loop fills every byte.
    QByteArray bytes(size, Qt::Uninitialized);
    // The term i / 256 makes neighbouring blocks differ: byte 44 is 52, while byte 300, the same
    // place in the next block, is 53. A range that starts 256 bytes off would therefore be
    // noticed.
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = static_cast<char>((i * 7 + i / 256) % 256);
    return bytes;
}

// An answer as the player's socket received it.
struct RawAnswer
{
    // Stays 0 when no complete answer came. No row expects 0, so a lost connection fails the first
    // status check.
    int status = 0;
    // A list keeps the order of the headers and any repeated ones, which a map would merge.
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;

    QByteArray header(const QByteArray& name) const
    {
        for (const auto& [headerName, value] : headers) {
            // HTTP header names ignore case, so the tests do not depend on how the relay spells
            // them. The first match wins.
            if (headerName.compare(name, Qt::CaseInsensitive) == 0)
                return value;
        }
        return {};
    }
    bool hasHeader(const QByteArray& name) const
    {
        return std::any_of(headers.cbegin(), headers.cend(),
            [&name](const auto& header) { return header.first.compare(name, Qt::CaseInsensitive) == 0; });
    }
};

RawAnswer parseAnswer(const QByteArray& received)
{
    RawAnswer answer;
    // The head ends at the first empty line. Without one the answer was cut short, and the default
    // with status 0 is returned.
    const qsizetype headEnd = received.indexOf("\r\n\r\n");
    if (headEnd < 0)
        return answer;
    // Splitting at the line feed leaves a carriage return on each line, which trimmed() removes
    // below.
    const QList<QByteArray> lines = received.first(headEnd).split('\n');
    // "HTTP/1.1 206 Partial Content" splits into parts of which number 1 is "206". value() gives
    // an empty part when the line is too short, and the status then becomes 0.
    const QList<QByteArray> statusLine = lines.value(0).trimmed().split(' ');
    answer.status = statusLine.value(1).toInt();
    for (qsizetype i = 1; i < lines.size(); ++i) {
        // Only the first colon separates name and value, so a value with colons of its own, such
        // as a time, stays whole. Every line after the status line must have one.
        const qsizetype colon = lines[i].indexOf(':');
        answer.headers.append({ lines[i].first(colon).trimmed(), lines[i].sliced(colon + 1).trimmed() });
    }
    answer.body = received.sliced(headEnd + 4);
    return answer;
}

// Sends `request` to the relay as the player would and reads until the relay closes.
RawAnswer exchange(const QUrl& relay, const QByteArray& request)
{
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, static_cast<quint16>(relay.port()));
    QByteArray received;
    // qWaitFor keeps this thread's event loop running, so relay and server can work in the
    // meantime. The && makes sure that nothing is written before the connection stands.
    const bool sent
        = QTest::qWaitFor([&] { return socket.state() == QAbstractSocket::ConnectedState; }, 10'000)
        && socket.write(request) == request.size();
    if (!sent)
        return {};
    const bool closed = QTest::qWaitFor(
        [&] {
            // Reads on every turn, before looking at the state, so that a long body is collected
            // as it arrives. The last readAll after the wait picks up bytes that came together
            // with the closing.
            received += socket.readAll();
            return socket.state() == QAbstractSocket::UnconnectedState;
        },
        30'000);
    // The relay closes every connection after its answer; one left open is a fault of its own.
    return closed ? parseAnswer(received + socket.readAll()) : RawAnswer();
}

QByteArray requestHead(const QByteArray& method, const QUrl& relay, const QByteArray& extraHeaders = {})
{
    // Without scheme and authority only the path is left, such as /<key>/clip.mp4, the form a
    // request line needs. Each extra header must bring its own line end, because the final one
    // here makes the empty line that ends the head.
    return method + ' ' + relay.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority)
        + " HTTP/1.1\r\nHost: " + relay.host().toLatin1() + "\r\n" + extraHeaders + "\r\n";
}

QByteArray keyOf(const QUrl& relay)
{
    // The path starts with a slash, so section 0 is empty, section 1 is the key and section 2 is
    // the file name.
    return relay.path().section(u'/', 1, 1).toLatin1();
}

} // namespace

class MediaRelayTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void relaysTheServersAnswer_data();
    void relaysTheServersAnswer();
    void requestWithoutAKeyOfTheRelayFetchesNothing_data();
    void requestWithoutAKeyOfTheRelayFetchesNothing();
    void malformedRequestsAreRefused_data();
    void malformedRequestsAreRefused();
    void unreachableOrUntrustedServerGives502_data();
    void unreachableOrUntrustedServerGives502();
    void playerLeavingMidVideoStopsTheDownload();
    void relayAddressesAreLoopbackWithAKeyEach();
    void onlyHttpsAddressesWithAHostAreRelayed_data();
    void onlyHttpsAddressesWithAHostAreRelayed();

private:
    // Members are destroyed in reverse order, so the relay goes before the folder and the server
    // it fetches from.
    std::unique_ptr<HttpsTestServer> m_server;
    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<MediaRelay> m_relay;
    QByteArray m_video;
};

void MediaRelayTest::init()
{
    m_server = std::make_unique<HttpsTestServer>();
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_folder->isValid());
    appContext().settings = m_server->clientSettings();
    m_video = binaryContent(kVideoBytes);
    QFile file(m_folder->filePath(u"clip.mp4"_s));
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(m_video) == m_video.size());
    // Closing writes out what is still buffered, so the server finds the complete file.
    file.close();
    m_server->serveFile(kVideoPath, file.fileName(), "video/mp4");
    // Comes last because it needs the settings taken from this server; with older ones the relay
    // would not trust its certificate.
    m_relay = std::make_unique<MediaRelay>(appContext().settings);
}

void MediaRelayTest::relaysTheServersAnswer_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("method");
    QTest::addColumn<QByteArray>("range");
    QTest::addColumn<int>("status");
    QTest::addColumn<qsizetype>("from");
    // The number of body bytes expected, counted from the offset in the column before; -1 marks an
    // error answer whose headers and body are not compared.
    QTest::addColumn<qsizetype>("length");
    QTest::addColumn<QByteArray>("contentRange");

    // The last position is one less than the size because ranges include both ends: bytes
    // 0-716799/716800.
    const QByteArray whole
        = "bytes 0-" + QByteArray::number(kVideoBytes - 1) + '/' + QByteArray::number(kVideoBytes);
    QTest::newRow("whole video") << kVideoPath << QByteArray("GET") << QByteArray() << 200 << qsizetype(0)
                                 << kVideoBytes << QByteArray();
    // Both ends are included, so 1000 to 70999 is 70000 bytes and not 69999.
    QTest::newRow("closed range") << kVideoPath << QByteArray("GET") << QByteArray("bytes=1000-70999") << 206
                                  << qsizetype(1000) << qsizetype(70000)
                                  << QByteArray("bytes 1000-70999/") + QByteArray::number(kVideoBytes);
    // From 500000 to the end of 716800 bytes leaves 216800.
    QTest::newRow("open range from the middle")
        << kVideoPath << QByteArray("GET") << QByteArray("bytes=500000-") << 206 << qsizetype(500000)
        << kVideoBytes - 500000
        << "bytes 500000-" + QByteArray::number(kVideoBytes - 1) + '/' + QByteArray::number(kVideoBytes);
    // The range covers the whole file, but the answer must still be 206 with a Content-Range,
    // because a range was asked for.
    QTest::newRow("from the start, as players ask first")
        << kVideoPath << QByteArray("GET") << QByteArray("bytes=0-") << 206 << qsizetype(0) << kVideoBytes
        << whole;
    // The body has length 0, while Content-Length still has to give the size of the whole video,
    // as checked separately below.
    QTest::newRow("head only") << kVideoPath << QByteArray("HEAD") << QByteArray() << 200 << qsizetype(0)
                               << qsizetype(0) << QByteArray();
    QTest::newRow("missing file") << u"/files/media/missing.mp4"_s << QByteArray("GET") << QByteArray() << 404
                                  << qsizetype(-1) << qsizetype(-1) << QByteArray();
}

void MediaRelayTest::relaysTheServersAnswer()
{
    QFETCH(QString, path);
    QFETCH(QByteArray, method);
    QFETCH(QByteArray, range);
    QFETCH(int, status);
    QFETCH(qsizetype, from);
    QFETCH(qsizetype, length);
    QFETCH(QByteArray, contentRange);
    const QUrl relay = m_relay->relayAddress(QUrl(m_server->url(path)));

    // A row without a range sends no Range header at all, and the check below makes sure the relay
    // does not add one upstream.
    const RawAnswer answer = exchange(
        relay, requestHead(method, relay, range.isEmpty() ? QByteArray() : "Range: " + range + "\r\n"));

    QCOMPARE(answer.status, status);
    // One request of the player makes exactly one request to the server, without a first one to
    // learn the size.
    QCOMPARE(m_server->requests().size(), 1);
    const RecordedRequest upstream = m_server->requests().constFirst();
    QCOMPARE(upstream.method, method);
    QCOMPARE(upstream.target, path.toLatin1());
    QCOMPARE(upstream.header("Range"), range);
    // exchange waits for the closing to know that the answer is complete, and this header
    // announces it to the player.
    QCOMPARE(answer.header("Connection"), QByteArray("close"));
    if (length < 0)
        return; // an error answer passes as the server gave it
    QCOMPARE(answer.header("Content-Type"), QByteArray("video/mp4"));
    QCOMPARE(answer.header("Content-Range"), contentRange);
    QCOMPARE(answer.header("Accept-Ranges"), QByteArray("bytes"));
    if (method == "HEAD") {
        QCOMPARE(answer.header("Content-Length"), QByteArray::number(kVideoBytes));
        QVERIFY(answer.body.isEmpty());
        return;
    }
    QCOMPARE(answer.header("Content-Length"), QByteArray::number(length));
    QCOMPARE(answer.body.size(), length);
    QVERIFY2(answer.body == m_video.sliced(from, length), "the relayed bytes are the file's bytes");
}

void MediaRelayTest::requestWithoutAKeyOfTheRelayFetchesNothing_data()
{
    QTest::addColumn<QByteArray>("target");

    // This relay lives only for this statement, but its address stays behind. It has the right
    // form with a key that the relay under test never gave out.
    const QUrl elsewhere
        = MediaRelay(appContext().settings).relayAddress(QUrl(u"https://example.com/files/media/clip.mp4"_s));
    QTest::newRow("made-up key") << QByteArray("/00000000000000000000000000000000/clip.mp4");
    QTest::newRow("no key") << QByteArray("/clip.mp4");
    QTest::newRow("root") << QByteArray("/");
    // The table is filled before init runs for the row, so the row's relay and its key do not
    // exist yet. The test puts the key in place of {key}, and its upper-case form in place of
    // {KEY}.
    QTest::newRow("key without a name") << QByteArray("/{key}");
    QTest::newRow("key in upper case") << QByteArray("/{KEY}/clip.mp4");
    QTest::newRow("another relay's key") << elsewhere.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority);
}

void MediaRelayTest::requestWithoutAKeyOfTheRelayFetchesNothing()
{
    QFETCH(QByteArray, target);
    const QUrl relay = m_relay->relayAddress(QUrl(m_server->url(kVideoPath)));
    // The replacement respects case, so the two placeholders do not get in each other's way.
    target.replace("{key}", keyOf(relay)).replace("{KEY}", keyOf(relay).toUpper());

    const RawAnswer answer = exchange(relay, "GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");

    // All rows get the same empty 404, so the answer does not tell whether the key or the rest of
    // the path was wrong.
    QCOMPARE(answer.status, 404);
    QVERIFY(answer.body.isEmpty());
    QCOMPARE(m_server->requests().size(), 0);
}

void MediaRelayTest::malformedRequestsAreRefused_data()
{
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<int>("status");

    QTest::newRow("not HTTP") << QByteArray("hello\r\n\r\n") << 400;
    QTest::newRow("no version") << QByteArray("GET /{key}/clip.mp4\r\n\r\n") << 400;
    QTest::newRow("unknown version") << QByteArray("GET /{key}/clip.mp4 HTTP/7.0\r\n\r\n") << 400;
    // The target holds a valid key, but a full address in the request line is refused: the relay
    // accepts only a path there.
    QTest::newRow("absolute target") << QByteArray("GET http://127.0.0.1/{key}/clip.mp4 HTTP/1.1\r\n\r\n")
                                     << 400;
    QTest::newRow("header without colon")
        << QByteArray("GET /{key}/clip.mp4 HTTP/1.1\r\nRange bytes=0-\r\n\r\n") << 400;
    // The name is spelled correctly; the space between it and the colon alone makes the request
    // malformed.
    QTest::newRow("space before colon")
        << QByteArray("GET /{key}/clip.mp4 HTTP/1.1\r\nRange : bytes=0-\r\n\r\n") << 400;
    // The line that starts with a space would continue the header above it in old HTTP. Here it
    // must give 400 instead of being joined or skipped.
    QTest::newRow("folded header") << QByteArray(
        "GET /{key}/clip.mp4 HTTP/1.1\r\nRange: bytes=0-\r\n 100\r\n\r\n")
                                   << 400;
    // The filler alone is 17408 bytes, so the relay's limit for a head has to lie below that. The
    // status is 431 and not 400, since the lines themselves are well formed.
    QTest::newRow("head too long") << "GET /{key}/clip.mp4 HTTP/1.1\r\nX-Filler: "
            + QByteArray(17 * 1024, 'a')
            + "\r\n\r\n" << 431;
    // Well formed and with a valid key, so the method alone is what the relay objects to.
    QTest::newRow("another method") << QByteArray("DELETE /{key}/clip.mp4 HTTP/1.1\r\n\r\n") << 405;
}

void MediaRelayTest::malformedRequestsAreRefused()
{
    QFETCH(QByteArray, request);
    QFETCH(int, status);
    const QUrl relay = m_relay->relayAddress(QUrl(m_server->url(kVideoPath)));

    const RawAnswer answer = exchange(relay, request.replace("{key}", keyOf(relay)));

    QCOMPARE(answer.status, status);
    // The stated length of 0 tells the player that no body follows the refusal.
    QCOMPARE(answer.header("Content-Length"), QByteArray("0"));
    QCOMPARE(m_server->requests().size(), 0);
}

void MediaRelayTest::unreachableOrUntrustedServerGives502_data()
{
    QTest::addColumn<bool>("untrusted");

    QTest::newRow("certificate of an unknown authority") << true;
    QTest::newRow("connection refused") << false;
}

void MediaRelayTest::unreachableOrUntrustedServerGives502()
{
    QFETCH(bool, untrusted);
    HttpsTestServer stranger; // its CA is not the one the client trusts
    stranger.serveFile(kVideoPath, m_folder->filePath(u"clip.mp4"_s), "video/mp4");
    // The query holds a token so that the loop at the end can look for it in the log.
    QString address = stranger.url(kVideoPath + u"?token=s3cret-token"_s);
    // The listening server closes at the end of this block, which leaves a port that refuses
    // connections by the time the relay tries it.
    if (!untrusted) {
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        address = u"https://127.0.0.1:%1%2"_s.arg(closed.serverPort()).arg(kVideoPath);
    }
    const QUrl relay = m_relay->relayAddress(QUrl(address));
    const MessageCapture capture;

    const RawAnswer answer = exchange(relay, requestHead("GET", relay));

    QCOMPARE(answer.status, 502);
    QCOMPARE(answer.header("Content-Length"), QByteArray("0"));
    QVERIFY(answer.body.isEmpty());
    // Holds in both rows: in one the handshake fails, in the other this server is never contacted.
    QCOMPARE(stranger.finishedExchanges(), 0);
    // Without this check the loop below could pass on an empty log and prove nothing about what is
    // kept out of it.
    QVERIFY2(!capture.messagesOf("veltra.http").isEmpty(), "the failure reaches the debug log");
    for (const QString& message : capture.messages()) {
        QVERIFY2(
            !message.contains(QString::fromLatin1(keyOf(relay))), qPrintable("the key shows: " + message));
        QVERIFY2(!message.contains(u"s3cret-token"_s), "a query never shows");
    }
}

void MediaRelayTest::playerLeavingMidVideoStopsTheDownload()
{
    // Far longer than the test waits: only a cancelled download ends in time.
    const QByteArray longVideo = binaryContent(16 * 1024 * 1024);
    // 16 MiB in pieces of 64 KiB make 256 pieces, and the pauses of 200 ms add up to about 51 s.
    // The wait at the end is only 20 s.
    ScriptedAnswer slow = ScriptedAnswer::text(200, longVideo).inPieces(64 * 1024, 200ms);
    slow.contentType = "video/mp4";
    m_server->script(u"/files/media/long.mp4"_s, slow);
    const QUrl relay = m_relay->relayAddress(QUrl(m_server->url(u"/files/media/long.mp4"_s)));

    QTcpSocket player;
    player.connectToHost(QHostAddress::LocalHost, static_cast<quint16>(relay.port()));
    // This wait does not run the event loop, but the system completes a connection to a listening
    // port by itself, so the relay need not act yet.
    QVERIFY(player.waitForConnected(10'000));
    player.write(requestHead("GET", relay));
    QByteArray received;
    // More than 100 KiB means that the second piece of 64 KiB has begun to arrive, so the relay
    // passes bytes on while its own download still runs.
    QTRY_VERIFY_WITH_TIMEOUT((received += player.readAll()).size() > 100 * 1024, 20'000);
    QVERIFY2(received.startsWith("HTTP/1.1 200"), received.left(40).constData());
    // abort drops the connection at once instead of closing it in an orderly way, like a player
    // that is shut down.
    player.abort();

    // The exchange has to end on the server's side too, which shows that the relay gave up its
    // download and did not let it run on unread.
    QTRY_COMPARE_WITH_TIMEOUT(m_server->finishedExchanges(), 1, 20'000);
}

void MediaRelayTest::relayAddressesAreLoopbackWithAKeyEach()
{
    const QUrl first = m_relay->relayAddress(QUrl(m_server->url(kVideoPath)));
    const QUrl again = m_relay->relayAddress(QUrl(m_server->url(kVideoPath)));
    const QUrl other = m_relay->relayAddress(QUrl(m_server->url(u"/files/media/other%20clip.mp4"_s)));

    QCOMPARE(first.scheme(), u"http"_s);
    QCOMPARE(first.host(), u"127.0.0.1"_s);
    // The key is 32 lower-case hex digits, and the original file name follows it, so the player
    // still sees the extension.
    QVERIFY(QRegularExpression(u"^/[0-9a-f]{32}/clip\\.mp4$"_s).match(first.path()).hasMatch());
    // Asking again for the same address gives the same key, so an address already handed to a
    // player stays the current one.
    QCOMPARE(again, first);
    // All addresses share the relay's one port; the key alone tells them apart.
    QCOMPARE(other.port(), first.port());
    QVERIFY2(keyOf(other) != keyOf(first), "each address has a key of its own");
    // The %20 of the server address comes back as a space, so the name was neither escaped twice
    // nor cut.
    QCOMPARE(other.fileName(), u"other clip.mp4"_s);
    // The key is what gives access to the relayed file, so text meant for a log must not contain
    // it.
    QCOMPARE(m_relay->redacted(first.toString()).contains(QString::fromLatin1(keyOf(first))), false);
}

void MediaRelayTest::onlyHttpsAddressesWithAHostAreRelayed_data()
{
    QTest::addColumn<QString>("address");

    QTest::newRow("http") << u"http://127.0.0.1/files/clip.mp4"_s;
    QTest::newRow("file") << u"file:///etc/passwd"_s;
    QTest::newRow("https without a host") << u"https:///files/clip.mp4"_s;
    QTest::newRow("relative") << u"files/clip.mp4"_s;
}

void MediaRelayTest::onlyHttpsAddressesWithAHostAreRelayed()
{
    QFETCH(QString, address);

    // The refusal comes when the address is asked for, so a player never receives a relay address
    // that could not work.
    QVERIFY_THROWS_EXCEPTION(RefusedServerAddressError, m_relay->relayAddress(QUrl(address)));
}

QTEST_GUILESS_MAIN(MediaRelayTest)
#include "MediaRelayTest.moc"
