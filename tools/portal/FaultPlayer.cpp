#include "FaultPlayer.h"

#include "PacedAnswer.h"
#include "StopSignal.h"

#include <openssl/ssl.h>
#include <sys/socket.h>

namespace portal {

FaultPlayer::FaultPlayer(const StopSignal& stop)
    : m_stop(stop)
{ }

bool FaultPlayer::delayOrDrop(const httplib::Request& request, const Fault& fault) const
{
    if (fault.delay.count() > 0) {
        m_stop.waitFor(fault.delay);
    }
    if (fault.closeConnection && request.ssl) {
        // The library hands handlers no socket; shutting down the one under the TLS session ends the
        // connection before any byte of an answer, as a crashed server would.
        ::shutdown(SSL_get_fd(request.ssl), SHUT_RDWR);
        return true;
    }
    return false;
}

bool FaultPlayer::answerInstead(httplib::Response& response, const Fault& fault)
{
    if (fault.malformedBody) {
        response.status = fault.status.value_or(200);
        response.set_content("{\"data\": [{\"uuid\": \"", "application/json; charset=utf-8");
        return true;
    }
    if (!fault.status) {
        return false;
    }
    response.status = *fault.status;
    response.body.clear();
    response.headers.erase("Content-Type");
    if (!fault.location.empty()) {
        response.set_header("Location", fault.location);
    }
    if (fault.body.is_string()) {
        response.set_content(fault.body.get<std::string>(),
            fault.contentType.empty() ? "text/plain; charset=utf-8" : fault.contentType);
    } else if (!fault.body.is_null()) {
        response.set_content(fault.body.dump(),
            fault.contentType.empty() ? "application/json; charset=utf-8" : fault.contentType);
    }
    return true;
}

namespace {

// Stands for the deep value while the answer is written; no real answer holds this text.
constexpr const char* nestingMark = "\u0001nested\u0001";

// The real answer with the member at `pointer` made `depth` arrays deep. The deep text is spliced
// into the written answer: a value that deep is never built, since copying or destroying it
// recurses once per level.
std::string withNestedMember(const std::string& body, const std::string& pointer, int depth)
{
    nlohmann::ordered_json answer = nlohmann::ordered_json::parse(body);
    answer[nlohmann::ordered_json::json_pointer(pointer)] = nestingMark;
    std::string text = answer.dump();
    const std::string quotedMark = nlohmann::ordered_json(nestingMark).dump();
    const auto depthSize = static_cast<std::size_t>(depth);
    text.replace(
        text.find(quotedMark), quotedMark.size(), std::string(depthSize, '[') + std::string(depthSize, ']'));
    return text;
}

// The real answer with its "data" array cycled to `count` elements; each copy of an element with a
// text "uuid" gets "-<n>" added to it, so the copies stay distinct posts or documents.
std::string withRepeatedData(const std::string& body, std::size_t count)
{
    nlohmann::ordered_json answer = nlohmann::ordered_json::parse(body);
    const nlohmann::ordered_json original = answer.at("data");
    nlohmann::ordered_json& data = answer.at("data");
    data = nlohmann::ordered_json::array();
    for (std::size_t index = 0; !original.empty() && index < count; ++index) {
        nlohmann::ordered_json element = original.at(index % original.size());
        if (index >= original.size() && element.is_object() && element.contains("uuid")
            && element.at("uuid").is_string()) {
            element["uuid"] = element.at("uuid").get<std::string>() + "-" + std::to_string(index);
        }
        data.push_back(std::move(element));
    }
    return answer.dump();
}

} // namespace

void FaultPlayer::reshape(httplib::Response& response, const Fault& fault)
{
    if (fault.nestedAt.empty() && !fault.repeatData) {
        return;
    }
    try {
        std::string body = response.body;
        if (fault.repeatData) {
            body = withRepeatedData(body, *fault.repeatData);
        }
        if (!fault.nestedAt.empty()) {
            body = withNestedMember(body, fault.nestedAt, fault.nestingDepth);
        }
        response.set_content(body, "application/json; charset=utf-8");
    } catch (const std::exception&) {
        // An answer without that shape (a refusal, a text) goes out as it is.
    }
}

void FaultPlayer::pace(httplib::Response& response, const Fault& fault) const
{
    if (fault.pace) {
        PacedAnswer::apply(response, *fault.pace, m_stop);
    }
}

} // namespace portal
