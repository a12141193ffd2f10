#pragma once

#include "pages/chrome/Page.h"
#include "platform/ScreenAwakeLock.h"

#include <QUrl>

class BackgroundWatch;
class MediaRelay;
class QAudioOutput;
class QMediaPlayer;
class VideoStage;

// A video document: the video, playing as soon as the page opens, with the controls a desktop
// player has (see VideoStage and VideoControls). The screen stays on while it plays; it pauses
// when the client goes to the background or the page is hidden, and never resumes by itself. The
// player stops and goes with the page.
class VideoPlayerPage : public Page
{
    Q_OBJECT

public:
    // `address`: the document's https address on the portal; `name`: its display name.
    VideoPlayerPage(QString address, QString name, QWidget* parent = nullptr);
    ~VideoPlayerPage() override;

protected:
    QWidget* build() override;
    void afterFirstFrame() override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void start();
    void pauseIfPlaying();
    // The video's first subtitle track shows unless the user has chosen.
    void showFirstSubtitles();
    void playerFailed();
    void showFailure();

    QString m_name;
    QUrl m_address;
    // The relay belongs to the page rather than to the process: its keys and its listening port
    // live exactly as long as the one player that uses them, so nothing stays reachable on the
    // loopback once the video is closed, and each page's relay is its own (one video plays at a
    // time, so a second listening port never stays around).
    MediaRelay* m_relay = nullptr;
    QMediaPlayer* m_player;
    // None on a machine without an audio device: the picture still plays.
    QAudioOutput* m_audio = nullptr;
    VideoStage* m_stage;
    BackgroundWatch* m_background;
    ScreenAwakeLock m_awake;
    bool m_failed = false;
    bool m_subtitlesChosen = false;
};
