#include "ui/shell/WindowManager.h"

#include "core/LogCategories.h"

#include <QCoroSignal>
#include <QEvent>
#include <QMainWindow>
#include <QScreen>
#include <QSettings>
#include <QWidget>
#include <stdexcept>

namespace {

const QString geometryKey = QStringLiteral("window/geometry");

} // namespace

WindowManager::WindowManager(QMainWindow* window, QObject* parent)
    : QObject(parent)
    , m_window(window)
{
    if (m_window)
        m_window->installEventFilter(this);
}

void WindowManager::ensureInitialized() const
{
    if (!m_window)
        throw std::runtime_error("the host gave no main window to draw into");
}

QCoro::Task<> WindowManager::waitUntilReadyToShow()
{
    if (!m_hasContent)
        co_await qCoro(this, &WindowManager::contentReady);
    if (m_window)
        bringUp();
}

void WindowManager::setContent(QWidget* rootView)
{
    ensureInitialized();
    m_window->setCentralWidget(rootView);
    m_hasContent = true;
    Q_EMIT contentReady();
}

void WindowManager::bringUp()
{
    constexpr Qt::WindowFlags normalTitleBar = Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
        | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint;
    m_window->setWindowFlags(normalTitleBar);
    m_window->setWindowState(Qt::WindowNoState);
    m_window->setMinimumSize(minimumSize);
    if (!restorePlacement()) {
        m_window->resize(workingSize);
        if (const QScreen* screen = m_window->screen()) {
            QRect frame = m_window->frameGeometry();
            frame.moveCenter(screen->availableGeometry().center());
            m_window->move(frame.topLeft());
        }
    }
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
    m_window->setFocus(Qt::ActiveWindowFocusReason);
}

bool WindowManager::restorePlacement()
{
    const QString& file = m_placementFile;
    if (file.isEmpty())
        return false;
    // Qt moves a placement whose screen has gone back onto an available one.
    const QByteArray geometry = QSettings(file, QSettings::IniFormat).value(geometryKey).toByteArray();
    return !geometry.isEmpty() && m_window->restoreGeometry(geometry);
}

void WindowManager::savePlacement() const
{
    const QString& file = m_placementFile;
    if (file.isEmpty() || !m_window->isVisible())
        return;
    QSettings settings(file, QSettings::IniFormat);
    settings.setValue(geometryKey, m_window->saveGeometry());
    settings.sync();
    if (settings.status() != QSettings::NoError)
        qCWarning(lcUi) << "The window's placement could not be kept in" << file;
}

bool WindowManager::eventFilter(QObject* watched, QEvent* event)
{
    // Kept at every close that reaches the window's own handling; a page that keeps the window
    // open (WindowCloseGuard, installed later and so asked first) stops the close before this.
    // The type first: a window being destroyed still sends events, and must not be looked at as a
    // main window then.
    if (event->type() == QEvent::Close && watched == m_window)
        savePlacement();
    return false;
}

void WindowManager::close()
{
    if (m_window)
        m_window->close();
}
