#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <QRectF>
#include <QString>

// Reads the highlight boxes of a parsed copy back from its rendered pages.
namespace HighlightProbe {

// Pages are rendered at this many pixels per point.
constexpr int scale = 2;

// Page `pageIndex` of the PDF file drawn at `scale`.
QImage renderPage(const QString& path, int pageIndex);

// Yellow at 50 % over any grey: red and green equal, blue 127 below them.
bool isHalfYellow(const QColor& colour);
// A grey: no yellow at all.
bool isUnmarked(const QColor& colour);

// The colour at a point of the page, in display coordinates (points).
QColor colourAt(const QImage& page, const QPointF& point);
// The bounds, in points, of every pixel with a yellow tint; empty when there is none.
QRectF tintedBounds(const QImage& page);

} // namespace HighlightProbe
