#pragma once

#include <QStyledItemDelegate>

// Paints the rows of a search over everything: headings in the label style, items as code and
// name with their quantity in the wishlist at the end, catalogue pages with their picture, and
// the catalogues not prepared with the word that prepares them.
class SearchResultDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void paint(
        QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
