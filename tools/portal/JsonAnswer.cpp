/*
 * Fills HTTP responses with JSON, either dumped into the response or served from a body that
 * several requests hold together.
 */
#include "JsonAnswer.h"

#include "ApiError.h"

#include <algorithm>
#include <httplib.h>

namespace portal {

void JsonAnswer::data(httplib::Response& response, const nlohmann::ordered_json& data)
{
    object(response, 200, nlohmann::ordered_json { { "data", data } });
}

void JsonAnswer::object(httplib::Response& response, int status, const nlohmann::ordered_json& body)
{
    response.status = status;
    response.set_content(body.dump(), contentType);
}

void JsonAnswer::error(httplib::Response& response, const ApiError& error)
{
    response.status = error.status();
    response.set_content(errorBody(error), contentType);
}

std::string JsonAnswer::errorBody(const ApiError& error)
{
    return nlohmann::ordered_json { { "error", error.code() } }.dump();
}

void JsonAnswer::shared(httplib::Response& response, std::shared_ptr<const std::string> body)
{
    response.status = 200;
    // Taken before the lambda, which moves the pointer out of body.
    const std::size_t size = body->size();
    // The lambda owns a share of the body, so it stays alive until the sending ends, even if its
    // other holders let go.
    response.set_content_provider(size, contentType,
        [body = std::move(body)](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
            constexpr std::size_t chunk = 256 * 1024;
            // The library calls again with a new offset until all is sent: 300 KiB go out as 256
            // and then 44.
            return sink.write(body->data() + offset, std::min(length, chunk));
        });
}

} // namespace portal
