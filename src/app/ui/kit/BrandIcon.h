#pragma once

#include <QColor>
#include <QRectF>

class QPainter;

// One brand glyph (a social network's logo) of the embedded Font Awesome 4.7 font (see
// docs/licences.md); the Material icon font has no brand logos.
struct BrandIcon
{
    char16_t codepoint = 0;

    bool operator==(const BrandIcon&) const = default;
};

namespace BrandIcons {
inline constexpr BrandIcon facebook { 0xf09a };
inline constexpr BrandIcon twitter { 0xf099 };
inline constexpr BrandIcon instagram { 0xf16d };
inline constexpr BrandIcon youtube { 0xf16a };
} // namespace BrandIcons

namespace BrandIconFont {
// Draws `icon` centred in `box` at `pixelSize`; throws when the embedded font cannot be loaded.
void paint(QPainter& painter, const QRectF& box, BrandIcon icon, const QColor& color, qreal pixelSize);
} // namespace BrandIconFont
