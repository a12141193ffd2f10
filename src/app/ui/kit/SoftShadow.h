#pragma once

#include "ui/kit/BoxShadow.h"

#include <QRectF>

class QPainter;

// Paints the soft shadow of a rounded box whose outline is `box` with corner `radius`. The
// blurred picture is made once per size, radius, blur, colour and pixel density and kept in a
// shared cache, so repainting a grid of equal tiles costs one pixmap draw per tile.
void paintSoftShadow(QPainter& painter, const QRectF& box, qreal radius, const BoxShadow& shadow);

// How far beyond the box (on every side, before the offset) the shadow reaches.
qreal softShadowExtent(const BoxShadow& shadow);
