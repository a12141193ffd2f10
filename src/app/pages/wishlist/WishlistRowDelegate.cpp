/*
 * Paints a wishlist row and works out its height and clickable areas. The area functions are
 * static because the view uses them for its hit tests; drawing and clicking thus share one
 * geometry and must change together. Painting asks the view for the row's swipe offset, draws the
 * delete action in the strip the row has left, then the shifted row and finally the divider.
 */
#include "pages/wishlist/WishlistRowDelegate.h"

#include "pages/wishlist/WishlistListModel.h"
#include "ui/kit/ActiveTheme.h"
#include "ui/kit/AppIcon.h"
#include "ui/kit/ColorMath.h"
#include "ui/shell/Translate.h"

#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int leadingIconSize = 24;
constexpr int leadingGap = 16;
constexpr int trailingGap = 8;
constexpr int verticalPadding = 12;
constexpr int subtitleLines = 2;
constexpr qreal highlightRadius = 18;
// The usual red of destructive actions; the theme has none of its own.
const QColor deleteColor = QColor::fromRgba(0xFFE53935);

// There is no default case, so a compiler that checks switches can point here when State gains a
// value.
AppIcon stateIcon(WishlistListModel::State state)
{
    switch (state) {
    case WishlistListModel::State::Synced:
        return AppIcons::sync;
    case WishlistListModel::State::Closed:
        return AppIcons::lock;
    case WishlistListModel::State::Open:
        break;
    }
    return AppIcons::documentScanner;
}

} // namespace

WishlistRowDelegate::WishlistRowDelegate(SwipeOffset swipeOffset, QObject* parent)
    : QStyledItemDelegate(parent)
    , m_swipeOffset(std::move(swipeOffset))
{ }

QRect WishlistRowDelegate::stateButtonArea(const QRect& rowRect)
{
    const int size = activeTheme().iconButton.size;
    // QRect::right() is the last pixel inside, hence the + 1. For a row 400 wide starting at 0,
    // with a padding of 16 and a button of 40, right is 384 and the button covers 344 to 383.
    const int right = rowRect.right() - activeTheme().listRow.padding.right() + 1;
    return { right - size, rowRect.center().y() - size / 2 + 1, size, size };
}

QRect WishlistRowDelegate::deleteActionArea(const QRect& rowRect, int offset)
{
    // At rest the area is an empty rectangle, which contains no point and is not painted, so
    // callers need no check of their own.
    if (offset <= 0)
        return {};
    // An offset of 80 in a row ending at pixel 399 gives 320 to 399, exactly the strip the shifted
    // row leaves free.
    return { rowRect.right() - offset + 1, rowRect.top(), offset, rowRect.height() };
}

QSize WishlistRowDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const
{
    const ListRowStyle& style = activeTheme().listRow;
    const qreal textHeight = style.title.lineSpacing() + subtitleLines * style.subtitle.lineSpacing();
    // With line spacings of 20 and 16 the text takes 20 + 2 * 16 = 52, plus 24 for the vertical
    // padding, before the theme's own. Two subtitle lines are counted even when a row has fewer,
    // which keeps all rows equally high.
    const int height = qCeil(textHeight) + 2 * verticalPadding + style.padding.top() + style.padding.bottom();
    // The button with its padding sets the minimum, so small fonts cannot make the row too low for
    // it.
    return { option.rect.width(), qMax(height, activeTheme().iconButton.size + 2 * verticalPadding) };
}

void WishlistRowDelegate::paint(
    QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const int offset = m_swipeOffset(index);
    const QRect deleteArea = deleteActionArea(option.rect, offset);
    if (!deleteArea.isEmpty())
        paintDeleteAction(*painter, deleteArea);
    // Only the copy of the rectangle moves; the divider below uses the unshifted one and stays in
    // place during a swipe.
    paintRow(*painter, option, index, option.rect.translated(-offset, 0));

    const bool lastRow = index.row() == index.model()->rowCount() - 1;
    if (!lastRow) {
        const DividerStyle& divider = activeTheme().divider;
        // Ends on the row's last pixel line: with bottom at 79 and a thickness of 2 it fills 78
        // and 79.
        painter->fillRect(QRect(option.rect.left(), option.rect.bottom() - divider.thickness + 1,
                              option.rect.width(), divider.thickness),
            divider.color);
    }
    // The view paints its rows with the same painter, so pen, font and render hint must not carry
    // over to the next one.
    painter->restore();
}

