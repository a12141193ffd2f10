#pragma once

#include "ui/shell/AppRouter.h"
#include "ui/shell/RouterView.h"

#include <QWidget>
#include <memory>

// A shown, active window of the client's working size holding a router and its view, for tests
// that drive navigation the way a user sees it. It starts on ShellTestRoutes::splash, which has
// no page builder, so its stand-in page shows.
class ShellTestWindow
{
public:
    ShellTestWindow();
    ~ShellTestWindow();
    ShellTestWindow(const ShellTestWindow&) = delete;
    ShellTestWindow& operator=(const ShellTestWindow&) = delete;

    QWidget& window() { return *m_window; }
    AppRouter& router() { return *m_router; }
    RouterView& view() { return *m_view; }

    // The route names of the stack's route pages, bottom to top (plain pages, dialogs and sheets
    // appear as their kind's name).
    QStringList stackNames() const;
    // Waits until no page transition runs.
    bool waitForTransitions() const;

private:
    std::unique_ptr<QWidget> m_window;
    std::unique_ptr<AppRouter> m_router;
    RouterView* m_view;
};
