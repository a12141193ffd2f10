// The video page against the reference portal's video, on the offscreen platform without an audio
// device and with a screen saver service on the private session bus: playback starts at once and
// moves on while the screen is held awake, Space pauses and frees the screen, the keys of full
// screen and Esc, going to the background, leaving the page, a missing video, the controls'
// names, the video's subtitle track shown at once and turned off and on, and a change of language
// while the video plays.

#include "pages/documents/VideoPlayerPage.h"

#include "ClientFixture.h"
#include "MessageCapture.h"
#include "PageTestWindow.h"
#include "PortalProcess.h"
#include "RecordingScreenSaver.h"
#include "pages/chrome/AppTopBar.h"
#include "pages/chrome/CommonRoutes.h"
#include "pages/documents/VideoStage.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMediaMetaData>
#include <QMediaPlayer>
#include <QRegularExpression>
#include <QTest>
#include <QVideoSink>

using namespace Qt::StringLiterals;

namespace {

// The portal is asked for this path; the tests below count on the clip lasting four seconds,
// having a picture and carrying one subtitle track.
const QString kVideo = u"/files/media/changing-the-needle.mp4"_s;
const QString kName = u"Changing the needle"_s;
// An upper bound in milliseconds. The waits that use it return as soon as their condition holds,
// so a generous value costs time only when a test is about to fail.
constexpr int kPlaybackTimeout = 30'000;

} // namespace

// One portal process serves the whole class, while init() gives each test a fresh client, screen
// saver service and window. A test opens the page with openVideo() and, when the video exists,
// calls waitUntilPlayedPast() first, so that its checks meet a running player and not one still
// loading. Results that follow directly from a key or a call are compared at once; those that
// cross the session bus, the network or the event loop are waited for.
class VideoPlayerPageTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void playsAtOnceWithTheScreenKeptAwake();
    void spaceTogglesPlaybackAndTheAwakeLock();
    void backgroundPausesForGood_data();
    void backgroundPausesForGood();
    void escapeLeavesFullScreenBeforeGoingBack();
    void leavingStopsAndDeletesThePlayer();
    void missingVideoShowsTheErrorInItsPlace();
    void controlsAreNamedForAssistiveTools();
    void subtitlesShowAtOnceAndTurnOffAndOn();
    void languageChangeKeepsThePlayerAndTranslatesTheControls();

private:
    // Opens the page for the portal file at `path` over the sign-in page.
    VideoPlayerPage* openVideo(const QString& path);
    // Null once the page is gone, as is stage(), because both go through m_page.
    QMediaPlayer* player() const;
    VideoStage* stage() const;
    // Waits until the video plays and its position has moved past `milliseconds`.
    bool waitUntilPlayedPast(qint64 milliseconds) const;

    // Declared first and so destroyed last, after the client that was built on it.
    PortalProcess m_portal;
    std::unique_ptr<ClientFixture> m_client;
    std::unique_ptr<RecordingScreenSaver> m_screenSaver;
    std::unique_ptr<PageTestWindow> m_window;
    // Observes the page without owning it. It turns null when the page is deleted, which is how
    // escapeLeavesFullScreenBeforeGoingBack() sees that the page has gone.
    QPointer<VideoPlayerPage> m_page;
};

void VideoPlayerPageTest::initTestCase()
{
    QVERIFY2(m_portal.start(), qPrintable(m_portal.errorString()));
}

void VideoPlayerPageTest::init()
{
    // The screen saver service is registered before the window exists, so it is already on the bus
    // when a page first asks to keep the screen awake.
    m_client = std::make_unique<ClientFixture>(m_portal);
    m_screenSaver = std::make_unique<RecordingScreenSaver>();
    QVERIFY2(m_screenSaver->registerOnBus(), qPrintable(m_screenSaver->errorString()));
    m_window = std::make_unique<PageTestWindow>();
    QVERIFY(m_window->waitForOnlyPage(CommonRoutes::signIn));
}

void VideoPlayerPageTest::cleanup()
{
    // The reverse order of init(): the window and its pages go while the service and the client
    // they use still exist.
    m_window.reset();
    m_screenSaver.reset();
    m_client.reset();
}

// The page is handed to the router, and m_page merely follows it. Waiting for the transitions
// means that keys and visibility checks meet a settled page.
VideoPlayerPage* VideoPlayerPageTest::openVideo(const QString& path)
{
    m_page = new VideoPlayerPage(m_portal.url(path), kName);
    m_window->router().pushPage(m_page);
    m_window->waitForTransitions();
    return m_page;
}

