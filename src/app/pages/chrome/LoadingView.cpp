/*
 * Keeps the busy indicator and the content as two pages of one stack and switches between them,
 * remembering which control of the content had the focus so that it can get it back.
 */
#include "pages/chrome/LoadingView.h"

#include "ui/kit/BusyIndicator.h"
#include "ui/kit/FocusHome.h"

#include <QApplication>
#include <QVBoxLayout>

namespace {
constexpr int busyPage = 0;
constexpr int contentPage = 1;
} // namespace

LoadingView::LoadingView(QWidget* content, QWidget* parent)
    : QStackedWidget(parent)
{
    auto* busy = new QWidget;
    auto* layout = new QVBoxLayout(busy);
    layout->addWidget(new BusyIndicator, 0, Qt::AlignCenter);
    insertWidget(busyPage, busy);
    insertWidget(contentPage, content);
    setCurrentIndex(contentPage);
}

void LoadingView::setLoading(bool loading)
{
    if (loading == isLoading())
        return;
    if (loading) {
        // Read before the switch, because hiding the content takes the focus from its controls.
        QWidget* focus = QApplication::focusWidget();
        m_focusBefore = focus && widget(contentPage)->isAncestorOf(focus) ? focus : nullptr;
        setCurrentIndex(busyPage);
        return;
    }
    setCurrentIndex(contentPage);
    giveFocusBack();
}

void LoadingView::giveFocusBack()
{
    if (!isVisible())
        return;
    if (m_focusBefore && m_focusBefore->isVisible()) {
        m_focusBefore->setFocus(Qt::OtherFocusReason);
        return;
    }
    QWidget* focus = QApplication::focusWidget();
    QWidget* page = window();
    // Focus that has meanwhile gone to a visible control FocusHome does not pass over stays where
    // it is.
    const bool waitingOnABar = !focus || !focus->isVisible()
        || (page->isAncestorOf(focus) && FocusHome::isPassedOver(focus, page));
    if (waitingOnABar)
        FocusHome::focusFirstTabStop(widget(contentPage));
}

bool LoadingView::isLoading() const
{
    return currentIndex() == busyPage;
}
