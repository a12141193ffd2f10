/*
 * Checks the card's picture states, its look without a picture and its tap action, with a local
 * HTTPS server supplying the pictures. The temporary folder and the server are made once for the
 * run; before each test function the application context receives that server's client settings
 * and the image cache is installed with them. A picture test scripts an answer for a path, builds
 * a card on that address and waits for the state it expects. Where it matters whether the network
 * was used, the server's record of requests is compared as well.
 */
#include "ui/kit/AppCard.h"

#include "HttpsTestServer.h"
#include "TempAppDir.h"
#include "core/AppContext.h"
#include "ui/images/NetworkImageCache.h"
#include "ui/kit/ActiveTheme.h"
#include "ui/kit/ColorMath.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QSignalSpy>
#include <QTest>
#include <chrono>

using namespace std::chrono_literals;

namespace {

// Encodes a picture of one plain colour in memory, so that a test can recognise it by sampling a
// single pixel.
QByteArray pngPicture(const QColor& color)
{
    QImage image(64, 80, QImage::Format_RGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Keeps the default status 200 and replaces only the JSON content type and the body.
ScriptedAnswer picture(const QColor& color)
{
    ScriptedAnswer answer;
    answer.contentType = "image/png";
    answer.body = pngPicture(color);
    return answer;
}

// A limit, not a fixed wait: the QTRY macros go on as soon as the comparison holds, so only a
// failing test spends the full 15 seconds.
constexpr int generousMilliseconds = 15000;

} // namespace

class AppCardTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void showsBusyThenThePicture();
    void showsTheErrorStateWhenThePictureFails_data();
    void showsTheErrorStateWhenThePictureFails();
    void aCardWithoutAPictureIsNeutralAndItsTitleReads();
    void fetchesOnlyHttpsAddressesWithAHost_data();
    void fetchesOnlyHttpsAddressesWithAHost();
    void cardsShareOneDownloadAndTheDiskCache();
    void refusesAServerItDoesNotTrust();
    void tapCallsTheActionWithTheTitleAsName();

private:
    std::unique_ptr<TempAppDir> m_appDir;
    std::unique_ptr<HttpsTestServer> m_server;
};

void AppCardTest::initTestCase()
{
    // Comes first because the cache folder set below lies under its root.
    m_appDir = std::make_unique<TempAppDir>();
    // The shared disk cache lives under the platform's cache folder: keep it in the test's own.
    qputenv("XDG_CACHE_HOME", QDir(m_appDir->rootPath()).filePath(QStringLiteral("cache")).toUtf8());
    // One server for the whole case (making its certificates takes seconds); every test uses
    // paths of its own, since pictures stay cached for the rest of the run.
    m_server = std::make_unique<HttpsTestServer>();
}

void AppCardTest::init()
{
    // Runs before every test function and every data row. This also replaces the settings without
    // a CA that refusesAServerItDoesNotTrust() leaves in the context.
    appContext().settings = m_server->clientSettings();
    NetworkImageCache::install(appContext().settings);
}

void AppCardTest::showsBusyThenThePicture()
{
    // The delay holds the answer back while the Loading state is checked.
    m_server->script(QStringLiteral("/slow.png"), picture(Qt::darkGreen).delayedBy(1500ms));
    AppCard card({}, m_server->url(QStringLiteral("/slow.png")), QStringLiteral("Catalogue"));
    card.resize(240, 300);
    card.show();
    QCOMPARE(card.pictureState(), AppCard::PictureState::Loading);
    QTRY_COMPARE_WITH_TIMEOUT(card.pictureState(), AppCard::PictureState::Loaded, generousMilliseconds);
    // The picture covers the tile from its top: the middle of the tile shows its colour, shaded.
    const QColor middle = card.grab().toImage().pixelColor(120, 60);
    // Qt::darkGreen is (0, 128, 0), but the shading changes the exact value, so only the dominance
    // of the green channel is compared.
    QVERIFY2(middle.green() > middle.red() && middle.green() > middle.blue(), "the picture is drawn");
}

void AppCardTest::showsTheErrorStateWhenThePictureFails_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");

