#include "pages/news/PictureZoom.h"

#include <algorithm>

void PictureZoom::zoomBy(qreal factor, QPointF anchor)
{
    const qreal scale = std::clamp(m_scale * factor, minimumScale, maximumScale);
    // The anchor stays on the same picture point: its distance to the picture's centre grows with
    // the scale.
    m_offset = anchor - (anchor - m_offset) * (scale / m_scale);
    m_scale = scale;
}

void PictureZoom::moveBy(QPointF delta)
{
    m_offset += delta;
}

QRectF PictureZoom::place(const QRectF& fitted) const
{
    QRectF placed(QPointF(), fitted.size() * m_scale);
    placed.moveCenter(fitted.center() + m_offset);
    return placed;
}
