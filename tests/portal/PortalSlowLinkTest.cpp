// Slow links played by the reference portal: downloads and answers that trickle (small chunks with
// a pause after each) or stall (some bytes, then nothing for a while), set through the admin
// interface for a served file or an endpoint, for the client's inactivity time-outs to meet.

#include "SignedInPortal.h"
#include "TestWishlists.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTest>
#include <algorithm>

namespace {

using Milliseconds = std::chrono::milliseconds;

// Reads the file straight from the portal's data folder, past HTTP and its faults, as the
// reference for what a download must deliver. A file that cannot be opened gives an empty array.
QByteArray storedFile(const PortalProcess& portal, const QString& address)
{
    QFile file(portal.dataDir() + QStringLiteral("/files/") + PortalProcess::servedFilePath(address));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Rounds up, so a last partial chunk counts: 1000 bytes in chunks of 300 give (1000 + 299) / 300 =
// 4. The chunk size must not be zero.
std::size_t chunksOf(std::size_t bytes, std::size_t chunkBytes)
{
    return (bytes + chunkBytes - 1) / chunkBytes;
}

} // namespace

// Each test sets a fault on the one shared portal, makes a request through the signed-in client
// and checks both the content and the time it took. Faults live in the portal and would slow down
// later tests, so cleanup() has to remove them.
class PortalSlowLinkTest : public QObject
{
    Q_OBJECT

private:
    SignedInPortal m_session { 50 };
    // Refers to the process inside m_session and so has to be declared after it.
    PortalProcess& m_portal = m_session.portal();
    std::string m_document;
    std::string m_picture;

    PortalAnswer uploadArchive() const
    {
        // Each part lists its name, content, file name and content type; plain fields leave the
        // last two empty.
        return m_session.client().postMultipart("upload-imagesWishlist",
            { { "token", m_session.token(), "", "" },
                { "file_name", "5d1e0c9b-7a6f-4e3d-9c2b-1a0f9e8d7c6b", "", "" },
                { "file",
                    TestWishlists::zipArchive({ { "7c9e6679-7425-40de-944b-e07fc1f90ae7.jpg", "photo" } }),
                    "wishlistImages.zip", "application/zip" } });
    }

    // The answer of an endpoint as the client asks for it.
    PortalAnswer request(const std::string& endpoint) const
    {
        // The photo upload needs a multipart body with an archive, while other endpoints manage
        // with the session's plain post.
        return endpoint == "upload-imagesWishlist" ? uploadArchive() : m_session.post(endpoint);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY2(m_session.start(), qPrintable(m_session.errorString()));
        // The addresses come from the portal's own media list, so the tests need no fixed file
        // names. The document gets the faults, and the thumbnail serves as the other file that
        // must stay unaffected.
        const nlohmann::json media = m_session.data("getDocuments/media");
        QVERIFY(media.is_array() && !media.empty());
        m_document = media[0]["documentUrl"].get<std::string>();
        m_picture = media[0]["thumbUrl"].get<std::string>();
    }

    // Runs after every test and data row, including failed ones, where a check has left the test
    // function early with its fault still set.
    void cleanup()
    {
        m_portal.clearFaults();
        m_portal.clearUploads();
    }

    void trickledDownloadArrivesWholeAfterItsPauses()
    {
        const QByteArray stored = storedFile(m_portal, QString::fromStdString(m_document));
        // Guards against a missing file, which would read as empty. The stall test depends on the
        // size too: with 1000 bytes or fewer, nothing would be left to arrive after its later
        // stall.
        QVERIFY(stored.size() > 1000);
        // A sixth plus one byte gives six chunks, as the extra byte keeps a remainder from
        // becoming a seventh. A file of 6000 bytes is cut into chunks of 1001, the last one
        // shorter.
        const std::size_t chunkBytes = static_cast<std::size_t>(stored.size()) / 6 + 1;
        const int pauseMs = 60;
        m_portal.trickleFile(QString::fromStdString(m_document), static_cast<int>(chunkBytes), pauseMs);

        QElapsedTimer timer;
        timer.start();
        const PortalAnswer answer = m_session.client().get(m_document);
        const qint64 elapsed = timer.elapsed();
        QCOMPARE(answer.status, 200);
        QVERIFY2(QByteArray::fromStdString(answer.body) == stored, "the file arrived whole and unchanged");
        // The pause after the last chunk is left out, since the whole file has arrived by then.
        // Six chunks thus mean 5 pauses of 60 ms, at least 300 ms. There is no upper bound, as a
        // busy machine may take longer.
        const std::size_t pauses = chunksOf(stored.size(), chunkBytes) - 1;
        QVERIFY2(elapsed >= static_cast<qint64>(pauses) * pauseMs,
            qPrintable(QStringLiteral("%1 ms for %2 pauses of %3 ms").arg(elapsed).arg(pauses).arg(pauseMs)));
    }

    void stalledDownloadStopsForItsTime_data()
    {
        QTest::addColumn<qint64>("afterBytes");
        // With 0 the stall falls between the headers and the first byte of the body, so the client
        // already has a status but no content.
        QTest::newRow("right after the headers") << qint64(0);
        QTest::newRow("after the first bytes") << qint64(1000);
    }

