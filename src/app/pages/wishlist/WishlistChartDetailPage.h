#pragma once

#include "entity/WishlistModel.h"

#include <QCoroTask>
#include <QWidget>
#include <memory>

class QScrollArea;
class WishlistBook;
class WishlistRowList;
class WishlistRowTile;

// The rows of a wishlist in the bottom sheet of the wishlist list: a header with the close button
// (Escape closes too) and each row with its quantity. Inside the sheet a row counts by its item
// code: the quantity shown and the row the buttons change are those of the first row with that
// code. While the wishlist is not synced, add steps that row up (or appends a new row when there is
// none) and stores it; remove steps it down and stores it, and at 1 asks, then takes it out of
// the wishlist and stores the wishlist. A synced wishlist is read-only: the quantities only, no
// buttons, no camera. Every change goes through the book.
class WishlistChartDetailPage : public QWidget
{
    Q_OBJECT

public:
    // Reads whether the wishlist is synced now, once.
    WishlistChartDetailPage(
        WishlistBook& book, std::shared_ptr<WishlistModel> wishlist, QWidget* parent = nullptr);

    const std::shared_ptr<WishlistModel>& wishlist() const { return m_wishlist; }
    bool isReadOnly() const { return m_synced; }
    // The rows as shown now; a change draws them anew.
    WishlistRowList* rowList() const { return m_rowList; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Draws the rows anew, the keyboard focus kept on the same control of the same row.
    void showRows();
    WishlistRowTile* buildRow(const std::shared_ptr<WishlistItemModel>& row);
    // The first row of the wishlist with the row's item code; null when none has it.
    std::shared_ptr<WishlistItemModel> firstWithCode(const WishlistItemModel& row) const;
    void add(const std::shared_ptr<WishlistItemModel>& row);
    QCoro::Task<> remove(std::shared_ptr<WishlistItemModel> row);
    void closeSheet();

    WishlistBook& m_book;
    std::shared_ptr<WishlistModel> m_wishlist;
    bool m_synced;
    QScrollArea* m_scroll;
    WishlistRowList* m_rowList = nullptr;
};
