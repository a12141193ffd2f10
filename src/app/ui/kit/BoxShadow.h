#pragma once

#include <QColor>
#include <QPointF>

// A soft shadow cast by a rounded box: its colour, how far it falls from the box and how wide
// its blur is (the blur radius, about twice the Gaussian's standard deviation).
struct BoxShadow
{
    QColor color;
    QPointF offset;
    qreal blurRadius = 0;

    bool operator==(const BoxShadow&) const = default;
};
