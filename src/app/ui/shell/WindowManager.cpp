#include "ui/shell/WindowManager.h"

#include <QCoroSignal>
#include <QMainWindow>
#include <QScreen>
#include <QWidget>
#include <stdexcept>

WindowManager::WindowManager(QMainWindow* window, QObject* parent)
    : QObject(parent)
    , m_window(window)
{ }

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
    m_window->resize(workingSize);
    if (const QScreen* screen = m_window->screen()) {
        QRect frame = m_window->frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        m_window->move(frame.topLeft());
    }
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
    m_window->setFocus(Qt::ActiveWindowFocusReason);
}

void WindowManager::close()
{
    if (m_window)
        m_window->close();
}
