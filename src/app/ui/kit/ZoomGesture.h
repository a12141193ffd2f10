#pragma once

#include <QPointF>
#include <optional>

class QEvent;
class QWheelEvent;
class QWidget;

// A zoom step the user asked for on a full-screen picture: a pinch on a touch screen, a touchpad's
// zoom gesture, a wheel turn or a key press.
struct ZoomGesture
{
    // One key press zooms by 25 %.
    static constexpr qreal keyFactor = 1.25;

    qreal factor = 1;
    // Where the zoom is centred, in the widget's coordinates.
    QPointF position;

    // The step a gesture event sent to `widget` asks for (the pinch is accepted); none for any
    // other event.
    static std::optional<ZoomGesture> fromGesture(QEvent* event, const QWidget* widget);
    // One wheel notch (120 units) zooms by about 20 %.
    static ZoomGesture fromWheel(const QWheelEvent* event);
};
