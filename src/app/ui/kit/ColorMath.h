#pragma once

#include <QColor>

// Colour arithmetic of the theme: opacities, blends and the light/dark estimate that picks a
// readable foreground for a background.

// `color` with its alpha channel set to `opacity` (0..1) of full, whatever alpha it had.
QColor withOpacity(const QColor& color, qreal opacity);

// The colour `t` (0..1) of the way from `from` to `to`, every channel alpha included.
QColor blend(const QColor& from, const QColor& to, qreal t);

// Relative luminance (sRGB, as WCAG defines it) of the colour's RGB channels; alpha is ignored.
qreal relativeLuminance(const QColor& color);

// The opaque colour that `over` (with its alpha) painted on the opaque `under` gives.
QColor composited(const QColor& over, const QColor& under);

// The WCAG contrast ratio (1..21) of two opaque colours.
qreal contrastRatio(const QColor& first, const QColor& second);

enum class Brightness { Light, Dark };

// Light when black text on the colour reads better than white text: (L + 0.05)^2 > 0.15, the
// contrast break-even point. Brand terracotta is dark, white at any opacity is light.
Brightness estimateBrightness(const QColor& color);
