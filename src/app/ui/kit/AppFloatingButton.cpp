/*
 * Paints a fixed-size button in layers, from back to front: background, hover tint, ripple, focus
 * ring and glyph. Presses and the ripple's state come from PressableSurface, and the theme is read
 * again at each paint.
 */
#include "ui/kit/AppFloatingButton.h"

#include "ui/kit/ActiveTheme.h"
#include "ui/kit/ColorMath.h"
#include "ui/kit/InkRipple.h"
#include "ui/kit/ShadowCaster.h"

#include <QPainter>
#include <QPainterPath>

namespace {
constexpr int glyphSize = 24;
} // namespace

AppFloatingButton::AppFloatingButton(
    AppIcon icon, const QString& accessibleName, std::function<void()> onPressed, QWidget* parent)
    : PressableSurface(std::move(onPressed), parent)
    , m_icon(icon)
{
    setAccessibleName(accessibleName);
    setToolTip(accessibleName);
    // Qt repaints a widget with this attribute when the pointer enters or leaves, which keeps the
    // underMouse() tint current.
    setAttribute(Qt::WA_Hover);
    const FloatingButtonStyle& style = activeTheme().floatingButton;
    setFixedSize(style.size, style.size);
    // The shape is computed when the lambda runs, so it follows the current rect and theme.
    new ShadowCaster(this, [this] {
        const FloatingButtonStyle& style = activeTheme().floatingButton;
        return CastShadowShape { QRectF(rect()), style.radius, style.shadow };
    });
}

QSize AppFloatingButton::sizeHint() const
{
    const int size = activeTheme().floatingButton.size;
    return { size, size };
}

void AppFloatingButton::paintEvent(QPaintEvent*)
{
    const VeltraTheme& theme = activeTheme();
    const FloatingButtonStyle& style = theme.floatingButton;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), style.radius, style.radius);
    painter.fillPath(shape, style.background);
    if (underMouse())
        painter.fillPath(shape, withOpacity(style.foreground, 0.08));
    ripple().paint(painter, shape, withOpacity(style.foreground, theme.ripple.opacity));
    if (hasFocus()) {
        // A pen 2 wide is centred on its path, so the path is inset by 1: the stroke covers 0 to 2
        // from the edge and is not clipped.
        painter.setPen(QPen(theme.iconButton.focusRing, 2));
        painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), style.radius - 1, style.radius - 1);
    }
    IconFont::paint(painter, QRectF(rect()), m_icon, style.foreground, glyphSize);
}
