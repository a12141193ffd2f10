#pragma once

#include "entity/ItemModel.h"

#include <memory>
#include <nlohmann/json.hpp>

// The server's JSON form of a catalogue item (one element of the "getItems" answer).
class ItemModelJson
{
public:
    // Reads "id" (absent or null: 0), "itemCode", "itemName", "productGroupCode" and
    // "productGroupName" (texts), in that order; throws AnswerFormatError naming the first member
    // that is missing or of the wrong kind.
    static std::shared_ptr<ItemModel> fromJson(const nlohmann::ordered_json& object);
};
