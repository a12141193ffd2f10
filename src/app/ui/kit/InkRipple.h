#pragma once

#include <QObject>
#include <QPointF>
#include <QVariantAnimation>

class QPainter;
class QPainterPath;
class QWidget;

// Touch feedback of a pressable surface: a disc that spreads from the press point over the
// whole surface and fades once the press ends. The owner paints it inside its own shape.
class InkRipple : public QObject
{
    Q_OBJECT

public:
    explicit InkRipple(QWidget* surface);

    void press(const QPointF& origin);
    void release();
    // Paints the ripple clipped to `shape` in `color` (its alpha is the ripple's strongest).
    void paint(QPainter& painter, const QPainterPath& shape, const QColor& color) const;

private:
    QWidget* m_surface;
    QPointF m_origin;
    QVariantAnimation m_spread;
    QVariantAnimation m_fade;
};
