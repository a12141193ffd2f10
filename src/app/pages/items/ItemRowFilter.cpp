/*
 * Turns the filters of the moment into a list of catalogue positions. The search yields the
 * candidates, one ordering step at most rearranges them, and the product group then thins them
 * without disturbing that order. The code order is computed apart from the filter and handed in,
 * so sorting by code takes effect only once it has been set.
 */
#include "pages/items/ItemRowFilter.h"

#include <QHash>
#include <algorithm>
#include <utility>

ItemRowFilter::ItemRowFilter(std::shared_ptr<CatalogueRows> rows)
    : m_rows(std::move(rows))
    , m_search(m_rows)
{ }

std::vector<int> ItemRowFilter::shownPositions(const ItemFilters& filters, const WishlistModel& wishlist)
{
    std::vector<int> positions = m_search.matching(filters.searchText, filters.searchMode);
    // The wishlist's order wins over the code order. With neither, or while no code order is set,
    // the positions stay as the search gave them.
    if (filters.orderedOnly)
        positions = inWishlistOrder(positions, wishlist);
    else if (filters.sortByCode && m_codeOrder)
        positions = inCodeOrder(positions);
    if (filters.productGroup) {
        const QString& group = filters.productGroup->code;
        std::erase_if(
            positions, [&](int position) { return m_rows->item(position).productGroupCode != group; });
    }
    return positions;
}

std::vector<int> ItemRowFilter::inWishlistOrder(
    const std::vector<int>& positions, const WishlistModel& wishlist) const
{
    // Where each item code first appears in the wishlist. A code the wishlist holds twice still
    // shows its catalogue row once.
    QHash<QString, int> orderOfCode;
    int order = 0;
    for (const auto& wishlistRow : wishlist.wishlistItems) {
        // The counter advances only on an insert, so wishlist codes B, A, B give B 0 and A 1. Rows
        // without a code are skipped.
        if (wishlistRow->itemCode && !orderOfCode.contains(*wishlistRow->itemCode))
            orderOfCode.insert(*wishlistRow->itemCode, order++);
    }
    std::vector<std::pair<int, int>> ordered;
    for (const int position : positions) {
        const auto found = orderOfCode.constFind(m_rows->item(position).itemCode);
        if (found != orderOfCode.constEnd())
            ordered.emplace_back(*found, position);
    }
    // Catalogue rows sharing a code have equal numbers; the stable sort keeps them in their
    // incoming order.
    std::stable_sort(ordered.begin(), ordered.end(),
        [](const auto& left, const auto& right) { return left.first < right.first; });
    std::vector<int> result;
    result.reserve(ordered.size());
    for (const auto& [wishlistOrder, position] : ordered)
        result.push_back(position);
    return result;
}

std::vector<int> ItemRowFilter::codeOrderOf(const CatalogueRows& rows)
{
    std::vector<int> order(std::size_t(rows.size()));
    for (std::size_t position = 0; position < order.size(); ++position)
        order[position] = int(position);
    // Positions are in name order already: a stable sort keeps one code's items by name.
    std::stable_sort(order.begin(), order.end(),
        [&rows](int left, int right) { return rows.item(left).itemCode < rows.item(right).itemCode; });
    return order;
}

// Needs a code order that is set and was made from these same rows, since its entries index
// `shown`. Positions {0, 2} with code order {2, 1, 0} give {2, 0}.
std::vector<int> ItemRowFilter::inCodeOrder(const std::vector<int>& positions) const
{
    // One pass over the code order, not a sort per keystroke.
    std::vector<bool> shown(std::size_t(m_rows->size()), false);
    for (const int position : positions)
        shown[std::size_t(position)] = true;
    std::vector<int> result;
    result.reserve(positions.size());
    for (const int position : *m_codeOrder) {
        if (shown[std::size_t(position)])
            result.push_back(position);
    }
    return result;
}
