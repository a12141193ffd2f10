/*
 * Narrows the catalogue to the rows on show, as positions into CatalogueRows. The text search runs
 * first and gives ascending positions. The wishlist step then drops and reorders them, while the
 * product group step only drops, so it keeps whichever order it is given.
 */
#include "pages/items/ItemRowFilter.h"

#include <QHash>
#include <algorithm>
#include <utility>

// m_search is built from m_rows because the parameter is already moved from; m_rows must therefore
// stay declared first.
ItemRowFilter::ItemRowFilter(std::shared_ptr<CatalogueRows> rows)
    : m_rows(std::move(rows))
    , m_search(m_rows)
{ }

std::vector<int> ItemRowFilter::shownPositions(const ItemFilters& filters, const WishlistModel& wishlist)
{
    std::vector<int> positions = m_search.matching(filters.searchText, filters.searchMode);
    if (filters.orderedOnly)
        positions = inWishlistOrder(positions, wishlist);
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
    // Wishlist codes B, A, B number B as 0 and A as 1; with A at position 3 and B at 7, the result
    // is 7, 3.
    int order = 0;
    for (const auto& wishlistRow : wishlist.wishlistItems) {
        if (wishlistRow->itemCode && !orderOfCode.contains(*wishlistRow->itemCode))
            orderOfCode.insert(*wishlistRow->itemCode, order++);
    }
    std::vector<std::pair<int, int>> ordered;
    for (const int position : positions) {
        const auto found = orderOfCode.constFind(m_rows->item(position).itemCode);
        if (found != orderOfCode.constEnd())
            ordered.emplace_back(*found, position);
    }
    // Catalogue rows sharing a code compare equal, and the stable sort keeps them in their
    // incoming order.
    std::stable_sort(ordered.begin(), ordered.end(),
        [](const auto& left, const auto& right) { return left.first < right.first; });
    std::vector<int> result;
    result.reserve(ordered.size());
    for (const auto& [wishlistOrder, position] : ordered)
        result.push_back(position);
    return result;
}