QMediaPlayer* VideoPlayerPageTest::player() const
{
    // Searched for anew on each call instead of being kept, so a player replaced by the page would
    // be noticed, as languageChangeKeepsThePlayerAndTranslatesTheControls() needs.
    return m_page ? m_page->findChild<QMediaPlayer*>() : nullptr;
}

VideoStage* VideoPlayerPageTest::stage() const
{
    return m_page ? m_page->findChild<VideoStage*>(u"videoStage"_s) : nullptr;
}

bool VideoPlayerPageTest::waitUntilPlayedPast(qint64 milliseconds) const
{
    // The player is looked up inside the condition, so a page that is gone gives false and no null
    // access. The position is checked beside the state because a player can report that it plays
    // before the picture moves.
    return QTest::qWaitFor(
        [this, milliseconds] {
            return player() && player()->playbackState() == QMediaPlayer::PlayingState
                && player()->position() > milliseconds;
        },
        kPlaybackTimeout);
}

void VideoPlayerPageTest::playsAtOnceWithTheScreenKeptAwake()
{
    openVideo(kVideo);

    QVERIFY2(waitUntilPlayedPast(500), qPrintable(player()->errorString()));
    QCOMPARE(player()->error(), QMediaPlayer::NoError);
    // The duration may become known after playback has begun, hence the wait. The bound of 3000 ms
    // leaves a second of room below the real length.
    QTRY_VERIFY2(player()->duration() > 3000, "the portal's video lasts four seconds");
    QVERIFY(player()->hasVideo());
    QCOMPARE(m_page->findChild<AppTopBar*>()->title(), kName);
    QTRY_COMPARE(m_screenSaver->heldCookies().size(), 1);
    // The list of inhibitions keeps released ones too: the next test reads its first entry after
    // the release. One entry here therefore means that the screen was requested once, not taken,
    // dropped and taken again.
    QCOMPARE(m_screenSaver->inhibitions().size(), 1);
}

void VideoPlayerPageTest::spaceTogglesPlaybackAndTheAwakeLock()
{
    openVideo(kVideo);
    QVERIFY2(waitUntilPlayedPast(200), qPrintable(player()->errorString()));
    QTRY_COMPARE(m_screenSaver->heldCookies().size(), 1);

    // The key is delivered within the call, so the player's state can be compared straight away.
    // The screen saver hears of it over the bus, and that check has to wait.
    QTest::keyClick(stage(), Qt::Key_Space);
    QCOMPARE(player()->playbackState(), QMediaPlayer::PausedState);
    QTRY_VERIFY2(m_screenSaver->heldCookies().isEmpty(), "a paused video lets the screen blank");
    // The cookie given back must be the one handed out for the first request, and it must be given
    // back once.
    QCOMPARE(m_screenSaver->uninhibited(), QList<uint> { m_screenSaver->inhibitions()[0].cookie });

    QTest::keyClick(stage(), Qt::Key_Space);
    QCOMPARE(player()->playbackState(), QMediaPlayer::PlayingState);
    QTRY_COMPARE(m_screenSaver->heldCookies().size(), 1);
}

void VideoPlayerPageTest::backgroundPausesForGood_data()
{
    QTest::addColumn<bool>("minimised"); // else hidden

    QTest::newRow("window minimised") << true;
    QTest::newRow("window hidden") << false;
}

void VideoPlayerPageTest::backgroundPausesForGood()
{
    QFETCH(bool, minimised);
    openVideo(kVideo);
    QVERIFY2(waitUntilPlayedPast(200), qPrintable(player()->errorString()));
    QWidget& window = m_window->window();

    // Both ways of going to the background must pause the player before the call returns: the
    // comparison that follows does not wait.
    if (minimised)
        window.setWindowState(Qt::WindowMinimized);
    else
        window.hide();
    QCOMPARE(player()->playbackState(), QMediaPlayer::PausedState);

    if (minimised)
        window.setWindowState(Qt::WindowNoState);
    else
        window.show();
    // Coming back must not resume the video; the user has to start it again. The awake lock must
    // be free too, since a player that went on by itself would hold it.
    QCOMPARE(player()->playbackState(), QMediaPlayer::PausedState);
    QTRY_VERIFY(m_screenSaver->heldCookies().isEmpty());
}

