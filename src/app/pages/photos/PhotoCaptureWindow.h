#pragma once

#include <QCoroTask>
#include <QImage>
#include <QWidget>
#include <optional>

class AppButton;
class QCamera;
class QImageCapture;
class QMediaCaptureSession;
class QVideoWidget;
class ThemedLabel;

// Takes one photo with the computer's camera: the live picture of the rear camera (else the
// default one) fills the window, with a shutter button below it and a close button above. A
// camera that does not start says so in place of the picture.
class PhotoCaptureWindow : public QWidget
{
    Q_OBJECT

public:
    explicit PhotoCaptureWindow(QWidget* parent = nullptr);
    ~PhotoCaptureWindow() override;

    // Why photos cannot be taken here (no camera connected); empty when a camera is there.
    static QString missingCameraText();
    // Shows the window over the router of `context` as a full-screen dialog; answers the photo
    // taken, none when it was closed without one.
    static QCoro::Task<std::optional<QImage>> capture(QWidget* context);

Q_SIGNALS:
    // The photo taken, just before the window closes.
    void captured(const QImage& photo);

private:
    void showFailure(const QString& reason);
    void closeWindow();

    QMediaCaptureSession* m_session;
    QCamera* m_camera;
    QImageCapture* m_imageCapture;
    QVideoWidget* m_preview;
    AppButton* m_shutter;
    ThemedLabel* m_failure;
    bool m_closing = false;
};
