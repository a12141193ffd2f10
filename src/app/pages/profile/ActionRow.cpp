/*
 * Paints a pressable list row entirely by hand. The constructor gives the action to the base class
 * and the title to its text, which painting reads back. Layers go from back to front: hover tint,
 * ripple, focus ring, then icon, chevron and title, with the title taking the width the others
 * leave.
 */
#include "pages/profile/ActionRow.h"

#include "ui/kit/ActiveTheme.h"
#include "ui/kit/ColorMath.h"
#include "ui/kit/InkRipple.h"

#include <QPainter>
#include <QPainterPath>

namespace {
constexpr int rowHeight = 56;
constexpr int glyphSize = 24;
constexpr int iconBoxWidth = 40;
constexpr int titleGap = 16;
} // namespace

ActionRow::ActionRow(
    AppIcon icon, const QString& title, const Look& look, std::function<void()> onPressed, QWidget* parent)
    : PressableSurface(std::move(onPressed), parent)
    , m_icon(icon)
    , m_look(look)
{
    setText(title);
    setAccessibleName(title);
    // Makes Qt repaint the row when the pointer enters or leaves; paintEvent reads underMouse()
    // and would otherwise show a stale tint.
    setAttribute(Qt::WA_Hover);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFixedHeight(rowHeight);
}

QSize ActionRow::sizeHint() const
{
    return { 320, rowHeight };
}

void ActionRow::paintEvent(QPaintEvent*)
{
    const ListRowStyle& style = activeTheme().listRow;
    const QColor iconColor = m_look.iconColor.isValid() ? m_look.iconColor : style.icon;
    const QColor textColor = m_look.textColor.isValid() ? m_look.textColor : style.text;

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), style.radius, style.radius);
    if (underMouse())
        painter.fillPath(shape, withOpacity(textColor, 0.05));
    ripple().paint(painter, shape, withOpacity(iconColor, activeTheme().ripple.opacity));
    if (hasFocus()) {
        painter.setPen(QPen(activeTheme().iconButton.focusRing, 2));
        painter.drawPath(shape);
    }

    const QRectF content = QRectF(rect()).marginsRemoved(QMarginsF(style.padding));
    const QRectF iconBox(content.left(), content.top(), iconBoxWidth, content.height());
    IconFont::paint(painter, iconBox, m_icon, iconColor, glyphSize);
    qreal titleRight = content.right();
    if (m_look.chevron) {
        const QRectF chevronBox(content.right() - glyphSize, content.top(), glyphSize, content.height());
        // Every language of the client reads left to right.
        IconFont::paint(
            painter, chevronBox, AppIcons::chevronRight, activeTheme().colors.mutedBrown, glyphSize);
        titleRight = chevronBox.left() - titleGap;
    }
    // Worked example: in a row 320 wide with 12 of padding at each side, the icon box spans 12 to
    // 52 and the title starts at 68. Without a chevron it is 240 wide; with one, which starts at
    // 284, it ends at 268 and is 200 wide. Longer titles are elided, while the accessible name
    // keeps the full text.
    const QRectF titleBox(
        iconBox.right() + titleGap, content.top(), titleRight - iconBox.right() - titleGap, content.height());
    painter.setFont(style.title.font());
    painter.setPen(textColor);
    painter.drawText(titleBox, Qt::AlignVCenter | Qt::AlignLeading,
        painter.fontMetrics().elidedText(text(), Qt::ElideRight, static_cast<int>(titleBox.width())));
}
