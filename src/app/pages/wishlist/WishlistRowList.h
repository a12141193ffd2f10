#pragma once

#include <QList>
#include <QPoint>
#include <QWidget>

class QVBoxLayout;
class WishlistRowTile;

// The rows of a wishlist, one after the other, separated by rules. Up and Down move the keyboard
// focus to the row above or below, from the row or from any control in it, and scroll that row
// into view. Delete on a row (not in its quantity field, which keeps the key for its text) and a
// context menu over a row are reported for the page to act on.
class WishlistRowList : public QWidget
{
    Q_OBJECT

public:
    explicit WishlistRowList(QWidget* parent = nullptr);

    // Appends a row; the list takes it over.
    void addRow(WishlistRowTile* tile);
    // Puts a row at `index` (0 to the number of rows); the list takes it over.
    void insertRow(int index, WishlistRowTile* tile);
    // Deletes the row at `index` and its rule.
    void removeRow(int index);
    const QList<WishlistRowTile*>& tiles() const { return m_tiles; }
    // The row holding the keyboard focus, or -1.
    int focusedRow() const;

Q_SIGNALS:
    void removeRequested(int row);
    void menuRequested(int row, QPoint globalPosition);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    int rowAt(QPoint position) const;

    QVBoxLayout* m_layout;
    QList<WishlistRowTile*> m_tiles;
};
