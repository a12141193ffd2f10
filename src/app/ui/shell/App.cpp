#include "ui/shell/App.h"

#include "ui/kit/ActiveTheme.h"
#include "ui/shell/RouterView.h"
#include "ui/shell/WindowCloseGuard.h"

#include <QApplication>
#include <QEvent>
#include <QVBoxLayout>

App::App(AppRouter& router, SystemLocaleFollower::LocaleSource systemLocale, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("app"));
    setWindowTitle(title.toString());
    applyVeltraTheme(*qApp, buildVeltraTheme());
    // The translations are in place before the first page is built, so it is drawn translated.
    m_localeFollower = new SystemLocaleFollower(std::move(systemLocale), this);
    m_routerView = new RouterView(router, this);
    m_closeGuard = new WindowCloseGuard(router, this);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_routerView);
}

bool App::event(QEvent* event)
{
    // The root view names the window it is placed in, and guards its closing.
    if (event->type() == QEvent::ParentChange || event->type() == QEvent::Show) {
        window()->setWindowTitle(windowTitle());
        m_closeGuard->watch(window());
    }
    return QWidget::event(event);
}
