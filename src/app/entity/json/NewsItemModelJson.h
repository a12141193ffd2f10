#pragma once

#include "entity/NewsItemModel.h"

#include <memory>
#include <nlohmann/json.hpp>

// The server's JSON form of an item related to a news post (one element of a post's "newsItems").
class NewsItemModelJson
{
public:
    // Reads "id" (absent or null: 0), "uuidRow" (absent or null: ""), "itemCode" and "itemName"
    // (texts), in that order; throws AnswerFormatError naming the first member that is missing or
    // of the wrong kind.
    static std::shared_ptr<NewsItemModel> fromJson(const nlohmann::ordered_json& object);
};
