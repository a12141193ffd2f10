/*
 * Holds back a close event of the watched window while the topmost leave guard reports unsaved
 * changes, and asks that guard in a detached task. Agreement calls close() again, which passes
 * through the same filter and is held again if changes are still reported.
 */
#include "ui/shell/WindowCloseGuard.h"

#include "core/DetachedTask.h"
#include "ui/shell/LeaveGuard.h"

#include <QEvent>
#include <QWidget>

namespace {

QCoro::Task<> closeOnceConfirmed(QPointer<QWidget> window, LeaveGuard* guard)
{
    const bool leave = co_await guard->confirmLeave();
    // The window may be destroyed while the question is open, hence the QPointer check.
    if (window && leave)
        window->close();
}

} // namespace

WindowCloseGuard::WindowCloseGuard(const AppRouter& router, QObject* parent)
    : QObject(parent)
    , m_router(router)
{ }

void WindowCloseGuard::watch(QWidget* window)
{
    if (window == m_window)
        return;
    if (m_window)
        m_window->removeEventFilter(this);
    m_window = window;
    if (m_window)
        m_window->installEventFilter(this);
}

bool WindowCloseGuard::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Close || watched != m_window)
        return false;
    LeaveGuard* guard = LeaveGuard::topmost(m_router);
    if (!guard || !guard->hasUnsavedChanges())
        return false;
    event->ignore();
    runDetached(closeOnceConfirmed(m_window, guard), "Asking before the window closes");
    return true;
}
