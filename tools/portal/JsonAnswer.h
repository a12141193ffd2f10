#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

namespace httplib {
struct Response;
}

namespace portal {

class ApiError;

// The shapes of the server API's answers: {"data": ...} on success, {"error": code} on refusal.
class JsonAnswer
{
public:
    static constexpr const char* contentType = "application/json; charset=utf-8";

    static void data(httplib::Response& response, const nlohmann::ordered_json& data);
    static void object(httplib::Response& response, int status, const nlohmann::ordered_json& body);
    static void error(httplib::Response& response, const ApiError& error);
    static std::string errorBody(const ApiError& error);
    // A prepared answer body shared between requests; sent without copying it.
    static void shared(httplib::Response& response, std::shared_ptr<const std::string> body);
};

} // namespace portal
