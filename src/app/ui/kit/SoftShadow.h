#pragma once

#include "ui/kit/BoxShadow.h"

#include <QRectF>

class QPainter;

// Paints the soft shadow of a rounded box whose outline is `box` with corner `radius`. The
// blurred picture is made for the smallest box with the same corners, once per that size, radius,
// blur, colour and pixel density, and kept in a shared cache; a larger box's shadow is that
// picture with its straight middle stretched. So repainting a grid of equal tiles costs one pixmap
// draw per tile, and a box that grows or is very long costs no new blur.
void paintSoftShadow(QPainter& painter, const QRectF& box, qreal radius, const BoxShadow& shadow);

// How far beyond the box (on every side, before the offset) the shadow reaches.
qreal softShadowExtent(const BoxShadow& shadow);
