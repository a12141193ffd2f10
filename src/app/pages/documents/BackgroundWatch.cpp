#include "pages/documents/BackgroundWatch.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>

BackgroundWatch::BackgroundWatch(QObject* parent)
    : QObject(parent)
{
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state == Qt::ApplicationHidden || state == Qt::ApplicationSuspended)
            Q_EMIT wentToBackground();
    });
}

void BackgroundWatch::watch(QWidget* window)
{
    // Qt keeps one entry per filter object, so a second call does not add another.
    window->installEventFilter(this);
}

bool BackgroundWatch::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::WindowStateChange && static_cast<QWidget*>(watched)->isMinimized())
        Q_EMIT wentToBackground();
    return QObject::eventFilter(watched, event);
}
