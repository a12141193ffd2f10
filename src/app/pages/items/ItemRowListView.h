#pragma once

#include "pages/items/ItemRowDelegate.h"

#include <QPersistentModelIndex>
#include <QTableView>

class ItemRowListModel;

// The rows of the item list, one column of equal rows without headers or grid, with the mouse and
// the keyboard:
// - a click on a row's minus or plus, or the - and + keys on the current row, asks for a step;
// - a click on a row's quantity, Enter, or a digit typed on the current row opens the row's
//   quantity editor (a typed digit replaces the quantity);
// - Up and Down move between rows;
// - a row an assistive tool selects becomes the current row and the list takes the keyboard, as
//   after a click on the row.
// The view only reports the steps; the page applies the quantity rules. A table view rather than a
// list view: a list view lays out every row anew when the rows change, a table of rows of one
// height does not, and a search changes the rows at every keystroke.
class ItemRowListView : public QTableView
{
    Q_OBJECT

public:
    explicit ItemRowListView(ItemRowListModel* model, QWidget* parent = nullptr);

    // The opaque colour the rows lie on: the translucent card over the middle of the page.
    static QColor cardSurface();

    ItemRowDelegate::Part hoveredPart(const QModelIndex& index) const;
    // Opens the quantity editor of the row at `index` (closing any other).
    void editQuantity(const QModelIndex& index);

Q_SIGNALS:
    void minusRequested(const QModelIndex& index);
    void plusRequested(const QModelIndex& index);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;

private:
    void setHovered(const QModelIndex& index, ItemRowDelegate::Part part);

    QPersistentModelIndex m_hoveredIndex;
    ItemRowDelegate::Part m_hoveredPart = ItemRowDelegate::Part::None;
};