void VideoPlayerPageTest::escapeLeavesFullScreenBeforeGoingBack()
{
    openVideo(kVideo);
    QVERIFY2(waitUntilPlayedPast(200), qPrintable(player()->errorString()));

    QTest::keyClick(stage(), Qt::Key_F);
    QVERIFY(stage()->isShownFullScreen());
    QVERIFY2(stage()->isWindow(), "the video leaves the page to fill the screen");
    // The first Escape is used up by full screen: the stage returns into the page, which is still
    // the router's top.
    QTest::keyClick(stage(), Qt::Key_Escape);
    QVERIFY(!stage()->isShownFullScreen());
    QVERIFY(!stage()->isWindow());
    QCOMPARE(m_window->router().top(), static_cast<QWidget*>(m_page.data()));

    // With the stage back in the page, the same key now leaves it. The page is deleted some time
    // after the key, so its pointer is waited for, and the sign-in page beneath comes to the top.
    QTest::keyClick(stage(), Qt::Key_Escape);
    QTRY_VERIFY(m_page.isNull());
    QCOMPARE(m_window->topName(), u"SignInRoute"_s);
}

void VideoPlayerPageTest::leavingStopsAndDeletesThePlayer()
{
    openVideo(kVideo);
    QVERIFY2(waitUntilPlayedPast(200), qPrintable(player()->errorString()));
    // Kept separately from player(), which finds nothing once the page has gone.
    const QPointer<QMediaPlayer> playing = player();
    // The lock has to be held before leaving, or the last check would pass without showing that
    // leaving releases it.
    QTRY_COMPARE(m_screenSaver->heldCookies().size(), 1);

    QVERIFY(m_window->router().pop());
    QCOMPARE(playing->playbackState(), QMediaPlayer::PausedState); // silent at once, before it goes

    QTRY_VERIFY(playing.isNull());
    QTRY_VERIFY(m_screenSaver->heldCookies().isEmpty());
}

void VideoPlayerPageTest::missingVideoShowsTheErrorInItsPlace()
{
    // Made before the page opens, so that messages from the very start of loading are captured.
    const MessageCapture capture;
    openVideo(u"/files/media/missing.mp4"_s);

    // The label is found before the error has arrived: it is part of the page from the start and
    // becomes visible when playback fails.
    auto* error = m_page->findChild<QLabel*>(u"videoError"_s);
    QTRY_VERIFY_WITH_TIMEOUT(error->isVisible(), kPlaybackTimeout);
    QCOMPARE(error->text(), u"This video cannot be played."_s);
    QVERIFY(!m_page->findChild<QWidget*>(u"videoOutput"_s)->isVisible());
    QVERIFY2(m_window->snackBarText().isEmpty(), "the page shows nothing else");
    QVERIFY2(
        !m_page->findChild<QWidget*>(u"videoSubtitles"_s)->isEnabled(), "no video, no subtitles to turn on");
    QTRY_VERIFY(m_screenSaver->heldCookies().isEmpty());
    const QStringList logged = capture.messagesOf("veltra.media");
    QVERIFY2(!logged.isEmpty(), "the player's error reaches the log");
    // Matches 32 small hexadecimal digits in a row anywhere in a message, so a key inside a longer
    // address is found too. The loop below goes through the messages of every category captured,
    // not just those of the media category.
    const QRegularExpression key(u"[0-9a-f]{32}"_s);
    for (const QString& message : capture.messages())
        QVERIFY2(!key.match(message).hasMatch(), qPrintable("a relay key shows: " + message));
}

