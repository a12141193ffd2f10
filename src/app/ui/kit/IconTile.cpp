/*
 * Paints a filled rounded square and an icon over it from a look copied at construction, so later
 * theme changes do not reach it.
 */
#include "ui/kit/IconTile.h"

#include <QPainter>

IconTile::IconTile(AppIcon icon, const Look& look, QWidget* parent)
    : QWidget(parent)
    , m_icon(icon)
    , m_look(look)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFixedSize(look.size, look.size);
}

// A plain QWidget without a layout has no valid hint, so this reports the fixed size to layouts.
QSize IconTile::sizeHint() const
{
    return { m_look.size, m_look.size };
}

void IconTile::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_look.fill);
    painter.drawRoundedRect(QRectF(rect()), m_look.radius, m_look.radius);
    IconFont::paint(painter, QRectF(rect()), m_icon, m_look.iconColor, m_look.iconSize);
}
