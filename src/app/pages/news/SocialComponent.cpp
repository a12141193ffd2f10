/*
 * Paints a round button in layers, from the coloured disc up to the white logo, and leaves presses
 * to PressableSurface. The size is fixed from the glyph and its margin, so layouts cannot stretch
 * the circle into an ellipse.
 */
#include "pages/news/SocialComponent.h"

#include "ui/kit/InkRipple.h"

#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int glyphSize = 24;
constexpr int iconSpace = 20;

} // namespace

SocialButton::SocialButton(const QColor& color, BrandIcon icon, const QString& accessibleName,
    std::function<void()> onPressed, QWidget* parent)
    : PressableSurface(std::move(onPressed), parent)
    , m_color(color)
    , m_icon(icon)
{
    setAccessibleName(accessibleName);
    setToolTip(accessibleName);
    setCursor(Qt::PointingHandCursor);
    setFixedSize(sizeHint());
}

QSize SocialButton::sizeHint() const
{
    // The margin counts on both sides: 24 + 2 * 20 gives a side of 64.
    const int side = glyphSize + 2 * iconSpace;
    return { side, side };
}

void SocialButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath circle;
    circle.addEllipse(QRectF(rect()));
    painter.fillPath(circle, m_color);
    // The ripple lies over the fill but under the logo, which therefore stays fully white.
    ripple().paint(painter, circle, QColor(255, 255, 255, 60));
    if (hasFocus()) {
        painter.setPen(QPen(Qt::white, 2));
        // The focus ring's 2 wide pen is centred 3 inside the edge, so it covers 2 to 4 and stays
        // within the disc.
        painter.drawEllipse(QRectF(rect()).adjusted(3, 3, -3, -3));
    }
    BrandIconFont::paint(painter, QRectF(rect()), m_icon, Qt::white, glyphSize);
}

namespace SocialComponent {

SocialButton* socialButtonCircle(
    const QColor& color, BrandIcon icon, const QString& accessibleName, std::function<void()> action)
{
    return new SocialButton(color, icon, accessibleName, std::move(action));
}

} // namespace SocialComponent
