// Multipart uploads and downloads over real HTTPS, and the reachability check: the exact bytes
// of the upload, a download replacing its target only when complete, the addresses a download
// accepts, the inactivity limit of transfers, and a fetch into memory with its progress and its
// cancellation.

#include "HttpsTestServer.h"
#include "MessageCapture.h"
#include "RunTask.h"
#include "core/AppContext.h"
#include "core/ServerAddress.h"
#include "server/transport/HttpClient.h"
#include "server/transport/HttpRequestError.h"
#include "server/transport/HttpTimeoutError.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace std::chrono_literals;

namespace {

// Every byte value, repeated: binary content that survives no accidental text conversion.
QByteArray binaryContent(qsizetype size)
{
    // The bytes start uninitialised because the loop below writes each of them.
    QByteArray bytes(size, Qt::Uninitialized);
    // Since 7 and 256 share no factor, every block of 256 bytes holds each value once. Adding i /
    // 256 shifts each block by one against the block before: byte 0 is 0, byte 1 is 7 and byte 256
    // is 1. Swapped or repeated blocks therefore show in a comparison.
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = static_cast<char>((i * 7 + i / 256) % 256);
    return bytes;
}

void writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    // A failed check leaves only this helper, not the test that called it, but the test is still
    // marked as failed. The file is flushed and closed when it goes out of scope, before the
    // caller goes on.
    QVERIFY2(file.open(QIODevice::WriteOnly) && file.write(content) == content.size(), qPrintable(path));
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened reads as empty. The tests compare with content that is not
    // empty, so a missing file still fails them.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Each test has a server and a temporary folder of its own. The folder holds the files served or
// uploaded as well as the download target, so listing it shows whether a failed transfer left
// anything behind.
class HttpClientTransferTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void uploadsFieldsThenFileAsMultipart();
    void uploadOfMissingFileSendsNothing();
    void uploadTimesOut();
    void downloadReplacesOlderCopy();
    void downloadFetchesOnlyHttpsAddressesWithAHost_data();
    void downloadFetchesOnlyHttpsAddressesWithAHost();
    void downloadOnASlowLinkFinishesWhileBytesKeepComing();
    void failedDownloadKeepsOlderCopyAndLeavesNoPartialFile_data();
    void failedDownloadKeepsOlderCopyAndLeavesNoPartialFile();
    void downloadIntoMissingFolderRaises();
    void fetchAnswersTheBodyAndReportsProgress();
    void fetchFailsOnAnErrorStatus();
    void fetchRefusesAnAddressThatIsNotHttps();
    void fetchStopsWhenItsOwnerGoes();
    void reachabilityFollowsNameResolution_data();
    void reachabilityFollowsNameResolution();

private:
    // Gives the path only; a test that needs an older copy there has to write it first.
    QString targetPath() const { return m_folder->filePath(QStringLiteral("catalogue.pdf")); }

    std::unique_ptr<HttpsTestServer> m_server;
    // Deletes the folder and its content when replaced or destroyed, so no row sees the files of
    // another.
    std::unique_ptr<QTemporaryDir> m_folder;
};

void HttpClientTransferTest::init()
{
    m_server = std::make_unique<HttpsTestServer>();
    m_folder = std::make_unique<QTemporaryDir>();
    // When a check in init fails, Qt Test skips the test function, so no test runs without a
    // usable folder.
    QVERIFY(m_folder->isValid());
    appContext().settings = m_server->clientSettings();
}

