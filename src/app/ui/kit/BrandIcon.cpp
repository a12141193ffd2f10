/*
 * Draws a brand glyph by passing the embedded font's family, looked up at each call, and the
 * icon's codepoint to EmbeddedGlyphFont.
 */
#include "ui/kit/BrandIcon.h"

#include "ui/kit/EmbeddedGlyphFont.h"

namespace BrandIconFont {

void paint(QPainter& painter, const QRectF& box, BrandIcon icon, const QColor& color, qreal pixelSize)
{
    const QString family
        = EmbeddedGlyphFont::family(QStringLiteral(":/veltra/fonts/fontawesome-webfont.ttf"));
    EmbeddedGlyphFont::paint(painter, box, family, icon.codepoint, color, pixelSize);
}

} // namespace BrandIconFont
