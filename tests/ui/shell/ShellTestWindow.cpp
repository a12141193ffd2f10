/*
 * Builds a shown window around a router and its view, reports the stack as names and waits for
 * transitions to end. The initial route is set before the view is created, and the constructor
 * returns only after the window became active or the wait ran out with a warning.
 */
#include "ShellTestWindow.h"

#include "ShellTestRoutes.h"

#include <QTest>
#include <QVBoxLayout>

ShellTestWindow::ShellTestWindow()
    : m_window(std::make_unique<QWidget>())
    , m_router(std::make_unique<AppRouter>())
{
    m_router->setInitialRoute(ShellTestRoutes::splash);
    auto* layout = new QVBoxLayout(m_window.get());
    layout->setContentsMargins(0, 0, 0, 0);
    m_view = new RouterView(*m_router, m_window.get());
    layout->addWidget(m_view);
    m_window->resize(1000, 700);
    m_window->show();
    m_window->activateWindow();
    if (!QTest::qWaitForWindowActive(m_window.get()))
        qWarning("The test window did not become active");
}

// The window and its pages go before the router that listed them.
ShellTestWindow::~ShellTestWindow()
{
    // Members are destroyed in reverse order of declaration, which would take the router first, so
    // the window is reset by hand.
    m_window.reset();
}

QStringList ShellTestWindow::stackNames() const
{
    QStringList names;
    for (const AppRouter::EntryInfo& entry : m_router->stack()) {
        if (entry.route)
            names.append(entry.route->text());
        else if (entry.kind == StackEntryKind::Page)
            names.append(QStringLiteral("page"));
        else
            names.append(
                entry.kind == StackEntryKind::Dialog ? QStringLiteral("dialog") : QStringLiteral("sheet"));
    }
    return names;
}

bool ShellTestWindow::waitForTransitions() const
{
    return QTest::qWaitFor([this] { return m_view->runningTransition() == nullptr; }, 5000);
}