void HttpClientTransferTest::uploadsFieldsThenFileAsMultipart()
{
    m_server->script(
        QStringLiteral("/mobile/upload-imagesWishlist"), ScriptedAnswer::json(200, R"({"data":[]})"));
    // The space and the subfolder are deliberate: the whole path, not just the last name, is
    // expected as the file name in the multipart header below.
    const QString archivePath = m_folder->filePath(QStringLiteral("zip/wishlist Images.zip"));
    // Opening a file for writing does not create its folder, so the folder has to exist before
    // writeFile.
    QVERIFY(QDir().mkpath(m_folder->filePath(QStringLiteral("zip"))));
    // 3 MiB and 17 bytes make 3145745, which is no multiple of a usual buffer size, so the last
    // read of the file is a short one.
    const QByteArray archive = binaryContent(3 * 1024 * 1024 + 17);
    writeFile(archivePath, archive);

    const HttpAnswer answer = runTask(
        HttpClient(appContext().settings)
            .postMultipart(
                FormFields::parse(R"({"token":"t-1","files_name":"[\"a.jpg\"]","none":null,"n":3})"),
                archivePath, archivePath));

    QCOMPARE(answer.status, 200);
    const QList<RecordedRequest> requests = m_server->requests();
    QCOMPARE(requests.size(), 1);
    const RecordedRequest& request = requests.first();
    QCOMPARE(request.target, QByteArray("/mobile/upload-imagesWishlist"));
    // The client chooses the boundary, so the test takes it from the header, with or without
    // quotes, and builds the expected body around it.
    const QRegularExpressionMatch type
        = QRegularExpression(QStringLiteral("^multipart/form-data; boundary=\"?([^\"]+)\"?$"))
              .match(QString::fromLatin1(request.header("Content-Type")));
    QVERIFY2(type.hasMatch(), request.header("Content-Type").constData());
    // In the body a delimiter line is two hyphens and the boundary; the last one has two more
    // hyphens at its end.
    const QByteArray boundary = "--" + type.captured(1).toLatin1();
    // The parts follow the order of the fields, with the file last. The number 3 is sent as text,
    // the null field has no part, and the text parts have no Content-Type. An added header or a
    // missing line break would fail the comparison.
    const QByteArray expected = boundary + "\r\n"
        + "Content-Disposition: form-data; name=\"token\"\r\n\r\nt-1\r\n" + boundary + "\r\n"
        + "Content-Disposition: form-data; name=\"files_name\"\r\n\r\n[\"a.jpg\"]\r\n" + boundary + "\r\n"
        + "Content-Disposition: form-data; name=\"n\"\r\n\r\n3\r\n" + boundary + "\r\n"
        + "Content-Disposition: form-data; name=\"file\"; filename=\"" + archivePath.toUtf8() + "\"\r\n"
        + "Content-Type: application/zip\r\n\r\n" + archive + "\r\n" + boundary + "--\r\n";
    // The sizes come first because QCOMPARE prints both numbers on failure, which helps more than
    // a plain mismatch of three megabytes.
    QCOMPARE(request.body.size(), expected.size());
    QVERIFY2(request.body == expected, "the multipart body differs from the expected bytes");
}

void HttpClientTransferTest::uploadOfMissingFileSendsNothing()
{
    const QString missing = m_folder->filePath(QStringLiteral("missing.zip"));

    QVERIFY_THROWS_EXCEPTION(
        std::runtime_error, runTask(HttpClient(appContext().settings).postMultipart({}, missing, missing)));
    // The file has to be opened before the request goes out; otherwise the server would have
    // recorded an upload without its file.
    QCOMPARE(m_server->requests().size(), 0);
}

void HttpClientTransferTest::uploadTimesOut()
{
    m_server->script(QStringLiteral("/mobile/upload-imagesWishlist"),
        ScriptedAnswer::json(200, R"({"data":[]})").delayedBy(1500ms));
    const QString archivePath = m_folder->filePath(QStringLiteral("wishlistImages.zip"));
    writeFile(archivePath, binaryContent(1024));
    // With 60 s for form posts, only the 200 ms inactivity limit can end this upload before the
    // answer comes at 1500 ms. This shows which of the two limits an upload obeys.
    const HttpClient client(appContext().settings, { .formPost = 60s, .transferInactivity = 200ms });

    QVERIFY_THROWS_EXCEPTION(HttpTimeoutError, runTask(client.postMultipart({}, archivePath, archivePath)));
    // Waits for the late answer, so the server has finished with the request before the next init
    // replaces it.
    QTRY_COMPARE_WITH_TIMEOUT(m_server->finishedExchanges(), 1, 10000);
}

void HttpClientTransferTest::downloadReplacesOlderCopy()
{
    const QByteArray content = binaryContent(5 * 1024 * 1024 + 3);
    const QString served = m_folder->filePath(QStringLiteral("served.bin"));
    // The served file sits in the same folder as the target, so the listing at the end counts two
    // files; a leftover partial file would make three.
    writeFile(served, content);
    m_server->serveFile(QStringLiteral("/files/catalogue.pdf"), served, "application/pdf");
    // The older copy is much shorter than the download, so the final comparison fails if the old
    // file stays or the two are mixed.
    writeFile(targetPath(), "older copy");

    const HttpAnswer answer
        = runTask(HttpClient(appContext().settings)
                      .download(m_server->url(QStringLiteral("/files/catalogue.pdf")), targetPath()));

    QCOMPARE(answer.status, 200);
    QCOMPARE(m_server->requests().first().method, QByteArray("GET"));
    QVERIFY2(readFile(targetPath()) == content, "the downloaded file differs from the served one");
    QCOMPARE(QDir(m_folder->path()).entryList(QDir::Files).size(), 2); // served.bin and the target
}