void WishlistRowDelegate::paintDeleteAction(QPainter& painter, const QRect& area) const
{
    const VeltraTheme& theme = activeTheme();
    painter.fillRect(area, deleteColor);
    const TextStyle label = theme.text.labelLarge.withColor(theme.colors.white);
    // Early in a swipe the strip is narrower than the icon and label; at an offset of 10 only 10
    // of the icon's 24 pixels show.
    painter.setClipRect(area);
    // The icon ends 2 pixels above the middle and the label starts 2 below it, so the pair stays
    // centred in the strip as it widens.
    const QRectF iconBox(area.center().x() - leadingIconSize / 2.0, area.center().y() - leadingIconSize - 2,
        leadingIconSize, leadingIconSize);
    IconFont::paint(painter, iconBox, AppIcons::trash, theme.colors.white, leadingIconSize);
    painter.setFont(label.font());
    painter.setPen(label.color);
    painter.drawText(QRect(area.left(), area.center().y() + 2, area.width(), qCeil(label.lineSpacing())),
        Qt::AlignHCenter | Qt::AlignTop, l10n::tr("delete"));
    // Without this the row, painted next, would be cut off at the red strip.
    painter.setClipping(false);
}

// Positions come from rowRect, which is already shifted by the swipe; option.rect is the row at
// rest and serves only the caller.
void WishlistRowDelegate::paintRow(QPainter& painter, const QStyleOptionViewItem& option,
    const QModelIndex& index, const QRect& rowRect) const
{
    const VeltraTheme& theme = activeTheme();
    const ListRowStyle& style = theme.listRow;
    const QRect inner = rowRect.marginsRemoved(style.padding);

    const bool selected = option.state.testFlag(QStyle::State_Selected);
    const bool hovered = option.state.testFlag(QStyle::State_MouseOver);
    if (selected || hovered) {
        QPainterPath shape;
        shape.addRoundedRect(QRectF(rowRect).adjusted(4, 2, -4, -2), highlightRadius, highlightRadius);
        // Selection wins over hovering when both apply.
        painter.fillPath(shape, withOpacity(theme.colors.brandTerracotta, selected ? 0.10 : 0.05));
    }

    const bool fromNews = index.data(WishlistListModel::StartedFromNewsRole).toBool();
    const QRectF leadingBox(
        inner.left(), inner.center().y() - leadingIconSize / 2.0, leadingIconSize, leadingIconSize);
    IconFont::paint(painter, leadingBox, fromNews ? AppIcons::newspaper : AppIcons::shoppingBag, style.icon,
        leadingIconSize);

    // Taken from the shifted row, so the button slides along with the text.
    const QRect stateButton = stateButtonArea(rowRect);
    const auto state = index.data(WishlistListModel::StateRole).value<WishlistListModel::State>();
    IconFont::paint(painter, stateButton, stateIcon(state), theme.iconButton.icon, theme.iconButton.iconSize);

    const int textLeft = inner.left() + leadingIconSize + leadingGap;
    // The text gets what lies between icon and button: with inner.left() at 16 and the button at
    // 344, it starts at 56 and is 344 - 8 - 56 = 280 wide.
    const int textWidth = stateButton.left() - trailingGap - textLeft;
    const qreal titleHeight = style.title.lineSpacing();
    const qreal subtitleHeight = subtitleLines * style.subtitle.lineSpacing();
    // Title and subtitle are centred as one block with room for both subtitle lines, so titles sit
    // at the same height in every row.
    const qreal top = inner.center().y() - (titleHeight + subtitleHeight) / 2;
    const QRectF titleBox(textLeft, top, textWidth, titleHeight);
    const QRectF subtitleBox(textLeft, top + titleHeight, textWidth, subtitleHeight);

    // Set before the title is shortened, because painter.fontMetrics() measures with the current
    // font.
    painter.setFont(style.title.font());
    painter.setPen(style.text);
    const QString title = index.data(WishlistListModel::TitleRole).toString();
    painter.drawText(titleBox, Qt::AlignLeft | Qt::AlignVCenter,
        painter.fontMetrics().elidedText(title, Qt::ElideRight, textWidth));
    painter.setFont(style.subtitle.font());
    // A theme may leave the subtitle colour unset; the title's colour is used then.
    painter.setPen(style.subtitle.color.isValid() ? style.subtitle.color : style.text);
    painter.drawText(
        subtitleBox, Qt::AlignLeft | Qt::AlignTop, index.data(WishlistListModel::SubtitleRole).toString());
}