    QTest::newRow("not found") << "/missing.png" << 404 << QByteArray("no such picture");
    QTest::newRow("server error") << "/broken.png" << 500 << QByteArray("oops");
    // The HTTP exchange itself succeeds here, so the content has to be what leads to the Failed
    // state.
    QTest::newRow("not a picture") << "/text.png" << 200 << QByteArray("this is text, not a PNG");
}

void AppCardTest::showsTheErrorStateWhenThePictureFails()
{
    QFETCH(QString, path);
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    m_server->script(path, ScriptedAnswer::text(status, body));
    AppCard card({}, m_server->url(path), QStringLiteral("Catalogue"));
    QTRY_COMPARE_WITH_TIMEOUT(card.pictureState(), AppCard::PictureState::Failed, generousMilliseconds);
}

void AppCardTest::aCardWithoutAPictureIsNeutralAndItsTitleReads()
{
    AppCard card({}, QString(), QStringLiteral("Catalogue"));
    card.resize(240, 300);
    // Without an address there is no download to wait for: the card is Failed as soon as it is
    // built, so a plain comparison is enough.
    QCOMPARE(card.pictureState(), AppCard::PictureState::Failed);
    const AppCardStyle& style = activeTheme().appCard;
    // Clear of the glyph and the badge: the neutral fill under the card's light top shading.
    const QImage shot = card.grab().toImage();
    for (const QPoint sample : { QPoint(60, 60), QPoint(60, 250) }) {
        const QColor fill = shot.pixelColor(sample);
        // The shading may darken the fill by up to 40 steps but must not lighten it. With a
        // missingFill red of 200, a sample from 160 to 200 passes, while 159 and 201 fail.
        QVERIFY2(qAbs(fill.red() - style.missingFill.red()) <= 40 && fill.red() <= style.missingFill.red(),
            qPrintable(fill.name()));
        // 4.5 to 1 is the least contrast that WCAG level AA asks for text of normal size.
        QVERIFY2(contrastRatio(style.title.color, fill) >= 4.5, qPrintable(fill.name()));
    }
}

void AppCardTest::fetchesOnlyHttpsAddressesWithAHost_data()
{
    QTest::addColumn<QString>("address"); // %SERVER%: the test server's host and port; %FILE%: a local PNG
    QTest::addColumn<bool>("fetched");

    // The one row that may reach the server. It expects exactly one new request, so no earlier
    // test may have loaded this address into the cache.
    QTest::newRow("https") << "https://%SERVER%/allowed.png" << true;
    QTest::newRow("http") << "http://%SERVER%/allowed.png" << false;
    QTest::newRow("local file") << "file://%FILE%" << false;
    QTest::newRow("file on a host") << "file://127.0.0.1/share/allowed.png" << false;
    QTest::newRow("UNC path") << "\\\\127.0.0.1\\share\\allowed.png" << false;
    QTest::newRow("custom scheme") << "veltra://%SERVER%/allowed.png" << false;
    QTest::newRow("javascript") << "javascript:alert(1)" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("https without a host") << "https:///allowed.png" << false;
}

void AppCardTest::fetchesOnlyHttpsAddressesWithAHost()
{
    QFETCH(QString, address);
    QFETCH(bool, fetched);
    // A real, readable PNG, so the local file row cannot fail merely because there is nothing to
    // load.
    const QString localPicture = QDir(m_appDir->rootPath()).filePath(QStringLiteral("local.png"));
    QFile file(localPicture);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(pngPicture(Qt::yellow)) > 0);
    file.close();
    m_server->script(QStringLiteral("/allowed.png"), picture(Qt::cyan));
    address.replace(QStringLiteral("%SERVER%"), QStringLiteral("127.0.0.1:%1").arg(m_server->port()))
        .replace(QStringLiteral("%FILE%"), localPicture);
    // The server is shared and its record still holds the requests of earlier tests, so only the
    // difference counts.
    const qsizetype requestsBefore = m_server->requests().size();

    AppCard card({}, address, QStringLiteral("Catalogue"));

    if (fetched) {
        QTRY_COMPARE_WITH_TIMEOUT(card.pictureState(), AppCard::PictureState::Loaded, generousMilliseconds);
        QCOMPARE(m_server->requests().size(), requestsBefore + 1);
        return;
    }
    // Compared without waiting: a refused address leaves the card Failed straight from its
    // constructor.
    QCOMPARE(card.pictureState(), AppCard::PictureState::Failed);
    QCOMPARE(m_server->requests().size(), requestsBefore);
}

