#include "HostWindow.h"

#include "HostDecisions.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#ifdef _WIN32
#include "win/WindowsPlatform.h"

#include <windows.h>
#endif

namespace {

int dpiNear(WindowPoint origin)
{
#ifdef _WIN32
    return monitorDpiAt(origin);
#else
    const QScreen* screen = QGuiApplication::screenAt({ origin.x, origin.y });
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? qRound(96 * screen->devicePixelRatio()) : 96;
#endif
}

} // namespace

HostWindow::HostWindow()
{
    setWindowTitle(QString::fromLatin1(initialWindowTitle));
    const int dpi = dpiNear(initialWindowOrigin);
    const WindowGeometry physical = initialWindowGeometry(initialWindowOrigin, initialWindowSize, dpi);
    // Qt positions widgets in device-independent pixels.
    const double scale = dpi / 96.0;
    setGeometry(qRound(physical.x / scale), qRound(physical.y / scale), qRound(physical.width / scale),
        qRound(physical.height / scale));
#ifdef _WIN32
    applyTitleBarTheme(reinterpret_cast<void*>(winId()));
#endif
}

bool HostWindow::nativeEvent(const QByteArray& eventType, void* message, qintptr* result)
{
#ifdef _WIN32
    if (eventType == "windows_generic_MSG" && isColorizationChange(static_cast<MSG*>(message)->message))
        applyTitleBarTheme(reinterpret_cast<void*>(winId()));
#endif
    return QMainWindow::nativeEvent(eventType, message, result);
}

void HostWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // The module shows the window only once its root view is in place; a show without content
    // is not the one awaited. The first frame is painted when the platform exposes the window.
    if (!m_rootViewReported && centralWidget() && windowHandle())
        windowHandle()->installEventFilter(this);
}

bool HostWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == windowHandle() && event->type() == QEvent::Expose && windowHandle()->isExposed()
        && !m_rootViewReported) {
        m_rootViewReported = true;
        windowHandle()->removeEventFilter(this);
        // Queued, so that the signal follows the painting this exposure starts.
        QMetaObject::invokeMethod(this, &HostWindow::rootViewShown, Qt::QueuedConnection);
    }
    return QMainWindow::eventFilter(watched, event);
}
