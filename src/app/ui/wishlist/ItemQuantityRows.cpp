/*
 * Builds fresh rows for an items list in two passes: the first drops repeated items, the second
 * looks each remaining item up in the wishlist and copies its quantity. The wishlist is only read,
 * and the new rows are not added to it.
 */
#include "ui/wishlist/ItemQuantityRows.h"

#include <QUuid>
#include <algorithm>

namespace {

bool sameItem(const ListedItem& left, const ListedItem& right)
{
    return left.itemCode == right.itemCode && left.itemName == right.itemName;
}

// A row without a code matches nothing, not even an empty code. The result shares ownership of the
// wishlist's own row.
std::shared_ptr<WishlistItemModel> wishlistRowOf(const WishlistModel& wishlist, const QString& itemCode)
{
    const auto found = std::find_if(wishlist.wishlistItems.begin(), wishlist.wishlistItems.end(),
        [&](const auto& row) { return row->itemCode == itemCode; });
    return found == wishlist.wishlistItems.end() ? nullptr : *found;
}

} // namespace

std::vector<std::shared_ptr<WishlistItemModel>> itemQuantityRows(
    const std::vector<ListedItem>& items, const WishlistModel& wishlist)
{
    // A linear search keeps the first occurrence and the input order. Codes and names A/Lamp,
    // A/Lamp, A/Shade leave two entries, and both later take the quantity of the first A row.
    std::vector<ListedItem> distinct;
    for (const ListedItem& item : items) {
        const bool seen = std::any_of(
            distinct.begin(), distinct.end(), [&](const ListedItem& kept) { return sameItem(kept, item); });
        if (!seen)
            distinct.push_back(item);
    }

    std::vector<std::shared_ptr<WishlistItemModel>> rows;
    for (const ListedItem& item : distinct) {
        const std::shared_ptr<WishlistItemModel> stored = wishlistRowOf(wishlist, item.itemCode);
        // A stored row with no quantity counts as 0, just like a missing row.
        const qint64 quantity = stored ? stored->itemQuantity.value_or(0) : 0;
        auto row = std::make_shared<WishlistItemModel>();
        row->uuidRow = QUuid::createUuid().toString(QUuid::WithoutBraces);
        row->itemCode = item.itemCode;
        row->itemName = item.itemName;
        row->itemQuantity = quantity;
        row->quantityController
            = std::make_shared<QuantityController>(stored ? QString::number(quantity) : QStringLiteral("0"));
        rows.push_back(std::move(row));
    }
    return rows;
}
