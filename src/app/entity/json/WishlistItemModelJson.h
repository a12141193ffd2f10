#pragma once

#include "entity/WishlistItemModel.h"

#include <nlohmann/json.hpp>

// The upload form of a wishlist row: {"id", "uuidRow", "itemCode", "itemName", "itemQuantity",
// "productGroupCode", "productGroupName", "isCustom", "wishlistImages"}, absent values as null,
// the photos in the relation's order. Reading the photos loads them from the store when needed.
class WishlistItemModelJson
{
public:
    static nlohmann::ordered_json toMap(const WishlistItemModel& row);
};
