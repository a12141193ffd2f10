#pragma once

#include "ui/shell/SystemLocaleFollower.h"

#include <QWidget>

class AppRouter;
class RouterView;
class WindowCloseGuard;

// The root view: binds the theme, the translations and the router's navigation, and shows the
// registered pages, starting with the router's initial route. It holds nothing of its own besides
// the router's view, so the navigation stack lives as long as the router does. The window it is
// placed in closes only once a page with unsaved edits agrees.
//
// Start-up installs it as the window's content:
//
//     auto* router = new AppRouter(window);
//     windowManager.setContent(new App(*router));
class App : public QWidget
{
    Q_OBJECT

public:
    static constexpr QStringView title = u"VELTRA";

    // `systemLocale` says which locale the system prefers, now and after each locale change.
    explicit App(AppRouter& router, SystemLocaleFollower::LocaleSource systemLocale = preferredSystemLocale,
        QWidget* parent = nullptr);

    RouterView* routerView() const { return m_routerView; }

protected:
    bool event(QEvent* event) override;

private:
    SystemLocaleFollower* m_localeFollower;
    RouterView* m_routerView;
    WindowCloseGuard* m_closeGuard;
};
