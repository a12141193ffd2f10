#pragma once

#include "TransferPace.h"

#include <chrono>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace portal {

// What a fault is set for: an endpoint of the server API (the path after "/mobile/") or a served
// file (the path after "/files/"); "*" stands for every one of its kind.
enum class FaultScope {
    Endpoint,
    File,
};

// A failure the portal plays for one endpoint or served file, set through the admin interface:
//   {"endpoint": "login", "delayMs": 1500}                         answer late
//   {"endpoint": "login", "status": 404, "body": {"error": "..."}} answer this instead
//   {"endpoint": "getNews", "malformedBody": true}                 200 with a broken JSON body
//   {"endpoint": "getItems", "closeConnection": true}              drop the connection, no answer
//   {"endpoint": "upload/wishlist", "acceptLimit": 1}              accept only the first n (0: none)
//   {"endpoint": "login", "status": 307, "location": "https://..."} redirect there
//   {"endpoint": "login", "nestedAt": "/data/agent_name", "nestingDepth": 100000}
//                                          the real answer with that member n arrays deep
//   {"endpoint": "getNews", "repeatData": 100000}                  the real answer's "data" repeated
//                                          to n elements, the "uuid" of each copy made its own
//   {"file": "media/x.pdf", "trickleBytes": 512, "tricklePauseMs": 20}
//                                                                  send 512 bytes, pause, 512 more...
//   {"file": "media/x.pdf", "stallAfterBytes": 1000, "stallMs": 5000}
//                                                                  1000 bytes, nothing for 5 s, the rest
// "times": n limits it to the next n requests. Files take every member but malformedBody,
// acceptLimit, nestedAt and repeatData.
struct Fault
{
    std::chrono::milliseconds delay { 0 };
    std::optional<int> status;
    nlohmann::ordered_json body;
    std::string contentType;
    bool malformedBody = false;
    bool closeConnection = false;
    std::optional<std::size_t> acceptLimit;
    std::string location;
    // A JSON pointer into the real answer and how deep the arrays put there nest.
    std::string nestedAt;
    int nestingDepth = 0;
    std::optional<std::size_t> repeatData;
    // The pace of the answer's body (or the file's bytes), when it trickles or stalls.
    std::optional<TransferPace> pace;
    std::optional<int> times;

    // Throws std::invalid_argument naming the member that is wrong.
    static Fault fromJson(const nlohmann::json& json, FaultScope scope);
    nlohmann::ordered_json toJson() const;
};

} // namespace portal
