/*
 * Puts a row of buttons and sliders on a media player and its optional audio output. The player
 * and the output hold the state: user actions change them, and their signals call the show
 * functions, which read them afresh and redraw the widgets. So a change made elsewhere, such as by
 * a key, shows here as well. Full screen is the exception: the controls only ask for it, and their
 * owner reports the result through markFullScreen.
 */
#include "pages/documents/VideoControls.h"

#include "pages/documents/MediaTimeText.h"
#include "ui/kit/ActiveTheme.h"
#include "ui/kit/AppIconButton.h"
#include "ui/kit/ThemedLabel.h"
#include "ui/shell/Translate.h"

#include <QAudioOutput>
#include <QHBoxLayout>
#include <QMediaMetaData>
#include <QMediaPlayer>
#include <QSlider>
#include <algorithm>
#include <cmath>

namespace {

constexpr int kSpacing = 8;
constexpr int kVolumeWidth = 96;
// Page Up and Page Down move six times as far as an arrow key, 30 seconds against 5.
constexpr int kSeekPageMilliseconds = 30000;
constexpr int kVolumePageStepPercent = 20;

QSlider* horizontalSlider(const QString& objectName, const QString& accessibleName)
{
    auto* slider = new QSlider(Qt::Horizontal);
    slider->setObjectName(objectName);
    slider->setAccessibleName(accessibleName);
    slider->setFocusPolicy(Qt::StrongFocus);
    return slider;
}

// A float holds most percentages only nearly. Rounding reads 0.55 as 55 whichever side of it the
// stored value lies; cutting off could give 54 and make repeated steps drift.
int volumePercent(const QAudioOutput& audio)
{
    return static_cast<int>(std::lround(audio.volume() * 100));
}

} // namespace

VideoControls::VideoControls(QMediaPlayer* player, QAudioOutput* audio, QWidget* parent)
    : QWidget(parent)
    , m_player(player)
    , m_audio(audio)
    , m_playPause(iconButton(QStringLiteral("videoPlayPause"), &VideoControls::togglePlayback))
    , m_position(horizontalSlider(QStringLiteral("videoPosition"), l10n::tr("videoPosition")))
    , m_time(new ThemedLabel(QString(), activeTheme().text.bodyMedium))
    , m_mute(iconButton(QStringLiteral("videoMute"), &VideoControls::toggleMute))
    , m_volume(horizontalSlider(QStringLiteral("videoVolume"), l10n::tr("videoVolume")))
    , m_subtitles(iconButton(QStringLiteral("videoSubtitles"), &VideoControls::toggleSubtitles))
    , m_fullScreen(iconButton(QStringLiteral("videoFullScreen"), &VideoControls::requestFullScreenToggle))
{
    setObjectName(QStringLiteral("videoControls"));
    m_time->setObjectName(QStringLiteral("videoTime"));
    m_time->setAccessibleDescription(l10n::tr("videoPosition"));
    // The keys of a focused position slider move it as the video's arrow keys do.
    m_position->setSingleStep(static_cast<int>(seekStepMilliseconds));
    m_position->setPageStep(kSeekPageMilliseconds);
    m_volume->setRange(0, 100);
    m_volume->setSingleStep(volumeStepPercent);
    m_volume->setPageStep(kVolumePageStepPercent);
    m_volume->setFixedWidth(kVolumeWidth);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(kSpacing, kSpacing, kSpacing, kSpacing);
    layout->setSpacing(kSpacing);
    layout->addWidget(m_playPause);
    layout->addWidget(m_position, 1);
    layout->addWidget(m_time);
    layout->addWidget(m_mute);
    layout->addWidget(m_volume);
    layout->addWidget(m_subtitles);
    layout->addWidget(m_fullScreen);

    // actionTriggered comes from the user only (keys, clicks, dragging), never from the updates
    // that follow the playing video.
    connect(m_position, &QSlider::actionTriggered, this,
        [this] { m_player->setPosition(m_position->sliderPosition()); });
    // When actionTriggered arrives, sliderPosition() already holds the new place while value()
    // still holds the old one, here and for the position above. A place of 35 sets the volume to
    // 0.35.
    connect(m_volume, &QSlider::actionTriggered, this, [this] {
        if (m_audio)
            m_audio->setVolume(static_cast<float>(m_volume->sliderPosition()) / 100.0F);
    });
    connect(m_player, &QMediaPlayer::playbackStateChanged, this, &VideoControls::showPlaybackState);
    connect(m_player, &QMediaPlayer::positionChanged, this, &VideoControls::showPosition);
    // The slider's range and the total time depend on the duration, so a new duration redraws the
    // same things as a new position.
    connect(m_player, &QMediaPlayer::durationChanged, this, &VideoControls::showPosition);
    connect(m_player, &QMediaPlayer::tracksChanged, this, &VideoControls::showSubtitles);
    connect(m_player, &QMediaPlayer::activeTracksChanged, this, &VideoControls::showSubtitles);
    if (m_audio) {
        connect(m_audio, &QAudioOutput::volumeChanged, this, &VideoControls::showAudio);
        connect(m_audio, &QAudioOutput::mutedChanged, this, &VideoControls::showAudio);
    }
    // Signals tell only of changes, and the player may already be playing when the controls are
    // made again for a rebuilt page, so the present state is read once here.
    showPlaybackState();
    showPosition();
    showAudio();
    showSubtitles();
    markFullScreen(false);
}

