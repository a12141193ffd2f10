#include "ui/kit/FocusHome.h"

#include <QWidget>

namespace {

const char* const passedOverProperty = "veltraFocusPassedOver";
const char* const lastResortProperty = "veltraFocusLastResort";

bool takesTabFocus(const QWidget* widget)
{
    return widget->isVisible() && widget->isEnabled() && (widget->focusPolicy() & Qt::TabFocus)
        && !widget->focusProxy();
}

} // namespace

namespace FocusHome {

void passOver(QWidget* bar)
{
    bar->setProperty(passedOverProperty, true);
}

void lastResort(QWidget* control)
{
    control->setProperty(lastResortProperty, true);
}

bool isPassedOver(const QWidget* widget, const QWidget* container)
{
    for (const QWidget* ancestor = widget; ancestor && ancestor != container;
         ancestor = ancestor->parentWidget()) {
        if (ancestor->property(passedOverProperty).toBool())
            return true;
    }
    return false;
}

QWidget* firstTabStop(const QWidget* container)
{
    if (!container)
        return nullptr;
    QWidget* fallback = nullptr;
    QWidget* lastResortFallback = nullptr;
    for (QWidget* widget = container->nextInFocusChain(); widget && widget != container;
         widget = widget->nextInFocusChain()) {
        if (!container->isAncestorOf(widget) || !takesTabFocus(widget))
            continue;
        if (!isPassedOver(widget, container))
            return widget;
        // A page that is nothing but its bars still gives the focus a home.
        QWidget*& slot = widget->property(lastResortProperty).toBool() ? lastResortFallback : fallback;
        if (!slot)
            slot = widget;
    }
    return fallback ? fallback : lastResortFallback;
}

bool focusFirstTabStop(const QWidget* container, Qt::FocusReason reason)
{
    QWidget* home = firstTabStop(container);
    if (home)
        home->setFocus(reason);
    return home != nullptr;
}

} // namespace FocusHome
