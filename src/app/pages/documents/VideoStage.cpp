/*
 * Holds the picture, the error text and the controls together and moves them as one between the
 * page and the full screen. Keys, a double click and the controls' button all end in
 * setShownFullScreen, which alone changes m_fullScreen. Playback keys are passed on to the current
 * controls, which act on the player. setControls may be called again at any time, even in full
 * screen, and the new row then takes on the current state.
 */
#include "pages/documents/VideoStage.h"

#include "pages/documents/VideoControls.h"
#include "ui/kit/ActiveTheme.h"

#include <QKeyEvent>
#include <QLabel>
#include <QStackedLayout>
#include <QVBoxLayout>
#include <QVideoWidget>

namespace {

constexpr int kErrorInsets = 24;

// A widget painted black (the theme's black), with text in the theme's white.
template <typename Widget> Widget* onBlack(Widget* widget)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, activeTheme().colors.black);
    palette.setColor(QPalette::WindowText, activeTheme().colors.white);
    widget->setPalette(palette);
    // A plain widget does not fill its own background, so the palette's black would otherwise not
    // appear.
    widget->setAutoFillBackground(true);
    return widget;
}

} // namespace

VideoStage::VideoStage(QVideoWidget* video, QWidget* parent)
    : QWidget(parent)
    , m_video(video)
    , m_error(onBlack(new QLabel))
{
    setObjectName(QStringLiteral("videoStage"));
    setFocusPolicy(Qt::StrongFocus);
    m_video->setObjectName(QStringLiteral("videoOutput"));
    m_video->setAspectRatioMode(Qt::KeepAspectRatio);
    onBlack(m_video);
    // Double clicks on the picture reach the video widget and not the stage, so the stage watches
    // that widget's events.
    m_video->installEventFilter(this);
    m_error->setObjectName(QStringLiteral("videoError"));
    m_error->setAlignment(Qt::AlignCenter);
    m_error->setWordWrap(true);
    m_error->setMargin(kErrorInsets);

    auto* pictureArea = onBlack(new QWidget);
    pictureArea->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_picture = new QStackedLayout(pictureArea);
    // The first widget added is the current one, so the picture shows until showError switches to
    // the label.
    m_picture->addWidget(m_video);
    m_picture->addWidget(m_error);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The picture takes all the spare height; setControls later adds the controls below it without
    // stretch.
    layout->addWidget(pictureArea, 1);
}

void VideoStage::setControls(VideoControls* controls)
{
    // Deleting the old row also takes it out of the layout and drops its connections. On the first
    // call the pointer is null, which delete accepts.
    delete m_controls;
    m_controls = controls;
    layout()->addWidget(controls);
    // A new row starts out marked as not full screen, which is wrong when it is replaced while the
    // stage fills the screen.
    controls->markFullScreen(m_fullScreen);
    connect(controls, &VideoControls::fullScreenToggleRequested, this,
        [this] { setShownFullScreen(!m_fullScreen); });
}

void VideoStage::showError(const QString& text)
{
    m_error->setText(text);
    // Nothing in the stage switches back to the picture afterwards.
    m_picture->setCurrentWidget(m_error);
}

void VideoStage::setShownFullScreen(bool fullScreen)
{
    // A repeated call ends here, so the window is not rebuilt and no signal is sent without a
    // change.
    if (fullScreen == m_fullScreen)
        return;
    m_fullScreen = fullScreen;
    // As a window of its own the stage leaves its page's layout, and comes back to the same place
    // when it is a plain child again.
    if (fullScreen) {
        // Changing the window flag hides the widget, so each branch has to show the stage again
        // afterwards.
        setWindowFlag(Qt::Window, true);
        showFullScreen();
    } else {
        setWindowState(windowState() & ~Qt::WindowFullScreen);
        setWindowFlag(Qt::Window, false);
        show();
    }
    // Hiding the stage can cost it the focus, and without the focus its keys would stop working.
    setFocus();
    if (m_controls)
        m_controls->markFullScreen(fullScreen);
    // Sent last, when the flag, the window and the button already agree.
    Q_EMIT fullScreenChanged(fullScreen);
}

bool VideoStage::handleKey(const QKeyEvent& event)
{
    // The arrows of the number pad count as the arrows; any other modifier makes another key.
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeyboardModifiers(Qt::KeypadModifier);
    if (modifiers.toInt() != 0)
        return false;
    switch (event.key()) {
    case Qt::Key_Space:
        // The key counts as handled even while there are no controls to act on it.
        if (m_controls)
            m_controls->togglePlayback();
        return true;
    case Qt::Key_Left:
    case Qt::Key_Right:
        if (m_controls)
            m_controls->seekBy(event.key() == Qt::Key_Left ? -VideoControls::seekStepMilliseconds
                                                           : VideoControls::seekStepMilliseconds);
        return true;
    case Qt::Key_Up:
    case Qt::Key_Down:
        if (m_controls)
            m_controls->changeVolumeBy(event.key() == Qt::Key_Down ? -VideoControls::volumeStepPercent
                                                                   : VideoControls::volumeStepPercent);
        return true;
    case Qt::Key_F:
        setShownFullScreen(!m_fullScreen);
        return true;
    case Qt::Key_Escape:
        // Outside full screen Esc belongs to the page (it goes back).
        if (!m_fullScreen)
            return false;
        setShownFullScreen(false);
        return true;
    default:
        return false;
    }
}

bool VideoStage::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_video && event->type() == QEvent::MouseButtonDblClick) {
        setShownFullScreen(!m_fullScreen);
        // Answering true keeps the double click from the video widget itself.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void VideoStage::keyPressEvent(QKeyEvent* event)
{
    // The base class ignores the key, which lets it travel on to the page. Esc outside full screen
    // takes this way.
    if (!handleKey(*event))
        QWidget::keyPressEvent(event);
}
