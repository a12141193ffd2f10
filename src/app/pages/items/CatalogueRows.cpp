#include "pages/items/CatalogueRows.h"

#include <QHash>
#include <QUuid>
#include <algorithm>

namespace {

// The wishlist's first row with a quantity above 0 for each item code.
QHash<QString, std::shared_ptr<WishlistItemModel>> orderedRowsByCode(const WishlistModel& wishlist)
{
    QHash<QString, std::shared_ptr<WishlistItemModel>> rows;
    for (const auto& row : wishlist.wishlistItems) {
        if (row->itemCode && row->itemQuantity.value_or(0) > 0 && !rows.contains(*row->itemCode))
            rows.insert(*row->itemCode, row);
    }
    return rows;
}

} // namespace

std::vector<std::shared_ptr<WishlistItemModel>> catalogueRows(
    const std::vector<std::shared_ptr<ItemModel>>& items, const WishlistModel& wishlist)
{
    const QHash<QString, std::shared_ptr<WishlistItemModel>> ordered = orderedRowsByCode(wishlist);
    std::vector<std::shared_ptr<WishlistItemModel>> rows;
    rows.reserve(items.size());
    for (const auto& item : items) {
        const std::shared_ptr<WishlistItemModel> inWishlist = ordered.value(item->itemCode);
        auto row = std::make_shared<WishlistItemModel>();
        row->uuidRow = inWishlist ? inWishlist->uuidRow : QUuid::createUuid().toString(QUuid::WithoutBraces);
        row->itemCode = item->itemCode;
        row->itemName = item->itemName;
        row->productGroupCode = item->productGroupCode;
        row->productGroupName = item->productGroupName;
        row->itemQuantity = inWishlist ? *inWishlist->itemQuantity : 0;
        row->isCustom = false;
        rows.push_back(std::move(row));
    }
    std::stable_sort(rows.begin(), rows.end(),
        [](const auto& left, const auto& right) { return *left->itemName < *right->itemName; });
    return rows;
}
