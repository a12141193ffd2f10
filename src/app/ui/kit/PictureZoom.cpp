#include "ui/kit/PictureZoom.h"

#include <algorithm>

PictureZoom::PictureZoom(qreal minimumScale, qreal maximumScale)
{
    setBounds(minimumScale, maximumScale);
}

void PictureZoom::setBounds(qreal minimumScale, qreal maximumScale)
{
    m_minimumScale = minimumScale;
    m_maximumScale = std::max(minimumScale, maximumScale);
}

void PictureZoom::zoomBy(qreal factor, QPointF anchor)
{
    const qreal scale = std::clamp(m_scale * factor, m_minimumScale, m_maximumScale);
    // The anchor stays on the same picture point: its distance to the picture's centre grows with
    // the scale.
    m_offset = anchor - (anchor - m_offset) * (scale / m_scale);
    m_scale = scale;
}

void PictureZoom::moveBy(QPointF delta)
{
    m_offset += delta;
}

void PictureZoom::reset()
{
    m_scale = 1.0;
    m_offset = {};
}

QRectF PictureZoom::place(const QRectF& fitted) const
{
    QRectF placed(QPointF(), fitted.size() * m_scale);
    placed.moveCenter(fitted.center() + m_offset);
    return placed;
}