    void stalledDownloadStopsForItsTime()
    {
        QFETCH(qint64, afterBytes);
        const int stallMs = 1000;
        m_portal.stallFile(QString::fromStdString(m_document), afterBytes, stallMs);

        std::vector<Arrival> arrivals;
        // Taken before the request goes out, so the time up to the last arrival includes the whole
        // stall.
        const auto start = std::chrono::steady_clock::now();
        const PortalAnswer answer = m_session.client().get(m_document, arrivals);
        QCOMPARE(answer.status, 200);
        QVERIFY2(QByteArray::fromStdString(answer.body)
                == storedFile(m_portal, QString::fromStdString(m_document)),
            "the file arrived whole after the stall");
        QVERIFY2(arrivals.back().at - start >= Milliseconds(stallMs), "the last byte came after the stall");

        // Exactly the bytes before the stall came first; then nothing for (nearly, as this side saw it)
        // the stall's time.
        const auto beyond = std::find_if(arrivals.begin(), arrivals.end(),
            [&](const Arrival& arrival) { return arrival.total > static_cast<std::size_t>(afterBytes); });
        // Points at the first arrival that goes past the stall, and the one before it is read
        // next, so it must not be the first. For the row with 0 bytes this needs an arrival
        // recorded with a total of 0.
        QVERIFY(beyond != arrivals.begin() && beyond != arrivals.end());
        const Arrival& before = *(beyond - 1);
        // The total is cumulative, so however the bytes were split on the way, the last arrival
        // before the silence must stand at exactly afterBytes.
        QCOMPARE(before.total, static_cast<std::size_t>(afterBytes));
        const auto silence = std::chrono::duration_cast<Milliseconds>(beyond->at - before.at);
        // Allows 750 ms for a stall of 1000 ms: if this side notices the first bytes late, the
        // silence it measures is shorter than the one the portal kept.
        QVERIFY2(silence >= Milliseconds(stallMs * 3 / 4),
            qPrintable(QStringLiteral("nothing arrived for %1 ms only").arg(silence.count())));
    }

    // Answers of endpoints take the same paces: the photo upload's (held in the answer) and the
    // catalogue's (streamed from memory).
    void pacedAnswerArrivesWholeAfterItsPauses_data()
    {
        QTest::addColumn<std::string>("endpoint");
        QTest::addColumn<bool>("stall");

        QTest::newRow("photo upload, trickling") << std::string("upload-imagesWishlist") << false;
        QTest::newRow("photo upload, stalling") << std::string("upload-imagesWishlist") << true;
        QTest::newRow("catalogue, trickling") << std::string("getItems") << false;
        QTest::newRow("catalogue, stalling") << std::string("getItems") << true;
    }

    void pacedAnswerArrivesWholeAfterItsPauses()
    {
        QFETCH(std::string, endpoint);
        QFETCH(bool, stall);
        // Fetched before the fault is set, as the reference for the content and as the size from
        // which the chunks are worked out.
        const PortalAnswer unpaced = request(endpoint);
        QCOMPARE(unpaced.status, 200);
        // A quarter plus one byte gives four chunks and three pauses: an answer of 2000 bytes goes
        // out in chunks of 501 and takes at least 3 * 60 = 180 ms. A stall is a single pause, so
        // it gets a longer 600 ms.
        const std::size_t chunkBytes = unpaced.body.size() / 4 + 1;
        const int pauseMs = stall ? 600 : 60;
        m_portal.injectFault(stall ? nlohmann::json { { "endpoint", endpoint }, { "stallAfterBytes", 10 },
                                 { "stallMs", pauseMs } }
                                   : nlohmann::json { { "endpoint", endpoint },
                                       { "trickleBytes", chunkBytes }, { "tricklePauseMs", pauseMs } });

        QElapsedTimer timer;
        timer.start();
        const PortalAnswer paced = request(endpoint);
        const qint64 elapsed = timer.elapsed();
        QCOMPARE(paced.status, 200);
        // Compared after parsing, so that only the content counts and not the spacing; as QString,
        // a mismatch prints both texts.
        QCOMPARE(QString::fromStdString(paced.json().dump()), QString::fromStdString(unpaced.json().dump()));
        const std::size_t pauses = stall ? 1 : chunksOf(paced.body.size(), chunkBytes) - 1;
        QVERIFY2(elapsed >= static_cast<qint64>(pauses) * pauseMs,
            qPrintable(QStringLiteral("%1 ms for %2 pauses of %3 ms").arg(elapsed).arg(pauses).arg(pauseMs)));
    }

    // A fault for one file leaves the other files alone, and endpoint faults leave every file alone.
    void fileFaultsPlayForTheirFileOnly()
    {
        // A file fault is keyed by the file's path below the served folder, not by its full
        // address, hence the conversion.
        m_portal.injectFault(
            { { "file", PortalProcess::servedFilePath(QString::fromStdString(m_document)).toStdString() },
                { "status", 500 } });
        // The status differs from the file's 500 on purpose: a 502 on either download would show
        // that the endpoint fault had reached a file.
        m_portal.injectFault({ { "endpoint", "*" }, { "status", 502 } });
        QCOMPARE(m_session.client().get(m_document).status, 500);
        QCOMPARE(m_session.client().get(m_picture).status, 200);

        m_portal.adminDelete(QStringLiteral("/file-faults/")
            + PortalProcess::servedFilePath(QString::fromStdString(m_document)));
        QCOMPARE(m_session.client().get(m_document).status, 200);
        // One fault is left, the one for the endpoints, so deleting the file's fault by its path
        // removed just that one.
        QCOMPARE(m_portal.adminGet(QStringLiteral("/faults")).size(), std::size_t(1));
    }

    void everyFileTakesTheStarFault()
    {
        // The single use is spent on the first request, so the second one for the same picture
        // must be served normally.
        m_portal.injectFault({ { "file", "*" }, { "closeConnection", true }, { "times", 1 } });
        QVERIFY2(!m_session.client().get(m_picture).received, "the connection was dropped");
        QCOMPARE(m_session.client().get(m_picture).status, 200);
    }
};

QTEST_GUILESS_MAIN(PortalSlowLinkTest)

#include "PortalSlowLinkTest.moc"
