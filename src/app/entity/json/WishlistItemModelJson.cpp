/*
 * Writes a wishlist row and its photos as one nested JSON object, handing each photo to
 * WishlistImageModelJson.
 */
#include "entity/json/WishlistItemModelJson.h"

#include "entity/json/OptionalJson.h"
#include "entity/json/WishlistImageModelJson.h"

nlohmann::ordered_json WishlistItemModelJson::toMap(const WishlistItemModel& row)
{
    // Made an array explicitly: a default JSON value is null, so a row without photos would send
    // null instead of [].
    nlohmann::ordered_json images = nlohmann::ordered_json::array();
    // Iterating a bound list that is not loaded yet runs its loader, so a failing read surfaces
    // here.
    for (const auto& image : row.wishlistImages)
        images.push_back(WishlistImageModelJson::toMap(*image));
    return {
        { "id", row.id },
        { "uuidRow", OptionalJson::of(row.uuidRow) },
        { "itemCode", OptionalJson::of(row.itemCode) },
        { "itemName", OptionalJson::of(row.itemName) },
        { "itemQuantity", OptionalJson::of(row.itemQuantity) },
        { "productGroupCode", OptionalJson::of(row.productGroupCode) },
        { "productGroupName", OptionalJson::of(row.productGroupName) },
        { "isCustom", OptionalJson::of(row.isCustom) },
        { "wishlistImages", std::move(images) },
    };
}
