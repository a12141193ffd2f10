#pragma once

#include <QWidget>

class QKeyEvent;
class QLabel;
class QStackedLayout;
class QVideoWidget;
class VideoControls;

// The video with its controls: the picture scaled to fit and centred on black (or, after a player
// error, the error's text in its place) above the controls. The stage can leave its page to fill
// the screen and come back. It answers the keys of a video player: Space plays or pauses,
// Left/Right move 5 s, Up/Down change the volume, F toggles full screen and Esc leaves it; a
// double click on the picture toggles full screen too.
class VideoStage : public QWidget
{
    Q_OBJECT

public:
    // Takes `video` into the stage.
    explicit VideoStage(QVideoWidget* video, QWidget* parent = nullptr);

    QVideoWidget* videoOutput() const { return m_video; }
    // Puts `controls` under the picture in place of the previous ones, which are deleted.
    void setControls(VideoControls* controls);
    // Shows `text` in place of the picture.
    void showError(const QString& text);

    bool isShownFullScreen() const { return m_fullScreen; }
    void setShownFullScreen(bool fullScreen);
    // Acts on a video key; answers false for any other key.
    bool handleKey(const QKeyEvent& event);

Q_SIGNALS:
    void fullScreenChanged(bool fullScreen);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QVideoWidget* m_video;
    QLabel* m_error;
    QStackedLayout* m_picture;
    VideoControls* m_controls = nullptr;
    bool m_fullScreen = false;
};
