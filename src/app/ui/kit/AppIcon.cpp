/*
 * Turns the icon list into a catalogue and draws icons as glyphs of one embedded font. Font lookup
 * and drawing go through EmbeddedGlyphFont, with family() naming the font for both font() and
 * paint(); toQIcon() reuses paint() on pixmaps.
 */
#include "ui/kit/AppIcon.h"

#include "ui/kit/EmbeddedGlyphFont.h"

#include <QPainter>
#include <QPixmap>
#include <array>

namespace AppIcons {

std::span<const NamedIcon> catalogue()
{
#define VELTRA_NAME_APP_ICON(name, codepoint) NamedIcon { #name, AppIcon { codepoint } },
    // Static storage keeps the returned span valid for the rest of the program.
    static const auto icons = std::to_array<NamedIcon>({ VELTRA_APP_ICONS(VELTRA_NAME_APP_ICON) });
#undef VELTRA_NAME_APP_ICON
    return icons;
}

} // namespace AppIcons

namespace IconFont {

QString family()
{
    return EmbeddedGlyphFont::family(QStringLiteral(":/veltra/fonts/MaterialIcons-Regular.ttf"));
}

QFont font(qreal pixelSize)
{
    return EmbeddedGlyphFont::font(family(), pixelSize);
}

void paint(QPainter& painter, const QRectF& box, AppIcon icon, const QColor& color, qreal pixelSize)
{
    if (!icon.isNull())
        EmbeddedGlyphFont::paint(painter, box, family(), icon.codepoint, color, pixelSize);
}

QIcon toQIcon(AppIcon icon, const QColor& color, int pixelSize)
{
    QIcon result;
    for (const qreal ratio : { 1.0, 2.0 }) {
        // For a pixelSize of 24 this makes pixmaps of 24 and 48 pixels; the device pixel ratio
        // lets both be painted in the same 24 by 24 coordinates.
        QPixmap pixmap(QSize(pixelSize, pixelSize) * ratio);
        pixmap.setDevicePixelRatio(ratio);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::TextAntialiasing);
        paint(painter, QRectF(0, 0, pixelSize, pixelSize), icon, color, pixelSize);
        // Painting has to end before the pixmap is handed to the icon.
        painter.end();
        result.addPixmap(pixmap);
    }
    return result;
}

} // namespace IconFont
