#pragma once

#include "entity/ItemModel.h"
#include "entity/WishlistModel.h"

#include <QHash>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

// The rows of the item list: one per catalogue item, sorted by item name (comparing UTF-16 code
// units; items of the same name keep the catalogue's order). A row starts with the uuidRow and
// the quantity of the wishlist's first row with the item's code and a quantity above 0, as the
// wishlist held them when the rows were made; without one it gets a fresh UUID and quantity 0.
//
// A catalogue holds a hundred thousand items, so a row object is made only when it is first
// asked for (a quantity change, an editor); until then the list draws the item and the starting
// quantity. Rows have no quantity text state until a page gives one to the row it edits.
class CatalogueRows
{
    struct Start
    {
        std::optional<QString> uuidRow;
        qint64 quantity = 0;
    };

public:
    // The wishlist's first row above 0 for each item code.
    using Starts = QHash<QString, Start>;

    // Reads only the wishlist's rows: the UI thread takes them, and a worker may then make the
    // rows of a large catalogue with them.
    static Starts startsOf(const WishlistModel& wishlist);

    CatalogueRows(const std::vector<std::shared_ptr<ItemModel>>& items, const WishlistModel& wishlist);
    // Sorts the items by name: a worker makes the rows of a large catalogue this way.
    CatalogueRows(const std::vector<std::shared_ptr<ItemModel>>& items, Starts starts);

    int size() const { return int(m_items.size()); }
    // The item of the row at `position` (0 for the first name).
    const ItemModel& item(int position) const { return *m_items[std::size_t(position)]; }
    // The row at `position`, made on first use; the same object afterwards.
    const std::shared_ptr<WishlistItemModel>& row(int position);
    // The row at `position` if it was made, else null.
    const std::shared_ptr<WishlistItemModel>& madeRow(int position) const;
    // The position of a row made here, or -1.
    int positionOf(const std::shared_ptr<WishlistItemModel>& row) const;
    // The quantity the row shows: its own once made, else the starting one.
    qint64 quantity(int position) const;
    // Every row, in name order (makes them all).
    std::vector<std::shared_ptr<WishlistItemModel>> allRows();

private:
    // The items by name, items of the same name in catalogue order.
    static std::vector<std::shared_ptr<ItemModel>> byName(
        const std::vector<std::shared_ptr<ItemModel>>& items);

    // By name: a row's position is its item's.
    std::vector<std::shared_ptr<ItemModel>> m_items;
    Starts m_starts;
    // The rows made so far, by position: a user edits a few of a million.
    QHash<int, std::shared_ptr<WishlistItemModel>> m_rows;
};
