#pragma once

#include "entity/WishlistModel.h"

#include <nlohmann/json.hpp>

// The upload form of a wishlist: {"id", "uuid", "name", "createdAt", "closed", "synced",
// "newsUuid", "note", "wishlistItems"}, absent values as null, the rows in the relation's order.
// "createdAt" is the local date-time with milliseconds and no zone ("2024-05-03 14:22:07.123").
class WishlistModelJson
{
public:
    static nlohmann::ordered_json toMap(const WishlistModel& wishlist);
};
