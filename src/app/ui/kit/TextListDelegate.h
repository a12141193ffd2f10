#pragma once

#include <QStyledItemDelegate>

// The rows of the kit's plain text lists (choice sheets, the licences): one line of text in the
// list-row title style, elided at the end, a check mark at the end of the row whose CheckedRole is
// true, a rule below every row but the last, and a rounded tint behind the current row (stronger)
// and the hovered one.
class TextListDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    static constexpr int CheckedRole = Qt::UserRole + 1;
    static constexpr int rowHeight = 52;

    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void paint(
        QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
