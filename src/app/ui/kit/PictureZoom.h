#pragma once

#include <QPointF>
#include <QRectF>

// The pan and zoom of a picture shown full-screen: a scale of the fitted size between two bounds
// (0.8 and 4 times unless the viewer sets its own), and how far the picture's centre is moved
// from the view's centre.
class PictureZoom
{
public:
    static constexpr qreal defaultMinimumScale = 0.8;
    static constexpr qreal defaultMaximumScale = 4.0;

    PictureZoom() = default;
    PictureZoom(qreal minimumScale, qreal maximumScale);

    qreal scale() const { return m_scale; }
    QPointF offset() const { return m_offset; }
    qreal minimumScale() const { return m_minimumScale; }
    qreal maximumScale() const { return m_maximumScale; }

    // Changes the bounds; the scale keeps its value until the next zoom brings it within them, so a
    // picture may start fitted although its lower bound lies above the fitted size.
    void setBounds(qreal minimumScale, qreal maximumScale);
    // Multiplies the scale by `factor` (bounded), keeping the picture point under `anchor` (relative
    // to the view's centre) where it is.
    void zoomBy(qreal factor, QPointF anchor = {});
    void moveBy(QPointF delta);
    // Back to the fitted size, centred, whatever the bounds.
    void reset();

    // Where a picture fitted into `fitted` (centred in the view) is drawn now.
    QRectF place(const QRectF& fitted) const;

private:
    qreal m_minimumScale = defaultMinimumScale;
    qreal m_maximumScale = defaultMaximumScale;
    qreal m_scale = 1.0;
    QPointF m_offset;
};
