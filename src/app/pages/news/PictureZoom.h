#pragma once

#include <QPointF>
#include <QRectF>

// The pan and zoom of a picture shown full-screen: a scale between 0.8 and 4 times the fitted
// size, and how far the picture's centre is moved from the view's centre.
class PictureZoom
{
public:
    static constexpr qreal minimumScale = 0.8;
    static constexpr qreal maximumScale = 4.0;

    qreal scale() const { return m_scale; }
    QPointF offset() const { return m_offset; }

    // Multiplies the scale by `factor` (bounded), keeping the picture point under `anchor` (relative
    // to the view's centre) where it is.
    void zoomBy(qreal factor, QPointF anchor = {});
    void moveBy(QPointF delta);

    // Where a picture fitted into `fitted` (centred in the view) is drawn now.
    QRectF place(const QRectF& fitted) const;

private:
    qreal m_scale = 1.0;
    QPointF m_offset;
};
