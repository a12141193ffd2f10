/*
 * Paints a soft round glow with a radial gradient and keeps out of mouse and focus handling.
 */
#include "ui/kit/GlowOrb.h"

#include "ui/kit/ColorMath.h"

#include <QPainter>
#include <QRadialGradient>

GlowOrb::GlowOrb(int size, const QColor& color, QWidget* parent)
    : QWidget(parent)
    , m_color(color)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    // The fixed square keeps the disc round, and half its width is the radius at which the
    // gradient reaches full transparency.
    setFixedSize(size, size);
}

void GlowOrb::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF disc(rect());
    QRadialGradient glow(disc.center(), disc.width() / 2);
    glow.setColorAt(0, m_color);
    glow.setColorAt(1, withOpacity(m_color, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(glow);
    painter.drawEllipse(disc);
}
