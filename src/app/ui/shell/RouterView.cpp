/*
 * Wraps dialogs and sheets in overlays, stacks all frames at the view's full size and shows those
 * from the topmost page upwards. arrange() notes where the focus is before it changes any frame,
 * then lets focusTop() restore or choose the focus of the last one. Page changes play above the
 * frames as a single snapshot animation, which ends early when another starts, a modal entry
 * covers the page or the view is resized.
 */
#include "ui/shell/RouterView.h"

#include "ui/kit/FocusHome.h"
#include "ui/shell/DialogOverlay.h"
#include "ui/shell/FullScreenDialogOverlay.h"
#include "ui/shell/SheetOverlay.h"

#include <QApplication>

RouterView::RouterView(AppRouter& router, QWidget* parent)
    : QWidget(parent)
    , m_router(&router)
{
    setObjectName(QStringLiteral("routerView"));
    router.attach(this);
}

RouterView::~RouterView()
{
    // Null when the router was destroyed before the view.
    if (m_router)
        m_router->detach(this);
}

QWidget* RouterView::frameFor(StackEntryKind kind, QWidget* content, ModalFrameOptions options)
{
    switch (kind) {
    case StackEntryKind::Dialog:
        if (options.fullScreen)
            return new FullScreenDialogOverlay(content, this);
        return new DialogOverlay(content, this);
    case StackEntryKind::Sheet:
        return new SheetOverlay(content, options.dismissible, this);
    case StackEntryKind::Page:
        break;
    }
    content->setParent(this);
    return content;
}

void RouterView::arrange(const QList<QWidget*>& frames)
{
    // Read before any frame is hidden, since hiding a widget makes Qt move its focus elsewhere.
    QWidget* focus = QApplication::focusWidget();
    for (QWidget* frame : frames) {
        if (focus && (frame == focus || frame->isAncestorOf(focus)))
            m_savedFocus.insert(frame, focus);
    }
    // The keys are plain pointers, so entries of departed frames must go before a new widget can
    // reuse an address.
    m_savedFocus.removeIf([&frames](const auto& saved) { return !frames.contains(saved.key()); });

    // For page, page, dialog this ends at 1: frame 0 is hidden, frames 1 and 2 are shown. It stays
    // 0 when no frame is a page.
    qsizetype topPage = 0;
    for (qsizetype index = 0; index < frames.size(); ++index) {
        if (!qobject_cast<ModalOverlay*>(frames[index]))
            topPage = index;
    }
    for (qsizetype index = 0; index < frames.size(); ++index) {
        QWidget* frame = frames[index];
        frame->setGeometry(rect());
        frame->setVisible(index >= topPage);
        // Raising from bottom to top makes the widget order match the stack.
        if (index >= topPage)
            frame->raise();
    }
    // A dialog or sheet opened during a page change must not wait behind its pictures.
    if (topPage < frames.size() - 1)
        finishTransition();
    else if (m_transition)
        m_transition->raise();
    if (!frames.isEmpty())
        focusTop(frames.constLast());
}

void RouterView::focusTop(QWidget* top)
{
    QWidget* focus = QApplication::focusWidget();
    // Qt moves the focus of a hidden page to the next widget it finds, which may be a container of
    // the new one: only a control the user can Tab to counts as already placed.
    const bool placed
        = focus && (top == focus || top->isAncestorOf(focus)) && (focus->focusPolicy() & Qt::TabFocus);
    if (placed)
        return;
    // The saved control may have been deleted, which leaves a null pointer, or hidden since.
    if (QWidget* saved = m_savedFocus.value(top); saved && saved->isVisible()) {
        saved->setFocus(Qt::OtherFocusReason);
    } else if (auto* overlay = qobject_cast<ModalOverlay*>(top)) {
        overlay->focusContent();
    } else if (top->focusPolicy() != Qt::NoFocus || top->focusProxy()) {
        top->setFocus(Qt::OtherFocusReason);
    } else if (!FocusHome::focusFirstTabStop(top) && focus && isAncestorOf(focus)) {
        // A page without controls (yet) holds no focus; the focus must not stay on one below it.
        focus->clearFocus();
    }
}

QPixmap RouterView::snapshot()
{
    // A hidden view yields a null picture, for which playEnter() and playExit() start no
    // animation.
    return isVisible() ? grab() : QPixmap();
}

void RouterView::playEnter(const QPixmap& before, QWidget* page, PageTransition::Style style)
{
    finishTransition();
    if (before.isNull())
        return;
    m_transition = PageTransition::enter(this, before, page->grab(), style);
}

void RouterView::playExit(const QPixmap& outgoing, PageTransition::Style style)
{
    finishTransition();
    if (outgoing.isNull())
        return;
    m_transition = PageTransition::exit(this, outgoing, style);
}

void RouterView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    for (QObject* child : children()) {
        // The transition keeps its size, as its pictures fit the old one and it is finished below.
        if (auto* widget = qobject_cast<QWidget*>(child); widget && widget != m_transition)
            widget->setGeometry(rect());
    }
    finishTransition();
}

void RouterView::finishTransition()
{
    if (m_transition)
        m_transition->finish();
    // Cleared at once, so runningTransition() does not depend on when the finished widget is
    // deleted.
    m_transition = nullptr;
}
