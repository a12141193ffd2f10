#pragma once

#include <chrono>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace portal {

// A failure the portal plays for one endpoint, set through the admin interface:
//   {"endpoint": "login", "delayMs": 1500}                         answer late
//   {"endpoint": "login", "status": 404, "body": {"error": "..."}} answer this instead
//   {"endpoint": "getNews", "malformedBody": true}                 200 with a broken JSON body
//   {"endpoint": "getItems", "closeConnection": true}              drop the connection, no answer
//   {"endpoint": "upload/wishlist", "acceptLimit": 1}              accept only the first n (0: none)
// "times": n limits it to the next n requests; "endpoint": "*" matches every endpoint.
struct Fault
{
    std::chrono::milliseconds delay { 0 };
    std::optional<int> status;
    nlohmann::ordered_json body;
    std::string contentType;
    bool malformedBody = false;
    bool closeConnection = false;
    std::optional<std::size_t> acceptLimit;
    std::optional<int> times;

    // Throws std::invalid_argument naming the member that is wrong.
    static Fault fromJson(const nlohmann::json& json);
    nlohmann::ordered_json toJson() const;
};

} // namespace portal
