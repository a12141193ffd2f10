/*
 * Paints a square icon button in one of two looks and keeps its size, corner radius and colours
 * consistent between painting and the cast shadow. The look chosen at construction decides these
 * values, taken from the theme or from the constants below. Painting goes from the background
 * through the hover tint, ripple and focus ring to the icon.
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
constexpr int smallGlyphSize = 20;
constexpr qreal smallRadius = 12;
constexpr qreal disabledIconOpacity = 0.38;
} // namespace

AppFloatingButton::AppFloatingButton(
    AppIcon icon, const QString& accessibleName, std::function<void()> onPressed, Look look, QWidget* parent)
    : PressableSurface(std::move(onPressed), parent)
    , m_icon(icon)
    , m_look(look)
{
    setAccessibleName(accessibleName);
    setToolTip(accessibleName);
    // Hover tracking makes Qt repaint when the pointer enters or leaves, which the underMouse()
    // tint in paintEvent depends on.
    setAttribute(Qt::WA_Hover);
    // The size is taken from the theme once, here, whereas the shadow callback and paintEvent read
    // the theme each time they run.
    setFixedSize(side(), side());
    new ShadowCaster(this, [this] {
        const FloatingButtonStyle& style = activeTheme().floatingButton;
        // This radius must match the one in paintEvent, or the shadow's corners would not follow
        // the button's.
        return CastShadowShape { QRectF(rect()), m_look == Look::Primary ? style.radius : smallRadius,
            style.shadow };
    });
}

int AppFloatingButton::side() const
{
    const FloatingButtonStyle& style = activeTheme().floatingButton;
    return m_look == Look::Primary ? style.size : style.smallSize;
}

QSize AppFloatingButton::sizeHint() const
{
    return { side(), side() };
}

void AppFloatingButton::paintEvent(QPaintEvent*)
{
    const VeltraTheme& theme = activeTheme();
    const FloatingButtonStyle& style = theme.floatingButton;
    const bool primary = m_look == Look::Primary;
    const qreal radius = primary ? style.radius : smallRadius;
    const QColor background = primary ? style.background : theme.scheme.surface;
    const QColor foreground = primary ? style.foreground : theme.scheme.onSurface;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), radius, radius);
    painter.fillPath(shape, background);
    if (underMouse() && isEnabled())
        painter.fillPath(shape, withOpacity(foreground, 0.08));
    ripple().paint(painter, shape, withOpacity(foreground, theme.ripple.opacity));
    // The 2 wide stroke is centred 1 inside the edge, so it fills the outermost 2 pixels and is
    // not clipped by the widget; the radius shrinks by the same 1 to stay concentric.
    if (hasFocus()) {
        painter.setPen(QPen(theme.iconButton.focusRing, 2));
        painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), radius - 1, radius - 1);
    }
    IconFont::paint(painter, QRectF(rect()), m_icon,
        isEnabled() ? foreground : withOpacity(foreground, disabledIconOpacity),
        primary ? glyphSize : smallGlyphSize);
}
