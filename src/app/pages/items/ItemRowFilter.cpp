#include "pages/items/ItemRowFilter.h"

#include <QHash>
#include <algorithm>
#include <utility>

ItemRowFilter::ItemRowFilter(std::vector<std::shared_ptr<WishlistItemModel>> allRows)
    : m_allRows(std::move(allRows))
    , m_search(m_allRows)
{ }

std::vector<std::shared_ptr<WishlistItemModel>> ItemRowFilter::shownRows(
    const ItemFilters& filters, const WishlistModel& wishlist)
{
    std::vector<int> positions = m_search.matching(filters.searchText, filters.searchMode);
    if (filters.orderedOnly)
        positions = inWishlistOrder(positions, wishlist);
    std::vector<std::shared_ptr<WishlistItemModel>> shown;
    shown.reserve(positions.size());
    for (const int position : positions) {
        const std::shared_ptr<WishlistItemModel>& row = m_allRows[std::size_t(position)];
        if (!filters.productGroup || row->productGroupCode == filters.productGroup->code)
            shown.push_back(row);
    }
    return shown;
}

std::vector<int> ItemRowFilter::inWishlistOrder(
    const std::vector<int>& positions, const WishlistModel& wishlist) const
{
    // Where each item code first appears in the wishlist. A code the wishlist holds twice still
    // shows its catalogue row once.
    QHash<QString, int> orderOfCode;
    int order = 0;
    for (const auto& wishlistRow : wishlist.wishlistItems) {
        if (wishlistRow->itemCode && !orderOfCode.contains(*wishlistRow->itemCode))
            orderOfCode.insert(*wishlistRow->itemCode, order++);
    }
    std::vector<std::pair<int, int>> ordered;
    for (const int position : positions) {
        const std::optional<QString>& code = m_allRows[std::size_t(position)]->itemCode;
        const auto found = code ? orderOfCode.constFind(*code) : orderOfCode.constEnd();
        if (found != orderOfCode.constEnd())
            ordered.emplace_back(*found, position);
    }
    std::stable_sort(ordered.begin(), ordered.end(),
        [](const auto& left, const auto& right) { return left.first < right.first; });
    std::vector<int> result;
    result.reserve(ordered.size());
    for (const auto& [wishlistOrder, position] : ordered)
        result.push_back(position);
    return result;
}
