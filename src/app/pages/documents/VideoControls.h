#pragma once

#include <QWidget>

class AppIconButton;
class QAudioOutput;
class QLabel;
class QMediaPlayer;
class QSlider;

// The controls under a video: play/pause, the position slider with the elapsed and total time,
// mute and volume, subtitles on and off (off while the video has no subtitle track), and full
// screen. They follow the player's state and change it; the keyboard
// shortcuts of the video reach the player through the same functions. Without an audio output
// (a machine without a sound device) mute and volume are off.
class VideoControls : public QWidget
{
    Q_OBJECT

public:
    // What one press of an arrow key moves: the position, and the volume in percent points.
    static constexpr qint64 seekStepMilliseconds = 5000;
    static constexpr int volumeStepPercent = 5;

    // `audio` may be null.
    VideoControls(QMediaPlayer* player, QAudioOutput* audio, QWidget* parent = nullptr);

    void togglePlayback();
    // Moves the position by `milliseconds` (negative: back), within the video.
    void seekBy(qint64 milliseconds);
    // Changes the volume by `percent` points, between 0 and 100.
    void changeVolumeBy(int percent);
    // Shows whether the video fills the screen on the full-screen button.
    void markFullScreen(bool fullScreen);

Q_SIGNALS:
    void fullScreenToggleRequested();

private:
    AppIconButton* iconButton(const QString& objectName, void (VideoControls::*onPressed)());
    void toggleMute();
    // Between the first subtitle track and none.
    void toggleSubtitles();
    void requestFullScreenToggle();
    void showPlaybackState();
    void showPosition();
    void showAudio();
    void showSubtitles();

    QMediaPlayer* m_player;
    QAudioOutput* m_audio;
    AppIconButton* m_playPause;
    QSlider* m_position;
    QLabel* m_time;
    AppIconButton* m_mute;
    QSlider* m_volume;
    AppIconButton* m_subtitles;
    AppIconButton* m_fullScreen;
};
