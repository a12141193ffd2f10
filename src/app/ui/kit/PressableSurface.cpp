/*
 * Mouse and key presses both end in the base button's clicked signal, which runs the stored
 * action, so the handlers just add ripple feedback around the base behaviour. An empty action is
 * allowed and does nothing.
 */
#include "ui/kit/PressableSurface.h"

#include "ui/kit/InkRipple.h"

#include <QKeyEvent>
#include <QMouseEvent>

PressableSurface::PressableSurface(std::function<void()> onPressed, QWidget* parent)
    : QAbstractButton(parent)
    , m_onPressed(std::move(onPressed))
    , m_ripple(new InkRipple(this))
{
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (m_onPressed)
            m_onPressed();
    });
}

void PressableSurface::mousePressEvent(QMouseEvent* event)
{
    QAbstractButton::mousePressEvent(event);
    if (isDown())
        m_ripple->press(event->position());
}

void PressableSurface::mouseReleaseEvent(QMouseEvent* event)
{
    m_ripple->release();
    QAbstractButton::mouseReleaseEvent(event);
}

void PressableSurface::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // The keypad's Enter carries KeypadModifier, so that modifier is let through; Shift+Enter and
    // the like go to the base class.
    if (!enter || event->modifiers() & ~Qt::KeypadModifier) {
        QAbstractButton::keyPressEvent(event);
        return;
    }
    m_ripple->press(QRectF(rect()).center());
    m_ripple->release();
    click();
}
