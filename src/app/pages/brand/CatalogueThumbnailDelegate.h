#pragma once

#include <QStyledItemDelegate>

// Draws one page button of the thumbnail pane: a rounded frame (filled and outlined in the
// primary colour for the current page), the page's thumbnail or, until it arrives, a placeholder
// of the page's shape with a busy ring, and the page number under it.
class CatalogueThumbnailDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    // Space between two buttons.
    static constexpr int buttonGap = 10;

    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(
        QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
