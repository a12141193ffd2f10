/*
 * Joins camera, image capture and preview in one media session and turns a press of the shutter
 * into a photo. Callers use capture(), which opens the window as a dialog, waits for its end and
 * returns what the captured signal delivered. Inside the window, a taken image is sent out and the
 * window closes, while an error from the camera or the capture puts a message in place of the
 * preview.
 */
#include "pages/photos/PhotoCaptureWindow.h"

#include "ui/kit/ActiveTheme.h"
#include "ui/kit/AppButton.h"
#include "ui/kit/AppIcon.h"
#include "ui/kit/AppIconButton.h"
#include "ui/kit/ThemedLabel.h"
#include "ui/shell/AppRouter.h"
#include "ui/shell/Translate.h"

#include <QCamera>
#include <QCoroFuture>
#include <QHBoxLayout>
#include <QImageCapture>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QPointer>
#include <QVBoxLayout>
#include <QVideoWidget>

namespace {

constexpr int windowPadding = 16;

QCameraDevice preferredCamera()
{
    for (const QCameraDevice& device : QMediaDevices::videoInputs()) {
        if (device.position() == QCameraDevice::BackFace)
            return device;
    }
    // A computer's webcam often reports no position, so the default device is the usual result
    // there. Without any camera this is a null device.
    return QMediaDevices::defaultVideoInput();
}

} // namespace

PhotoCaptureWindow::PhotoCaptureWindow(QWidget* parent)
    : QWidget(parent)
    , m_session(new QMediaCaptureSession(this))
    , m_camera(new QCamera(preferredCamera(), this))
    , m_imageCapture(new QImageCapture(this))
    , m_preview(new QVideoWidget)
    , m_shutter(new AppButton(
          l10n::tr("cameraShutter"), [this] { m_imageCapture->capture(); }, activeTheme().scheme.primary))
    , m_failure(new ThemedLabel(QString(), activeTheme().text.bodyLarge))
{
    setObjectName(QStringLiteral("photoCaptureWindow"));
    m_preview->setObjectName(QStringLiteral("cameraPreview"));
    m_preview->setAccessibleName(l10n::tr("camera"));
    m_shutter->setObjectName(QStringLiteral("shutterButton"));
    // The shutter stays disabled until the capture reports that it is ready, since a capture
    // requested earlier would fail.
    m_shutter->setEnabled(false);
    m_failure->setObjectName(QStringLiteral("cameraFailure"));
    m_failure->setAlignment(Qt::AlignCenter);
    m_failure->setStyleSheet(QStringLiteral("color: white"));
    m_failure->hide();
    auto* closeButton = new AppIconButton(AppIcons::close, l10n::tr("close"), [this] { closeWindow(); });
    closeButton->setObjectName(QStringLiteral("closeCameraButton"));
    closeButton->setIconColor(Qt::white);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(windowPadding, windowPadding, windowPadding, windowPadding);
    auto* top = new QHBoxLayout;
    top->addStretch(1);
    top->addWidget(closeButton);
    layout->addLayout(top);
    layout->addWidget(m_preview, 1);
    // The message has the same stretch as the preview; as one of them is hidden, the other takes
    // the whole space between the close button and the shutter.
    layout->addWidget(m_failure, 1);
    layout->addWidget(m_shutter);

    m_session->setCamera(m_camera);
    m_session->setImageCapture(m_imageCapture);
    m_session->setVideoOutput(m_preview);
    connect(m_imageCapture, &QImageCapture::readyForCaptureChanged, m_shutter, &QWidget::setEnabled);
    connect(m_imageCapture, &QImageCapture::imageCaptured, this, [this](int, const QImage& photo) {
        // A photo can still arrive after the user has closed the window; it is dropped, so closing
        // means no photo.
        if (m_closing)
            return;
        // The photo goes out before the window closes, because capture() returns whatever it holds
        // once the dialog has ended.
        Q_EMIT captured(photo);
        closeWindow();
    });
    connect(m_imageCapture, &QImageCapture::errorOccurred, this,
        [this](int, QImageCapture::Error, const QString& reason) { showFailure(reason); });
    connect(m_camera, &QCamera::errorOccurred, this,
        [this](QCamera::Error, const QString& reason) { showFailure(reason); });
    m_camera->start();
}

PhotoCaptureWindow::~PhotoCaptureWindow()
{
    // The camera stops while the session and the preview still exist; QWidget's destructor deletes
    // the children after this body.
    m_camera->stop();
}

QString PhotoCaptureWindow::missingCameraText()
{
    return QMediaDevices::videoInputs().isEmpty() ? l10n::tr("cameraUnavailable") : QString();
}

QCoro::Task<std::optional<QImage>> PhotoCaptureWindow::capture(QWidget* context)
{
    auto* window = new PhotoCaptureWindow;
    std::optional<QImage> photo;
    // The lambda writes into a local of the coroutine, which stays alive while the dialog is
    // awaited. The window is also the connection's context, so the connection ends with it.
    connect(window, &PhotoCaptureWindow::captured, window, [&photo](const QImage& taken) { photo = taken; });
    co_await AppRouter::of(context).showFullScreenDialog(window);
    co_return photo;
}

void PhotoCaptureWindow::showFailure(const QString& reason)
{
    m_preview->hide();
    m_shutter->setEnabled(false);
    m_failure->setText(l10n::tr("cameraFailed").arg(reason));
    m_failure->show();
}

void PhotoCaptureWindow::closeWindow()
{
    if (m_closing)
        return;
    // The flag is set before the pop, so a second call, say from the close button after a photo
    // was taken, cannot pop the router twice.
    m_closing = true;
    AppRouter::of(this).pop();
}
