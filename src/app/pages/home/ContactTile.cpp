/*
 * Measures and paints a pressable tile with an icon square above a caption. The height depends on
 * the width, because the caption is laid out between the side paddings. heightForWidth and
 * paintEvent lay it out with the same style and width rule, so they must be changed together or
 * the caption no longer fits the measured height.
 */
#include "pages/home/ContactTile.h"

#include "ui/kit/ActiveTheme.h"
#include "ui/kit/ColorMath.h"
#include "ui/kit/InkRipple.h"
#include "ui/kit/StyledText.h"

#include <QPainter>
#include <QPainterPath>

namespace {
constexpr qreal radius = 24;
constexpr int padding = 16;
constexpr int squareSize = 52;
constexpr qreal squareRadius = 18;
constexpr int glyphSize = 26;
constexpr int captionGap = 12;

TextStyle captionStyle()
{
    return activeTheme().text.titleMedium.withColor(activeTheme().colors.deepBrown);
}
} // namespace

ContactTile::ContactTile(
    AppIcon icon, const QString& caption, const QColor& color, std::function<void()> onTap, QWidget* parent)
    : PressableSurface(std::move(onTap), parent)
    , m_icon(icon)
    , m_color(color)
{
    setText(caption);
    setAccessibleName(caption);
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // Without this flag layouts would not ask heightForWidth.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

QSize ContactTile::sizeHint() const
{
    return { 200, heightForWidth(200) };
}

QSize ContactTile::minimumSizeHint() const
{
    // The narrowest tile just holds the square and its paddings: 52 + 2 * 16 = 84.
    return { squareSize + 2 * padding, heightForWidth(squareSize + 2 * padding) };
}

int ContactTile::heightForWidth(int width) const
{
    const StyledText caption(text(), captionStyle(), width - 2 * padding, 0, Qt::AlignHCenter);
    // A caption 20 high gives 32 + 52 + 12 + 20 = 116. Rounding up keeps a fractional caption
    // height from being cut.
    return static_cast<int>(std::ceil(2 * padding + squareSize + captionGap + caption.height()));
}

void ContactTile::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset puts the 1-pixel outline on whole pixels inside the widget instead of
    // half outside it.
    const QRectF panel = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath shape;
    shape.addRoundedRect(panel, radius, radius);
    painter.fillPath(shape, withOpacity(m_color, 0.12));
    // Painted after the fill and before the outline and content, so the ripple stays beneath them.
    ripple().paint(painter, shape, withOpacity(m_color, activeTheme().ripple.opacity));
    painter.setPen(QPen(hasFocus() ? m_color : withOpacity(m_color, 0.16), hasFocus() ? 2 : 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(shape);

    const StyledText caption(text(), captionStyle(), width() - 2 * padding, 0, Qt::AlignHCenter);
    const qreal contentHeight = squareSize + captionGap + caption.height();
    // Centres the content in a tile taller than it needs. With a height of 136 and a caption of 20
    // the content is 84, so the square starts at 26, the caption at 90, and 26 remain below.
    const qreal top = (height() - contentHeight) / 2;
    QRectF square(0, 0, squareSize, squareSize);
    square.moveCenter(QPointF(width() / 2.0, top + squareSize / 2.0));
    // Otherwise the outline's pen would also draw around the square.
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_color);
    painter.drawRoundedRect(square, squareRadius, squareRadius);
    IconFont::paint(painter, square, m_icon, activeTheme().colors.white, glyphSize);
    caption.paint(painter, QPointF(padding, square.bottom() + captionGap));
}
