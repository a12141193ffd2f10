/*
 * Paints the dimming barrier, swallows mouse presses and keeps Tab focus among the overlay's own
 * widgets. Subclasses supply the panel rectangle, which decides whether a press fell on the
 * barrier; a dismissible overlay then only emits dismissRequested() and leaves the closing to its
 * listener.
 */
#include "ui/shell/ModalOverlay.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>

namespace {

// The barrier colour of modal routes (black at 54 %); the theme holds no colour for it.
constexpr QColor modalBarrier(0, 0, 0, 138);

} // namespace

ModalOverlay::ModalOverlay(QWidget* content, bool dismissible, QWidget* parent)
    : QWidget(parent)
    , m_content(content)
    , m_dismissible(dismissible)
{
    // The barrier is translucent, so Qt must not fill a background that would hide the entries
    // below.
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    content->setParent(this);
}

void ModalOverlay::focusContent()
{
    if (m_content->focusProxy() || takesTabFocus(m_content))
        m_content->setFocus(Qt::OtherFocusReason);
    else
        focusNextPrevChild(true);
}

QColor ModalOverlay::barrierColor() const
{
    return modalBarrier;
}

void ModalOverlay::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), barrierColor());
}

void ModalOverlay::mousePressEvent(QMouseEvent* event)
{
    // Accepting the press keeps it from travelling on to the parent widget.
    event->accept();
    if (m_dismissible && !panelGeometry().contains(event->position().toPoint()))
        Q_EMIT dismissRequested();
}

void ModalOverlay::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && m_dismissible) {
        Q_EMIT dismissRequested();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool ModalOverlay::focusNextPrevChild(bool next)
{
    // Qt hands Tab up the parent chain; stopping here keeps the focus inside the overlay.
    QWidget* start = QApplication::focusWidget();
    // With the focus outside the overlay, or nowhere, the walk starts at the overlay itself.
    if (!start || !isAncestorOf(start))
        start = this;
    QWidget* candidate = start;
    // The focus chain is a ring through the whole window, so widgets outside the overlay are
    // skipped, and coming back to the start ends the search.
    do {
        candidate = next ? candidate->nextInFocusChain() : candidate->previousInFocusChain();
        if (takesTabFocus(candidate)) {
            candidate->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    } while (candidate != start);
    return false;
}

bool ModalOverlay::takesTabFocus(const QWidget* widget) const
{
    // Visibility is asked relative to the overlay, so the test also works before the overlay
    // itself is shown.
    return widget != this && isAncestorOf(widget) && widget->isVisibleTo(this) && widget->isEnabled()
        && (widget->focusPolicy() & Qt::TabFocus);
}