void VideoPlayerPageTest::controlsAreNamedForAssistiveTools()
{
    openVideo(kVideo);
    QVERIFY2(waitUntilPlayedPast(200), qPrintable(player()->errorString()));
    // The subtitle button's name depends on whether a track is shown, so the table below holds
    // only after the track has been turned on.
    QTRY_COMPARE(player()->activeSubtitleTrack(), 0);

    // Names as they are while the video plays: the play button offers to pause, and the subtitle
    // button offers to hide.
    const QList<std::pair<QString, QString>> controls {
        { u"videoPlayPause"_s, u"Pause"_s },
        { u"videoPosition"_s, u"Position"_s },
        { u"videoMute"_s, u"Unmute"_s }, // no audio device here: nothing to hear
        { u"videoVolume"_s, u"Volume"_s },
        { u"videoSubtitles"_s, u"Hide subtitles"_s },
        { u"videoFullScreen"_s, u"Full screen"_s },
    };
    for (const auto& [objectName, accessibleName] : controls) {
        auto* control = m_page->findChild<QWidget*>(objectName);
        QVERIFY2(control, qPrintable(objectName));
        QCOMPARE(control->accessibleName(), accessibleName);
        // TabFocus is one bit of the policy, so a control with a wider policy such as StrongFocus
        // passes as well.
        QVERIFY2(control->focusPolicy() & Qt::TabFocus, qPrintable(objectName + u" is reachable by Tab"_s));
    }
    QVERIFY2(!m_page->findChild<QWidget*>(u"videoVolume"_s)->isEnabled(), "no audio device: no volume");
    // Only the total is compared, since the elapsed time before the slash moves on during the
    // test.
    QVERIFY(m_page->findChild<QLabel*>(u"videoTime"_s)->text().contains(u" / 0:04"_s));
}

void VideoPlayerPageTest::subtitlesShowAtOnceAndTurnOffAndOn()
{
    openVideo(kVideo);
    QVERIFY2(waitUntilPlayedPast(200), qPrintable(player()->errorString()));
    // These waits follow the order in which subtitles come about: the track is found, it is made
    // active, and its first text reaches the video sink once playback is at its time.
    QTRY_COMPARE(player()->subtitleTracks().size(), 1);
    QTRY_COMPARE(player()->activeSubtitleTrack(), 0);
    QTRY_COMPARE(player()->videoSink()->subtitleText(), u"Loosen the needle clamp screw."_s);
    auto* toggle = m_page->findChild<QAbstractButton*>(u"videoSubtitles"_s);
    QVERIFY(toggle->isEnabled());

    toggle->click();
    // Qt uses -1 for no active track and counts tracks from 0.
    QCOMPARE(player()->activeSubtitleTrack(), -1);
    QCOMPARE(toggle->accessibleName(), u"Show subtitles"_s);
    QTRY_VERIFY2(player()->videoSink()->subtitleText().isEmpty(), "no text over the picture");
    // The position is read once, when the call is made. From 1200 ms, for instance, the video must
    // get beyond 1300 ms.
    QVERIFY2(waitUntilPlayedPast(player()->position() + 100), "the video plays on without them");

    toggle->click();
    QCOMPARE(player()->activeSubtitleTrack(), 0);
    QCOMPARE(toggle->accessibleName(), u"Hide subtitles"_s);

    // The choice belongs to the user: rebuilding the controls in another language keeps it.
    toggle->click();
    m_window->changeSystemLocale(QLocale(QLocale::Italian, QLocale::Italy));
    // The button is looked up again on each try because the change of language rebuilds the
    // controls; `toggle` must not be used from here on.
    QTRY_COMPARE(
        m_page->findChild<QWidget*>(u"videoSubtitles"_s)->accessibleName(), u"Mostra i sottotitoli"_s);
    QCOMPARE(player()->activeSubtitleTrack(), -1);
}

void VideoPlayerPageTest::languageChangeKeepsThePlayerAndTranslatesTheControls()
{
    openVideo(kVideo);
    QVERIFY2(waitUntilPlayedPast(200), qPrintable(player()->errorString()));
    // Guarded pointers, so that a player or picture deleted by the rebuild would show as null and
    // not as a dangling address.
    const QPointer<QMediaPlayer> playing = player();
    const QPointer<QWidget> output = m_page->findChild<QWidget*>(u"videoOutput"_s);

    m_window->changeSystemLocale(QLocale(QLocale::Italian, QLocale::Italy));

    QTRY_COMPARE(m_page->findChild<QWidget*>(u"videoPlayPause"_s)->accessibleName(), u"Pausa"_s);
    // Exactly one button of this name: the controls in the old language are gone and do not linger
    // beside the new ones.
    QCOMPARE(m_page->findChildren<QWidget*>(u"videoPlayPause"_s).size(), 1);
    QCOMPARE(player(), playing.data());
    QVERIFY2(output && output->isVisible(), "the picture stays on the page");
    QCOMPARE(player()->playbackState(), QMediaPlayer::PlayingState);
}

// QTEST_MAIN creates a QApplication, which widgets need. The include after it brings in the
// meta-object code of a class declared in a .cpp file.
QTEST_MAIN(VideoPlayerPageTest)
#include "VideoPlayerPageTest.moc"
