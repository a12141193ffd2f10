#pragma once

#include "entity/NewsModel.h"

#include <memory>
#include <nlohmann/json.hpp>

// The server's JSON form of a news post (one element of the "getNews" answer).
class NewsModelJson
{
public:
    // Reads the texts "uuid", "title", "description", the ISO 8601 date-time "newsDate", then the
    // addresses "facebookUrl", "twitterUrl", "instagramUrl", "youtubeUrl" and "imageUrl" (absent or
    // null: ""), in that order; throws AnswerFormatError naming the first member that is missing or
    // of the wrong kind. The post's id is 0 and its newsItems are empty: the post's items are read
    // by NewsItemModelJson (NewsRepository reads them first).
    static std::shared_ptr<NewsModel> fromJson(const nlohmann::ordered_json& object);
};
