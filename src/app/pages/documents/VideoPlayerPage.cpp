#include "pages/documents/VideoPlayerPage.h"

#include "core/AppContext.h"
#include "core/LogCategories.h"
#include "pages/chrome/AppTopBar.h"
#include "pages/chrome/PageScaffold.h"
#include "pages/documents/BackgroundWatch.h"
#include "pages/documents/VideoControls.h"
#include "pages/documents/VideoStage.h"
#include "server/transport/MediaRelay.h"
#include "server/transport/NetworkExchange.h"
#include "ui/shell/AppRouter.h"
#include "ui/shell/Translate.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QKeyEvent>
#include <QLoggingCategory>
#include <QMediaDevices>
#include <QMediaMetaData>
#include <QMediaPlayer>
#include <QVBoxLayout>
#include <QVideoWidget>

namespace {

QLoggingCategory::CategoryFilter filterBeforePlayerSources = nullptr;

// Qt's media player writes the address it plays to its debug category, and that address carries
// the relay's key: the category stays silent at debug level even when the logging rules enable it.
void silencePlayerSources(QLoggingCategory* category)
{
    if (filterBeforePlayerSources)
        filterBeforePlayerSources(category);
    if (qstrcmp(category->categoryName(), "qt.multimedia.player") == 0)
        category->setEnabled(QtDebugMsg, false);
}

void keepPlayerSourcesOutOfTheLog()
{
    static const bool installed = [] {
        filterBeforePlayerSources = QLoggingCategory::installFilter(silencePlayerSources);
        return true;
    }();
    Q_UNUSED(installed)
}

} // namespace

VideoPlayerPage::VideoPlayerPage(QString address, QString name, QWidget* parent)
    : Page(parent)
    , m_name(std::move(name))
    , m_address(address)
    , m_player(new QMediaPlayer(this))
    , m_stage(new VideoStage(new QVideoWidget, this))
    , m_background(new BackgroundWatch(this))
    , m_awake(QStringLiteral("Playing a video"))
{
    setObjectName(QStringLiteral("VideoPlayerPage"));
    // The stage takes the focus for the player's keys; assistive tools name it by the video.
    m_stage->setAccessibleName(m_name);
    keepPlayerSourcesOutOfTheLog();
    if (!QMediaDevices::audioOutputs().isEmpty()) {
        m_audio = new QAudioOutput(m_player);
        m_player->setAudioOutput(m_audio);
    }
    m_player->setVideoOutput(m_stage->videoOutput());
    connect(m_player, &QMediaPlayer::errorOccurred, this, &VideoPlayerPage::playerFailed);
    connect(m_player, &QMediaPlayer::playbackStateChanged, this, [this](QMediaPlayer::PlaybackState state) {
        if (state == QMediaPlayer::PlayingState)
            m_awake.acquire();
        else
            m_awake.release();
    });
    connect(m_player, &QMediaPlayer::tracksChanged, this, &VideoPlayerPage::showFirstSubtitles);
    connect(m_background, &BackgroundWatch::wentToBackground, this, &VideoPlayerPage::pauseIfPlaying);
    m_background->watch(m_stage);
    rebuild();
    start();
}

VideoPlayerPage::~VideoPlayerPage()
{
    // The sound ends now, not when Qt gets round to the children.
    m_player->stop();
    delete m_player;
}

void VideoPlayerPage::start()
{
    try {
        m_relay = new MediaRelay(appContext().settings, this);
        m_player->setSource(m_relay->relayAddress(m_address));
    } catch (const std::exception& error) {
        qCWarning(lcMedia).noquote() << "The video" << NetworkExchange::displayAddress(m_address)
                                     << "cannot be played:" << error.what();
        showFailure();
        return;
    }
    m_player->play();
}

QWidget* VideoPlayerPage::build()
{
    auto* body = new QWidget;
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_stage);
    m_stage->setControls(new VideoControls(m_player, m_audio));
    m_stage->show();
    if (m_failed)
        m_stage->showError(l10n::tr("videoError"));
    auto* topBar = new AppTopBar(m_name, AppTopBar::Leading::Back);
    auto* scaffold = new PageScaffold(topBar, body, nullptr);
    topBar->installBackShortcut(scaffold, QKeySequence(Qt::Key_Backspace));
    return scaffold;
}

void VideoPlayerPage::afterFirstFrame()
{
    m_stage->setFocus();
}

void VideoPlayerPage::showEvent(QShowEvent* event)
{
    Page::showEvent(event);
    m_background->watch(window());
}

void VideoPlayerPage::hideEvent(QHideEvent* event)
{
    // Hidden with its window, or by a page on top of it, or on the way out of the stack.
    pauseIfPlaying();
    Page::hideEvent(event);
}

void VideoPlayerPage::keyPressEvent(QKeyEvent* event)
{
    // Outside full screen (the full-screen stage takes its keys itself) Esc goes back; Alt+Left
    // is the top bar's own shortcut.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        AppRouter::of(this).pop();
        return;
    }
    if (!m_stage->handleKey(*event))
        Page::keyPressEvent(event);
}

void VideoPlayerPage::showFirstSubtitles()
{
    // Once, when the tracks are first known: after that the subtitles are the user's choice.
    if (m_subtitlesChosen || m_player->subtitleTracks().isEmpty())
        return;
    m_subtitlesChosen = true;
    m_player->setActiveSubtitleTrack(0);
}

void VideoPlayerPage::pauseIfPlaying()
{
    // Pausing a stopped or failed player would load the video again.
    if (m_player->playbackState() == QMediaPlayer::PlayingState)
        m_player->pause();
}

void VideoPlayerPage::playerFailed()
{
    // The backend reports one failure in several errors, and stays in the playing state after them.
    if (m_failed)
        return;
    m_player->stop();
    const QString source = m_relay ? m_relay->redacted(m_player->errorString()) : m_player->errorString();
    qCWarning(lcMedia).noquote() << "The video" << NetworkExchange::displayAddress(m_address)
                                 << "cannot be played:" << source;
    showFailure();
}

void VideoPlayerPage::showFailure()
{
    m_failed = true;
    m_stage->showError(l10n::tr("videoError"));
}
