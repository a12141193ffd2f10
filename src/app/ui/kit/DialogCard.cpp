/*
 * Fills its whole area with one rounded rectangle, reading the theme at every repaint.
 */
#include "ui/kit/DialogCard.h"

#include "ui/kit/ActiveTheme.h"

#include <QPainter>
#include <QPainterPath>

DialogCard::DialogCard(QWidget* parent)
    : QWidget(parent)
{
    // The corners outside the curve stay unpainted, so Qt must not fill them first.
    setAttribute(Qt::WA_NoSystemBackground);
}

void DialogCard::paintEvent(QPaintEvent*)
{
    const DialogStyle& style = activeTheme().dialog;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath card;
    card.addRoundedRect(QRectF(rect()), style.radius, style.radius);
    painter.fillPath(card, style.background);
}
