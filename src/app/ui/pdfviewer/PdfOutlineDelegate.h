#pragma once

#include <QStyledItemDelegate>

// The rows of the outline panel in the client's look rather than the platform's tree: the title in
// the body style on the surface, the current entry on a rounded band of the primary colour at
// 10 % (a ring while the panel has the focus), the entry under the pointer at 5 %.
class PdfOutlineDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    static constexpr int rowHeight = 36;

    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void paint(
        QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