void HttpClientTransferTest::downloadFetchesOnlyHttpsAddressesWithAHost_data()
{
    QTest::addColumn<QString>("address"); // %SERVER%: the test server's host and port; %FILE%: a local file
    QTest::addColumn<bool>("fetched");

    QTest::newRow("https") << "https://%SERVER%/files/catalogue.pdf" << true;
    // The query carries a token so that the test can check that the logged refusal leaves it out.
    QTest::newRow("http") << "http://%SERVER%/files/catalogue.pdf?token=secret-token" << false;
    QTest::newRow("local file") << "file://%FILE%" << false;
    QTest::newRow("file on a host") << "file://127.0.0.1/share/catalogue.pdf" << false;
    QTest::newRow("UNC path") << "\\\\127.0.0.1\\share\\catalogue.pdf" << false;
    QTest::newRow("custom scheme") << "veltra://%SERVER%/files/catalogue.pdf" << false;
    QTest::newRow("javascript") << "javascript:alert(1)" << false;
    QTest::newRow("empty") << "" << false;
    // The third slash already begins the path, so the host is empty although the scheme is the
    // right one.
    QTest::newRow("https without a host") << "https:///files/catalogue.pdf" << false;
}

void HttpClientTransferTest::downloadFetchesOnlyHttpsAddressesWithAHost()
{
    QFETCH(QString, address);
    QFETCH(bool, fetched);
    const QString served = m_folder->filePath(QStringLiteral("served.bin"));
    writeFile(served, "catalogue bytes");
    m_server->serveFile(QStringLiteral("/files/catalogue.pdf"), served, "application/pdf");
    // Placeholders are needed because the port and the folder differ for each row and are not
    // known when the table is filled. Rows without one pass through unchanged.
    address.replace(QStringLiteral("%SERVER%"), QStringLiteral("127.0.0.1:%1").arg(m_server->port()))
        .replace(QStringLiteral("%FILE%"), served);
    // Has to exist before the download starts, or the message about the refusal would be missed.
    const MessageCapture capture;

    if (fetched) {
        QCOMPARE(runTask(HttpClient(appContext().settings).download(address, targetPath())).status, 200);
        QCOMPARE(readFile(targetPath()), QByteArray("catalogue bytes"));
        return;
    }
    QVERIFY_THROWS_EXCEPTION(RefusedServerAddressError,
        runTask(HttpClient(appContext().settings).download(address, targetPath())));
    // The rows that name the test server would reach a listening port, so a count of zero shows
    // that the address was refused before any request was sent.
    QCOMPARE(m_server->requests().size(), 0);
    // Hidden files are listed too, so neither the target nor a partial file under a dotted name
    // may have been created.
    QCOMPARE(QDir(m_folder->path()).entryList(QDir::Files | QDir::Hidden), QStringList { "served.bin" });
    const QStringList refusals = capture.messages().filter(QStringLiteral("Refused a server address"));
    // One refused download logs one refusal, not one for each layer it passes.
    QCOMPARE(refusals.size(), 1);
    QVERIFY2(!refusals.first().contains(QStringLiteral("secret")), "the refusal names scheme and host only");
}

void HttpClientTransferTest::downloadOnASlowLinkFinishesWhileBytesKeepComing()
{
    // Sixteen pieces with a pause before each but the first: the whole takes longer than the
    // limit, while no pause comes near it.
    const QByteArray content = binaryContent(64 * 1024);
    // 65536 bytes in pieces of 4096 make 16 pieces with 15 pauses of 100 ms, about 1500 ms in all.
    // That is over the limit of 1000 ms, while each pause is only a tenth of it.
    m_server->script(QStringLiteral("/files/catalogue.pdf"),
        ScriptedAnswer::json(200, content).inPieces(content.size() / 16, 100ms));
    const HttpClient client(appContext().settings, { .formPost = 60s, .transferInactivity = 1000ms });
    QElapsedTimer clock;
    clock.start();

    const HttpAnswer answer
        = runTask(client.download(m_server->url(QStringLiteral("/files/catalogue.pdf")), targetPath()));

    QCOMPARE(answer.status, 200);
    // Guards the test itself: had the transfer ended within the limit, it would not show that
    // arriving bytes restart the clock.
    QVERIFY2(clock.elapsed() > 1000, "the transfer took longer than the inactivity limit in all");
    QVERIFY2(readFile(targetPath()) == content, "the downloaded file differs from the served one");
}

