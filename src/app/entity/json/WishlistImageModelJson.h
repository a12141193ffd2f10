#pragma once

#include "entity/WishlistImageModel.h"

#include <nlohmann/json.hpp>

// The upload form of a photo record: {"id", "photoName", "photoSynced"}, absent values as null.
class WishlistImageModelJson
{
public:
    static nlohmann::ordered_json toMap(const WishlistImageModel& image);
};
