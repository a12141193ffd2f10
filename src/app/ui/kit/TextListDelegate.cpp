/*
 * Draws a list row entirely by itself, without calling the base delegate, so no default
 * background, focus frame or icon appears. Paint works from back to front: tint, check mark, text,
 * then the rule. Colours and fonts are read from the active theme at each paint, while the row
 * height is fixed.
 */
#include "ui/kit/TextListDelegate.h"

#include "ui/kit/ActiveTheme.h"
#include "ui/kit/AppIcon.h"
#include "ui/kit/ColorMath.h"

#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int checkSize = 22;
constexpr int checkGap = 8;
// The tint keeps clear of the rule below and of the list's edges.
constexpr QMargins tintInsets(4, 2, 4, 3);
constexpr qreal tintRadius = 12;

} // namespace

QSize TextListDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const
{
    // The width is the one the view offers, so a long text is elided and doesn't widen the list.
    return { option.rect.width(), rowHeight };
}

void TextListDelegate::paint(
    QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const VeltraTheme& theme = activeTheme();
    const ListRowStyle& style = theme.listRow;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const bool current = option.state.testFlag(QStyle::State_Selected);
    const bool hovered = option.state.testFlag(QStyle::State_MouseOver);
    if (current || hovered) {
        QPainterPath tint;
        tint.addRoundedRect(QRectF(option.rect.marginsRemoved(tintInsets)), tintRadius, tintRadius);
        painter->fillPath(tint, withOpacity(theme.scheme.primary, current ? 0.12 : 0.06));
    }
    // Only the side padding counts here, because the fixed row height already sets the vertical
    // room.
    const QRect inner
        = option.rect.marginsRemoved(QMargins(style.padding.left(), 0, style.padding.right(), 0));
    // QRect::right() is the last pixel inside, hence the + 1. In a 300 px row with 18 px padding,
    // inner spans 18 to 281 and the mark 260 to 281.
    const QRect checkArea(
        inner.right() - checkSize + 1, inner.center().y() - checkSize / 2, checkSize, checkSize);
    if (index.data(CheckedRole).toBool())
        IconFont::paint(*painter, QRectF(checkArea), AppIcons::check, theme.scheme.primary, checkSize);
    painter->setFont(style.title.font());
    painter->setPen(style.text);
    // The mark's place is kept free in unchecked rows too, so texts are cut at the same point. In
    // the 300 px row that leaves 260 - 18 - 8 = 234 px.
    const QRect textArea(
        inner.left(), inner.top(), checkArea.left() - inner.left() - checkGap, inner.height());
    // The painter's metrics follow its current font, so the font has to be set before eliding.
    painter->drawText(textArea, Qt::AlignLeft | Qt::AlignVCenter,
        painter->fontMetrics().elidedText(index.data().toString(), Qt::ElideRight, textArea.width()));
    if (index.row() < index.model()->rowCount(index.parent()) - 1) {
        const DividerStyle& divider = theme.divider;
        painter->fillRect(QRect(option.rect.left(), option.rect.bottom() - divider.thickness + 1,
                              option.rect.width(), divider.thickness),
            divider.color);
    }
    painter->restore();
}
