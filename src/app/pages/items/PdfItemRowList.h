#pragma once

#include <QList>
#include <QWidget>

class QVBoxLayout;
class WishlistQuantityRow;

// The rows of a catalogue page's items, one after the other, separated by rules. Up and Down move
// the keyboard focus to the quantity field of the row above or below, from any control of a row,
// and scroll that row into view.
class PdfItemRowList : public QWidget
{
    Q_OBJECT

public:
    explicit PdfItemRowList(QWidget* parent = nullptr);

    // Appends a row; the list takes it over.
    void addRow(WishlistQuantityRow* row);
    const QList<WishlistQuantityRow*>& rows() const { return m_rows; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The row holding the keyboard focus, or -1.
    int focusedRow() const;

    QVBoxLayout* m_layout;
    QList<WishlistQuantityRow*> m_rows;
};
