#pragma once

#include "entity/ItemProductModel.h"
#include "entity/WishlistModel.h"
#include "pages/items/CatalogueRows.h"
#include "pages/items/ItemRowSearch.h"
#include "pages/items/ItemSearchMode.h"

#include <QString>
#include <memory>
#include <vector>

// What the item list is narrowed to.
struct ItemFilters
{
    QString searchText;
    int searchMode = ItemSearchModes::contains;
    // Only the rows of this product group; all groups when null.
    std::shared_ptr<ItemProductModel> productGroup;
    // Only the items the wishlist holds, in the wishlist's order.
    bool orderedOnly = false;
    // By item code rather than by name (the wishlist's order still rules with orderedOnly).
    bool sortByCode = false;
};

// The rows the item list shows out of all its rows, for the filters of the moment.
class ItemRowFilter
{
public:
    explicit ItemRowFilter(std::shared_ptr<CatalogueRows> rows);

    const std::shared_ptr<CatalogueRows>& rows() const { return m_rows; }

    // The positions of the rows that match the search text; with ordered-only, those of them whose
    // item the wishlist holds, in the order of the wishlist's first row of each item (custom rows
    // have no catalogue row and so show nothing); with a product group, those of that group.
    // While the search texts are still being prepared, the answer covers the rows prepared so far
    // (see ItemRowSearch): ask again once searchReady() finishes.
    std::vector<int> shownPositions(const ItemFilters& filters, const WishlistModel& wishlist);
    // Whether the filters show every row in the rows' own order, which needs no positions.
    static bool showsEveryRow(const ItemFilters& filters)
    {
        return filters.searchText.isEmpty() && !filters.orderedOnly && !filters.productGroup
            && !filters.sortByCode;
    }
    // Whether the last answer of shownPositions() covered every row.
    bool lastAnswerComplete() const { return m_search.lastAnswerComplete(); }
    // Finishes once the search covers every row.
    QFuture<void> searchReady() const { return m_search.lowered(); }

    // The positions of every row by item code (items of one code by name): a million codes take
    // longer than a frame to sort, so a worker makes it and hands it over with setCodeOrder.
    static std::vector<int> codeOrderOf(const CatalogueRows& rows);
    void setCodeOrder(std::shared_ptr<const std::vector<int>> order) { m_codeOrder = std::move(order); }
    // Until it is set, rows sorted by code show by name.
    bool hasCodeOrder() const { return m_codeOrder != nullptr; }

private:
    std::vector<int> inWishlistOrder(const std::vector<int>& positions, const WishlistModel& wishlist) const;
    std::vector<int> inCodeOrder(const std::vector<int>& positions) const;

    std::shared_ptr<CatalogueRows> m_rows;
    ItemRowSearch m_search;
    std::shared_ptr<const std::vector<int>> m_codeOrder;
};
