#pragma once

#include "server/transport/AnswerLimits.h"

#include <cstddef>
#include <nlohmann/json.hpp>
#include <string_view>

// What the client accepts from each endpoint of the server: room for many times what a supplier
// publishes, and no more, so that a portal gone wrong can neither exhaust the memory nor hold the
// client up storing what nobody could read. The endpoints not named here (the account requests,
// the upload answers) have the default AnswerLimits.
namespace EndpointLimits {

// "getNews": a supplier posts a few a week, so 20,000 posts are decades of news, twice the 10,000
// the client is built to show well; 64 MB leave 3 KB for each of them, 6 KB at 10,000.
inline constexpr std::size_t maxPosts = 20'000;
inline constexpr AnswerLimits news = AnswerLimits::ofMegabytes(64);

// "getDocuments/<kind>": catalogues and videos, a few hundred at most.
inline constexpr std::size_t maxDocuments = 5'000;
inline constexpr AnswerLimits documents = AnswerLimits::ofMegabytes(16);

// "getItems": the whole spare-part catalogue, a million items and more; an item takes about 200
// bytes on the wire.
inline constexpr std::size_t maxItems = 2'000'000;
inline constexpr AnswerLimits items = AnswerLimits::ofMegabytes(512);

// Throws AnswerFormatError when the array `list` holds more than `maxElements`; `what` names its
// elements in the message.
void requireAtMost(const nlohmann::ordered_json& list, std::size_t maxElements, std::string_view what);

} // namespace EndpointLimits
