/*
 * Turns pinch, touchpad and wheel events into one zoom factor and a centre in the widget's
 * coordinates.
 */
#include "ui/kit/ZoomGesture.h"

#include <QGestureEvent>
#include <QNativeGestureEvent>
#include <QPinchGesture>
#include <QWheelEvent>
#include <QWidget>
#include <cmath>

namespace {

constexpr qreal wheelZoomPerUnit = 1.0015;

} // namespace

std::optional<ZoomGesture> ZoomGesture::fromGesture(QEvent* event, const QWidget* widget)
{
    if (event->type() == QEvent::Gesture) {
        auto* gestures = static_cast<QGestureEvent*>(event);
        if (auto* pinch = static_cast<QPinchGesture*>(gestures->gesture(Qt::PinchGesture))) {
            gestures->accept(pinch);
            // The pinch reports its centre in screen coordinates, so it is mapped into the widget
            // first.
            return ZoomGesture { pinch->scaleFactor(), widget->mapFromGlobal(pinch->centerPoint()) };
        }
    }
    if (event->type() == QEvent::NativeGesture) {
        // A touchpad pinch arrives as a native zoom gesture whose value is the change of scale.
        auto* gesture = static_cast<QNativeGestureEvent*>(event);
        if (gesture->gestureType() == Qt::ZoomNativeGesture)
            return ZoomGesture { 1 + gesture->value(), gesture->position() };
    }
    return std::nullopt;
}

ZoomGesture ZoomGesture::fromWheel(const QWheelEvent* event)
{
    // The power makes equal turns cancel out: 120 units give about 1.197, -120 about 0.835, and
    // their product is 1.
    return { std::pow(wheelZoomPerUnit, event->angleDelta().y()), event->position() };
}
