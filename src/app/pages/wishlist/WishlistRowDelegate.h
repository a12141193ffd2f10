#pragma once

#include <QStyledItemDelegate>
#include <functional>

// Draws a row of the wishlist list: the leading icon (a newspaper for a wishlist started from a
// news post, the wishlist icon otherwise), the title over the two-line subtitle, the state button
// at the end (sync, lock or document scanner) and a divider below every row but the last. A row
// being swiped slides to the left over the red delete action, which fills the space it frees.
class WishlistRowDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    // How far the row of an index is slid to the left, in pixels.
    using SwipeOffset = std::function<int(const QModelIndex& index)>;

    explicit WishlistRowDelegate(SwipeOffset swipeOffset, QObject* parent = nullptr);

    // Where a row in `rowRect` draws its state button (at rest).
    static QRect stateButtonArea(const QRect& rowRect);
    // The delete action behind a row slid by `offset`; empty when the row is at rest.
    static QRect deleteActionArea(const QRect& rowRect, int offset);
    // How far a fully opened swipe slides a row: half its width.
    static int openSwipeOffset(const QRect& rowRect) { return rowRect.width() / 2; }

    void paint(
        QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    void paintDeleteAction(QPainter& painter, const QRect& area) const;
    void paintRow(QPainter& painter, const QStyleOptionViewItem& option, const QModelIndex& index,
        const QRect& rowRect) const;

    SwipeOffset m_swipeOffset;
};
