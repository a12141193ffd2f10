/*
 * Paints a round, fixed-size button with one glyph and hands the press callback to
 * PressableSurface. The setters store a value and ask for a repaint; paintEvent then reads the
 * theme and the widget's state afresh and layers hover fill, ripple, focus ring and glyph in that
 * order. iconColor() supplies both the glyph's colour and the ripple's tint.
 */
#include "ui/kit/AppIconButton.h"

#include "ui/kit/ActiveTheme.h"
#include "ui/kit/ColorMath.h"
#include "ui/kit/InkRipple.h"

#include <QPainter>
#include <QPainterPath>

AppIconButton::AppIconButton(
    AppIcon icon, const QString& accessibleName, std::function<void()> onPressed, QWidget* parent)
    : PressableSurface(std::move(onPressed), parent)
    , m_icon(icon)
{
    setAccessibleName(accessibleName);
    setToolTip(accessibleName);
    // Makes Qt repaint on mouse enter and leave, so the underMouse() test in paintEvent stays
    // current.
    setAttribute(Qt::WA_Hover);
    const int size = activeTheme().iconButton.size;
    setFixedSize(size, size);
}

void AppIconButton::setAppIcon(AppIcon icon)
{
    m_icon = icon;
    update();
}

void AppIconButton::setIconColor(const QColor& color)
{
    m_iconColor = color;
    update();
}

QColor AppIconButton::iconColor() const
{
    // An invalid colour, the default, means no override.
    const QColor color = m_iconColor.isValid() ? m_iconColor : activeTheme().iconButton.icon;
    return isEnabled() ? color : withOpacity(color, 0.38);
}

QSize AppIconButton::sizeHint() const
{
    const int size = activeTheme().iconButton.size;
    return { size, size };
}

void AppIconButton::paintEvent(QPaintEvent*)
{
    const IconButtonStyle& style = activeTheme().iconButton;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF disc(rect());
    QPainterPath shape;
    shape.addEllipse(disc);
    if (underMouse() && isEnabled())
        painter.fillPath(shape, style.hover);
    ripple().paint(painter, shape, withOpacity(iconColor(), activeTheme().ripple.opacity));
    if (hasFocus()) {
        painter.setPen(QPen(style.focusRing, 2));
        // A 2 pixel pen straddles the outline, so an inset of 1 keeps the whole ring inside the
        // widget.
        painter.drawEllipse(disc.adjusted(1, 1, -1, -1));
    }
    IconFont::paint(painter, disc, m_icon, iconColor(), style.iconSize);
}