// Runs while the constructor is still setting up members, so it only stores the function; the call
// comes with the press.
AppIconButton* VideoControls::iconButton(const QString& objectName, void (VideoControls::*onPressed)())
{
    auto* button
        = new AppIconButton(AppIcons::playArrow, QString(), [this, onPressed] { (this->*onPressed)(); });
    button->setObjectName(objectName);
    button->setFocusPolicy(Qt::StrongFocus);
    return button;
}

void VideoControls::togglePlayback()
{
    if (m_player->playbackState() == QMediaPlayer::PlayingState)
        m_player->pause();
    else
        m_player->play();
}

// In a video of 60000 ms, 5000 forward from 58000 stops at 60000, and 5000 back from 2000 stops at
// 0. While the duration is unknown, the target itself is the upper limit, so a move forward is not
// held back.
void VideoControls::seekBy(qint64 milliseconds)
{
    const qint64 end = m_player->duration() > 0 ? m_player->duration() : m_player->position() + milliseconds;
    // With no duration, going back 5000 from 2000 makes the end -3000; raising it to 0 keeps the
    // upper limit from falling below the lower one, which std::clamp does not allow.
    m_player->setPosition(
        std::clamp<qint64>(m_player->position() + milliseconds, 0, std::max<qint64>(end, 0)));
}

// Counts in whole percent: 98 plus 5 is held at 100 and sets 1.0. The slider follows through
// volumeChanged, and muting is left as it is.
void VideoControls::changeVolumeBy(int percent)
{
    if (!m_audio)
        return;
    m_audio->setVolume(static_cast<float>(std::clamp(volumePercent(*m_audio) + percent, 0, 100)) / 100.0F);
}

void VideoControls::toggleMute()
{
    if (m_audio)
        m_audio->setMuted(!m_audio->isMuted());
}

void VideoControls::toggleSubtitles()
{
    if (m_player->subtitleTracks().isEmpty())
        return;
    // -1 stands for no track. If a later track was active, switching off and on again ends at the
    // first one.
    m_player->setActiveSubtitleTrack(m_player->activeSubtitleTrack() >= 0 ? -1 : 0);
    showSubtitles();
}

// The icon stays as it is until the owner calls markFullScreen.
void VideoControls::requestFullScreenToggle()
{
    Q_EMIT fullScreenToggleRequested();
}

void VideoControls::markFullScreen(bool fullScreen)
{
    const QString name = l10n::tr(fullScreen ? "videoLeaveFullScreen" : "videoFullScreen");
    m_fullScreen->setAppIcon(fullScreen ? AppIcons::fullscreenExit : AppIcons::fullscreen);
    m_fullScreen->setAccessibleName(name);
    m_fullScreen->setToolTip(name);
}

void VideoControls::showPlaybackState()
{
    const bool playing = m_player->playbackState() == QMediaPlayer::PlayingState;
    const QString name = l10n::tr(playing ? "videoPause" : "videoPlay");
    m_playPause->setAppIcon(playing ? AppIcons::pause : AppIcons::playArrow);
    m_playPause->setAccessibleName(name);
    m_playPause->setToolTip(name);
}

void VideoControls::showPosition()
{
    const qint64 duration = m_player->duration();
    // The range comes before the value, since a slider holds its value within its range. An
    // unknown duration gives 0 to 0.
    m_position->setRange(0, static_cast<int>(std::max<qint64>(duration, 0)));
    // While the user drags the handle, the playing video must not pull it away; the time text
    // still follows.
    if (!m_position->isSliderDown())
        m_position->setValue(static_cast<int>(m_player->position()));
    // Both times are formed with the same duration: 65000 ms into a video of one hour reads
    // "0:01:05 / 1:00:00".
    m_time->setText(QStringLiteral("%1 / %2").arg(
        mediaTimeText(m_player->position(), duration), mediaTimeText(duration, duration)));
}

void VideoControls::showAudio()
{
    m_mute->setEnabled(m_audio != nullptr);
    m_volume->setEnabled(m_audio != nullptr);
    // Without an output the controls look muted at volume 0. With one, a muted slider keeps its
    // volume, which shows what unmuting returns to.
    const bool muted = !m_audio || m_audio->isMuted();
    const QString name = l10n::tr(muted ? "videoUnmute" : "videoMute");
    m_mute->setAppIcon(muted ? AppIcons::volumeOff : AppIcons::volumeUp);
    m_mute->setAccessibleName(name);
    m_mute->setToolTip(name);
    m_volume->setValue(m_audio ? volumePercent(*m_audio) : 0);
}

void VideoControls::showSubtitles()
{
    // Disabled in the same case in which toggleSubtitles does nothing. The icon shows the present
    // state, the name what a press will do.
    m_subtitles->setEnabled(!m_player->subtitleTracks().isEmpty());
    const bool shown = m_player->activeSubtitleTrack() >= 0;
    const QString name = l10n::tr(shown ? "videoSubtitlesOff" : "videoSubtitlesOn");
    m_subtitles->setAppIcon(shown ? AppIcons::subtitles : AppIcons::subtitlesOff);
    m_subtitles->setAccessibleName(name);
    m_subtitles->setToolTip(name);
}
