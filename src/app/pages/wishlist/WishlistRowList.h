#pragma once

#include <QList>
#include <QWidget>

class QVBoxLayout;
class WishlistRowTile;

// The rows of a wishlist, one after the other, separated by rules. Up and Down move the keyboard
// focus to the row above or below, from the row or from any control in it, and scroll that row
// into view.
class WishlistRowList : public QWidget
{
    Q_OBJECT

public:
    explicit WishlistRowList(QWidget* parent = nullptr);

    // Appends a row; the list takes it over.
    void addRow(WishlistRowTile* tile);
    const QList<WishlistRowTile*>& tiles() const { return m_tiles; }
    // The row holding the keyboard focus, or -1.
    int focusedRow() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QVBoxLayout* m_layout;
    QList<WishlistRowTile*> m_tiles;
};
