/*
 * Runs press feedback on two animations, one for the disc's size and one for its opacity. press()
 * restarts the spread and resets the fade, release() starts the fade, and each value change asks
 * the surface to repaint. The surface's own paint code then has to call paint(), which turns both
 * values into a circle.
 */
#include "ui/kit/InkRipple.h"

#include "ui/kit/ActiveTheme.h"

#include <QPainter>
#include <QPainterPath>
#include <QWidget>
#include <cmath>

namespace {

constexpr int fadeMilliseconds = 280;

qreal farthestCornerDistance(const QPointF& origin, const QRectF& area)
{
    qreal farthest = 0;
    // A circle reaching the farthest corner covers the whole rectangle: pressed at the top left of
    // a 30 by 40 area, it needs radius 50.
    for (const QPointF corner : { area.topLeft(), area.topRight(), area.bottomLeft(), area.bottomRight() })
        farthest = std::max(farthest, std::hypot(corner.x() - origin.x(), corner.y() - origin.y()));
    return farthest;
}

} // namespace

InkRipple::InkRipple(QWidget* surface)
    : QObject(surface)
    , m_surface(surface)
{
    m_spread.setStartValue(0.0);
    m_spread.setEndValue(1.0);
    m_spread.setEasingCurve(QEasingCurve::OutCubic);
    m_fade.setStartValue(1.0);
    m_fade.setEndValue(0.0);
    m_fade.setDuration(fadeMilliseconds);
    const auto repaint = [this] { m_surface->update(); };
    connect(&m_spread, &QVariantAnimation::valueChanged, this, repaint);
    connect(&m_fade, &QVariantAnimation::valueChanged, this, repaint);
}

void InkRipple::press(const QPointF& origin)
{
    m_origin = origin;
    m_fade.stop();
    // Stopping alone would keep the old time, and paint() would show the new ripple as faded as
    // the last one. Time 0 makes it count as fully visible.
    m_fade.setCurrentTime(0);
    m_spread.stop();
    m_spread.setDuration(activeTheme().ripple.durationMilliseconds);
    m_spread.start();
}

void InkRipple::release()
{
    if (m_spread.currentValue().toReal() > 0)
        m_fade.start();
}

void InkRipple::paint(QPainter& painter, const QPainterPath& shape, const QColor& color) const
{
    const qreal spread = m_spread.currentValue().toReal();
    // Before the fade starts its value is not set yet: the ripple is then fully visible.
    const qreal opacity = m_fade.currentTime() > 0 ? m_fade.currentValue().toReal() : 1.0;
    if (spread <= 0 || opacity <= 0)
        return;
    const qreal radius = spread * farthestCornerDistance(m_origin, shape.boundingRect());
    painter.save();
    // Intersecting keeps a clip the caller has already set.
    painter.setClipPath(shape, Qt::IntersectClip);
    painter.setPen(Qt::NoPen);
    QColor fill = color;
    // A colour alpha of 0.16 halfway down the fade is painted at 0.08.
    fill.setAlphaF(float(color.alphaF() * opacity));
    painter.setBrush(fill);
    painter.drawEllipse(m_origin, radius, radius);
    painter.restore();
}