void AppCardTest::cardsShareOneDownloadAndTheDiskCache()
{
    // The delay keeps the first download running while the second card is built, so the two must
    // share a request under way and not just a finished picture.
    m_server->script(QStringLiteral("/shared.png"), picture(Qt::blue).delayedBy(300ms));
    const QString url = m_server->url(QStringLiteral("/shared.png"));
    AppCard first({}, url, QStringLiteral("First"));
    AppCard second({}, url, QStringLiteral("Second"));
    QTRY_COMPARE_WITH_TIMEOUT(first.pictureState(), AppCard::PictureState::Loaded, generousMilliseconds);
    QTRY_COMPARE_WITH_TIMEOUT(second.pictureState(), AppCard::PictureState::Loaded, generousMilliseconds);
    AppCard later({}, url, QStringLiteral("Later"));
    // No event loop runs between building this card and the comparison, so the picture has to be
    // at hand already.
    QCOMPARE(later.pictureState(), AppCard::PictureState::Loaded);
    // Kept in a variable so that begin() and end() belong to the same list. Counting by target
    // leaves out the requests of other tests.
    const QList<RecordedRequest> requests = m_server->requests();
    QCOMPARE(std::count_if(requests.begin(), requests.end(),
                 [](const RecordedRequest& request) { return request.target == "/shared.png"; }),
        1);

    const NetworkImageCache& cache = NetworkImageCache::shared();
    QVERIFY2(
        cache.diskCacheDirectory().startsWith(m_appDir->rootPath()), "the disk cache is in the cache folder");
    QVERIFY2(cache.diskCacheSize() > 0, "the picture was written to the disk cache");
}

void AppCardTest::refusesAServerItDoesNotTrust()
{
    // A server of its own: a connection verified earlier would be reused without a new check.
    HttpsTestServer stranger;
    BuildSettings untrusting = stranger.clientSettings();
    // The settings otherwise stay those that fit this server, so the missing CA is the only reason
    // to refuse it.
    untrusting.developmentCaCertificate.clear();
    appContext().settings = untrusting;
    stranger.script(QStringLiteral("/untrusted.png"), picture(Qt::red));
    AppCard card({}, stranger.url(QStringLiteral("/untrusted.png")), QStringLiteral("Catalogue"));
    QTRY_COMPARE_WITH_TIMEOUT(card.pictureState(), AppCard::PictureState::Failed, generousMilliseconds);
    // No exchange was completed, so the failure does not come from an HTTP error status.
    QCOMPARE(stranger.finishedExchanges(), 0);
}

void AppCardTest::tapCallsTheActionWithTheTitleAsName()
{
    int taps = 0;
    AppCard card([&taps] { ++taps; }, QString(), QStringLiteral("Brand catalogue"));
    card.resize(240, 300);
    card.show();
    QCOMPARE(card.pictureState(), AppCard::PictureState::Failed);
    QCOMPARE(card.text(), QStringLiteral("Brand catalogue"));
    QTest::mouseClick(&card, Qt::LeftButton);
    card.setFocus();
    QTest::keyClick(&card, Qt::Key_Return);
    // One call from the mouse click and one from the Return key; the missing picture does not stop
    // the card from reacting.
    QCOMPARE(taps, 2);
}

// Supplies main() with a QApplication, which widgets need. The moc file is included below because
// the Q_OBJECT class is defined in this source file.
QTEST_MAIN(AppCardTest)
#include "AppCardTest.moc"
