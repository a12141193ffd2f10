#pragma once

#include "ui/kit/BoxShadow.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QRectF>
#include <functional>

class QPainter;
class QRegion;
class QWidget;
class ShadowLayer;

// Where a widget's shadow falls: a rounded box in the widget's own coordinates.
struct CastShadowShape
{
    QRectF box;
    qreal radius = 0;
    BoxShadow shadow;
};

// Lets a widget cast a soft shadow beyond its own rectangle, as a floating surface does. A
// widget cannot paint outside itself, so its shadow is painted by the ShadowLayer of its host
// (the nearest page, panel, scroll viewport or window), from the shared pixmap cache. The host's
// area under the shadow is repainted whenever the widget or any widget between it and the host
// moves, resizes, shows or hides.
class ShadowCaster : public QObject
{
    Q_OBJECT

public:
    ShadowCaster(QWidget* owner, std::function<CastShadowShape()> shape);
    ~ShadowCaster() override;

    // Repaints the host's area under the shadow after the shape or colour changed.
    void refresh();
    // Paints the shadow into the host (called by the host's layer).
    void paint(QPainter& painter, const QRegion& region) const;

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool isShown() const;
    QRect boundsInHost() const;
    void attach();
    void detach();

    QWidget* m_owner;
    std::function<CastShadowShape()> m_shape;
    QPointer<QWidget> m_host;
    QPointer<ShadowLayer> m_layer;
    // The owner and its ancestors up to the host: their moves move the shadow.
    QList<QPointer<QWidget>> m_chain;
    QRect m_lastBounds;
};