void HttpClientTransferTest::failedDownloadKeepsOlderCopyAndLeavesNoPartialFile_data()
{
    QTest::addColumn<ScriptedAnswer>("answer");
    QTest::addColumn<bool>("hadOlderCopy");
    QTest::addColumn<bool>("timesOut");
    QTest::addColumn<int>("errorStatus"); // 0: no answer

    const QByteArray body = binaryContent(4 * 1024 * 1024);
    // The server breaks off after 2 MiB of 4. The status line said 200, yet these rows expect no
    // answer in the error, because an incomplete body is not an answer.
    const ScriptedAnswer cut = ScriptedAnswer::json(200, body).cutAfter(body.size() / 2);
    const ScriptedAnswer missing = ScriptedAnswer::json(404, R"({"error":"error.file_not_found"})");
    // Nothing arrives for 1500 ms, so this times out before the first byte; the stalled answer
    // below times out after half of the body.
    const ScriptedAnswer slow = ScriptedAnswer::json(200, body).delayedBy(1500ms);
    // The first half goes out at once and the second only after 60 s, so the download already
    // holds bytes when the limit of 300 ms ends it.
    const ScriptedAnswer stalled = ScriptedAnswer::json(200, body).inPieces(body.size() / 2, 60s);
    QTest::newRow("cut in the middle, older copy") << cut << true << false << 0;
    QTest::newRow("cut in the middle, first download") << cut << false << false << 0;
    QTest::newRow("404, older copy") << missing << true << false << 404;
    QTest::newRow("404, first download") << missing << false << false << 404;
    QTest::newRow("time-out, older copy") << slow << true << true << 0;
    QTest::newRow("time-out, first download") << slow << false << true << 0;
    QTest::newRow("stalled mid-body, older copy") << stalled << true << true << 0;
    QTest::newRow("stalled mid-body, first download") << stalled << false << true << 0;
}

void HttpClientTransferTest::failedDownloadKeepsOlderCopyAndLeavesNoPartialFile()
{
    QFETCH(ScriptedAnswer, answer);
    QFETCH(bool, hadOlderCopy);
    QFETCH(bool, timesOut);
    QFETCH(int, errorStatus);
    m_server->script(QStringLiteral("/files/catalogue.pdf"), answer);
    if (hadOlderCopy)
        writeFile(targetPath(), "older copy");
    // Rows that must time out get 300 ms. The others get 30 s, so that a slow machine cannot turn
    // a cut or a 404 into a time-out.
    const HttpClient client(
        appContext().settings, { .formPost = 60s, .transferInactivity = timesOut ? 300ms : 30s });

    // The kind of failure decides which handler runs, and each handler checks it against the row's
    // timesOut flag.
    try {
        runTask(client.download(m_server->url(QStringLiteral("/files/catalogue.pdf")), targetPath()));
        QFAIL("the download must fail");
    } catch (const HttpTimeoutError&) {
        QVERIFY2(timesOut, "unexpected time-out");
    } catch (const HttpRequestError& error) {
        QVERIFY2(!timesOut, "a time-out was expected");
        // An error without an answer counts as 0, the value the table uses for it.
        QCOMPARE(error.answer() ? error.answer()->status : 0, errorStatus);
    }

    const QStringList left = QDir(m_folder->path()).entryList(QDir::Files | QDir::Hidden);
    // With an older copy the folder must hold just that file, and on a first download nothing at
    // all, not even an empty target.
    QCOMPARE(left, hadOlderCopy ? QStringList { QStringLiteral("catalogue.pdf") } : QStringList());
    if (hadOlderCopy)
        QCOMPARE(readFile(targetPath()), QByteArray("older copy"));
}

void HttpClientTransferTest::downloadIntoMissingFolderRaises()
{
    // The folder brand is never created, and the download is expected to raise instead of creating
    // it.
    const QString target = m_folder->filePath(QStringLiteral("brand/catalogue.pdf"));

    QVERIFY_THROWS_EXCEPTION(std::runtime_error,
        runTask(HttpClient(appContext().settings)
                    .download(m_server->url(QStringLiteral("/files/catalogue.pdf")), target)));
    // The target has to be opened before the request is sent, so an unusable folder costs no
    // transfer.
    QCOMPARE(m_server->requests().size(), 0);
}

