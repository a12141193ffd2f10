#pragma once

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QString>

class QPainter;

// A glyph font embedded as a Qt resource (the icon fonts), registered with Qt on first use.
namespace EmbeddedGlyphFont {
// The family name of the font at `resource`; throws when the resource holds no loadable font.
// Each resource is registered once.
QString family(const QString& resource);
// The font of `family` at `pixelSize`, without falling back to other fonts for missing glyphs.
QFont font(const QString& family, qreal pixelSize);
// Draws the glyph `codepoint` of `family` centred in `box`.
void paint(QPainter& painter, const QRectF& box, const QString& family, char16_t codepoint,
    const QColor& color, qreal pixelSize);
} // namespace EmbeddedGlyphFont