void HttpClientTransferTest::fetchAnswersTheBodyAndReportsProgress()
{
    const QByteArray content = binaryContent(256 * 1024);
    // Four pieces of 65536 bytes with pauses of 50 ms between them, so that progress can be seen
    // before the end.
    m_server->script(QStringLiteral("/files/guide.pdf"),
        ScriptedAnswer::json(200, content).inPieces(content.size() / 4, 50ms));
    QList<std::pair<qint64, qint64>> progress;
    // The callback holds a reference to the local list. This works because runTask returns only
    // when the fetch is over.
    const auto note = [&progress](qint64 received, qint64 total) { progress.append({ received, total }); };

    const QByteArray body
        = runTask(HttpClient(appContext().settings)
                      .fetch(m_server->url(QStringLiteral("/files/guide.pdf")), nullptr, note));

    QVERIFY2(body == content, "the fetched bytes differ from the served ones");
    // Asks for at least two steps and not exactly four, since the network may join or split the
    // pieces.
    QVERIFY2(progress.size() >= 2, "the pieces arrive as several progress steps");
    // The last step has to report the whole size on both sides, 262144 of 262144, so a progress
    // display ends full.
    QCOMPARE(progress.last(), std::make_pair(qint64(content.size()), qint64(content.size())));
    // Starts at 1 because each step is compared with the one before it. Equal steps are allowed,
    // steps backwards are not.
    for (qsizetype i = 1; i < progress.size(); ++i)
        QVERIFY(progress[i].first >= progress[i - 1].first);
}

void HttpClientTransferTest::fetchFailsOnAnErrorStatus()
{
    m_server->script(QStringLiteral("/files/guide.pdf"), ScriptedAnswer::text(503, "down for maintenance"));

    try {
        runTask(HttpClient(appContext().settings)
                    .fetch(m_server->url(QStringLiteral("/files/guide.pdf")), nullptr, {}));
        QFAIL("the fetch must fail");
    } catch (const HttpRequestError& error) {
        // Checked before the next line reads through it, since an error may come without an
        // answer.
        QVERIFY(error.answer());
        QCOMPARE(error.answer()->status, 503);
    }
}

void HttpClientTransferTest::fetchRefusesAnAddressThatIsNotHttps()
{
    // Uses the port on which the server really listens, so the zero requests below come from the
    // scheme being refused and not from a dead port.
    const QString address = QStringLiteral("http://127.0.0.1:%1/files/guide.pdf").arg(m_server->port());
    const MessageCapture capture;

    QVERIFY_THROWS_EXCEPTION(
        RefusedServerAddressError, runTask(HttpClient(appContext().settings).fetch(address, nullptr, {})));
    QCOMPARE(m_server->requests().size(), 0);
}

void HttpClientTransferTest::fetchStopsWhenItsOwnerGoes()
{
    // A kilobyte, then a minute without a byte: only the owner's going ends the fetch early.
    const QByteArray content = binaryContent(64 * 1024);
    m_server->script(
        QStringLiteral("/files/guide.pdf"), ScriptedAnswer::json(200, content).inPieces(1024, 60s));
    // The owner has no parent and is deleted only by the timer, so the pointer must not be used
    // after the fetch.
    auto* owner = new QObject;
    // The timer fires and the deferred deletion happens while runTask waits, when the fetch has
    // its first kilobyte and is in the middle of the pause.
    QTimer::singleShot(300ms, owner, &QObject::deleteLater);
    QElapsedTimer clock;
    clock.start();

    // A fetch that loses its owner ends with an error, so the waiting caller gets control back
    // instead of an incomplete body.
    QVERIFY_THROWS_EXCEPTION(HttpRequestError,
        runTask(HttpClient(appContext().settings)
                    .fetch(m_server->url(QStringLiteral("/files/guide.pdf")), owner, {})));
    // The second piece would come only after 60 s, so an end within 30 s cannot be due to more
    // data.
    QVERIFY2(clock.elapsed() < 30000, "the fetch ended with its owner, not with the transfer");
}

void HttpClientTransferTest::reachabilityFollowsNameResolution_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<bool>("reachable");

    QTest::newRow("resolvable host") << QStringLiteral("localhost") << true;
    // Names that fail before any query leaves the machine.
    QTest::newRow("no host name") << QString() << false;
    // Two dots in a row leave a label of no length between them, which no valid host name has.
    QTest::newRow("empty label") << QStringLiteral("bad..name") << false;
}

void HttpClientTransferTest::reachabilityFollowsNameResolution()
{
    QFETCH(QString, host);
    QFETCH(bool, reachable);
    // Set before the client is built on the next statement, because the client is given the
    // settings when it is constructed.
    appContext().settings.reachabilityHost = host;

    QCOMPARE(runTask(HttpClient(appContext().settings).checkInternetConnection()), reachable);
}

QTEST_GUILESS_MAIN(HttpClientTransferTest)
#include "HttpClientTransferTest.moc"
