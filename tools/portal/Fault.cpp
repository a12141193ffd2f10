/*
 * Turns the JSON of a fault into a checked Fault and back. fromJson() first reads the members that
 * are present, each with its own type and range check, then tests the rules between members and
 * last those of the scope. A broken rule throws, so a caller gets a whole fault or none. toJson()
 * leaves out what is not set, using the same "not set" values that the checks keep out of the
 * input.
 */
#include "Fault.h"

#include <stdexcept>

namespace portal {

namespace {

// A member that is present but null still reaches the reader, so "delayMs": null is refused, not
// taken as missing.
template <typename Read> void readOptional(const nlohmann::json& json, const char* name, Read read)
{
    const auto found = json.find(name);
    if (found != json.end()) {
        read(*found);
    }
}

std::int64_t wholeNumber(
    const nlohmann::json& value, const char* name, std::int64_t minimum, std::int64_t maximum)
{
    // The type is tested first, so 5.0 and "5" are refused before any conversion. An unsigned
    // value too big for 64 signed bits turns negative in get() and falls below the minimum, which
    // is 0 or more for every member.
    if (!value.is_number_integer() || value.get<std::int64_t>() < minimum
        || value.get<std::int64_t>() > maximum) {
        throw std::invalid_argument(std::string("\"") + name + "\" needs a whole number from "
            + std::to_string(minimum) + " to " + std::to_string(maximum));
    }
    return value.get<std::int64_t>();
}

// Only real JSON booleans pass; 0, 1 and "true" do not.
bool flag(const nlohmann::json& value, const char* name)
{
    if (!value.is_boolean()) {
        throw std::invalid_argument(std::string("\"") + name + "\" needs true or false");
    }
    return value.get<bool>();
}

// Ten minutes, the upper limit for the delay, the trickle pause and the stall alike.
constexpr std::int64_t longestPauseMs = 600'000;

// Both members of a pair, or neither.
std::optional<std::pair<std::int64_t, std::int64_t>> pair(const nlohmann::json& json, const char* first,
    std::int64_t firstMinimum, std::int64_t firstMaximum, const char* second)
{
    const bool hasFirst = json.contains(first);
    // Differs when exactly one of the two is there.
    if (hasFirst != json.contains(second)) {
        throw std::invalid_argument(std::string("\"") + first + "\" and \"" + second + "\" go together");
    }
    if (!hasFirst) {
        return std::nullopt;
    }
    // The second member is a pause in milliseconds in both pairs, hence its fixed range from 1.
    return std::pair { wholeNumber(json.at(first), first, firstMinimum, firstMaximum),
        wholeNumber(json.at(second), second, 1, longestPauseMs) };
}

std::optional<TransferPace> paceOf(const nlohmann::json& json)
{
    // Up to 67,108,864 bytes a chunk. The minimum is 1 because toJson() takes a chunk size of 0 to
    // mean no trickle.
    const auto trickle = pair(json, "trickleBytes", 1, 64 << 20, "tricklePauseMs");
    // Here 0 is valid and means a stall before the first byte. The shift needs the 64-bit type, as
    // 1 << 40 does not fit an int.
    const auto stall = pair(json, "stallAfterBytes", 0, std::int64_t(1) << 40, "stallMs");
    if (!trickle && !stall) {
        return std::nullopt;
    }
    // A fault may trickle and stall at once; the half that is not given keeps its defaults.
    TransferPace pace;
    if (trickle) {
        pace.chunkBytes = static_cast<std::size_t>(trickle->first);
        pace.chunkPause = std::chrono::milliseconds(trickle->second);
    }
    if (stall) {
        pace.stallAfterBytes = static_cast<std::size_t>(stall->first);
        pace.stallFor = std::chrono::milliseconds(stall->second);
    }
    return pace;
}

} // namespace

Fault Fault::fromJson(const nlohmann::json& json, FaultScope scope)
{
    if (!json.is_object()) {
        throw std::invalid_argument("a fault is a JSON object");
    }
    Fault fault;
    readOptional(json, "delayMs", [&](const auto& value) {
        fault.delay = std::chrono::milliseconds(wholeNumber(value, "delayMs", 0, longestPauseMs));
    });
    readOptional(json, "status",
        [&](const auto& value) { fault.status = static_cast<int>(wholeNumber(value, "status", 100, 599)); });
    // Any JSON value is taken. FaultPlayer sends a text as it is and writes anything else out as
    // JSON, while null counts as no body.
    readOptional(json, "body", [&](const auto& value) { fault.body = value; });
    readOptional(json, "contentType", [&](const auto& value) {
        if (!value.is_string()) {
            throw std::invalid_argument("\"contentType\" needs a text");
        }
        fault.contentType = value.template get<std::string>();
    });
    readOptional(json, "malformedBody",
        [&](const auto& value) { fault.malformedBody = flag(value, "malformedBody"); });
    readOptional(json, "closeConnection",
        [&](const auto& value) { fault.closeConnection = flag(value, "closeConnection"); });
    // 0 is a real limit that accepts nothing, which is why the field is an optional and not a
    // plain number.
    readOptional(json, "acceptLimit", [&](const auto& value) {
        fault.acceptLimit = static_cast<std::size_t>(wholeNumber(value, "acceptLimit", 0, 1'000'000));
    });
    readOptional(json, "location", [&](const auto& value) {
        if (!value.is_string()) {
            throw std::invalid_argument("\"location\" needs a text");
        }
        fault.location = value.template get<std::string>();
    });
    readOptional(json, "nestedAt", [&](const auto& value) {
        // rfind with position 0 looks only at the start, so this asks for a leading "/". An empty
        // pointer, which would mean the whole answer, is refused too.
        if (!value.is_string() || value.template get<std::string>().rfind('/', 0) != 0) {
            throw std::invalid_argument("\"nestedAt\" needs a JSON pointer such as \"/data/title\"");
        }
        fault.nestedAt = value.template get<std::string>();
    });
    // Starts at 1, which leaves 0 free to mean "not set" in the pair check below.
    readOptional(json, "nestingDepth", [&](const auto& value) {
        fault.nestingDepth = static_cast<int>(wholeNumber(value, "nestingDepth", 1, 10'000'000));
    });
    readOptional(json, "repeatData", [&](const auto& value) {
        fault.repeatData = static_cast<std::size_t>(wholeNumber(value, "repeatData", 0, 10'000'000));
    });
    readOptional(json, "times", [&](const auto& value) {
        fault.times = static_cast<int>(wholeNumber(value, "times", 1, 1'000'000));
    });
    fault.pace = paceOf(json);
    // Without a status, FaultPlayer::answerInstead() lets the real answer through and the body
    // would never be sent.
    if (!fault.body.is_null() && !fault.status) {
        throw std::invalid_argument("\"body\" needs a \"status\" to go with it");
    }
    if (!fault.location.empty() && (!fault.status || *fault.status < 300 || *fault.status > 399)) {
        throw std::invalid_argument("\"location\" needs a \"status\" from 300 to 399");
    }
    // True when just one of the two is set: "/data" without a depth compares false with true and
    // throws.
    if (fault.nestedAt.empty() != (fault.nestingDepth == 0)) {
        throw std::invalid_argument("\"nestedAt\" and \"nestingDepth\" go together");
    }
    if (scope == FaultScope::File) {
        for (const char* endpointOnly : { "malformedBody", "acceptLimit", "nestedAt", "repeatData" }) {
            // Looks for the name, not the value, so even "malformedBody": false is refused for a
            // file.
            if (json.contains(endpointOnly)) {
                throw std::invalid_argument(
                    std::string("\"") + endpointOnly + "\" applies to endpoints, not to files");
            }
        }
    }
    return fault;
}

// The result can be given to fromJson() again.
nlohmann::ordered_json Fault::toJson() const
{
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    if (delay.count() > 0) {
        json["delayMs"] = delay.count();
    }
    if (status) {
        json["status"] = *status;
        // Written along with every status, as null when there is no body; fromJson() reads that
        // back as none.
        json["body"] = body;
    }
    if (!contentType.empty()) {
        json["contentType"] = contentType;
    }
    if (malformedBody) {
        json["malformedBody"] = true;
    }
    if (closeConnection) {
        json["closeConnection"] = true;
    }
    // Tests whether a limit is set, not its value, so a limit of 0 is listed.
    if (acceptLimit) {
        json["acceptLimit"] = *acceptLimit;
    }
    if (!location.empty()) {
        json["location"] = location;
    }
    // One test covers both members, since fromJson() lets neither through alone.
    if (!nestedAt.empty()) {
        json["nestedAt"] = nestedAt;
        json["nestingDepth"] = nestingDepth;
    }
    if (repeatData) {
        json["repeatData"] = *repeatData;
    }
    if (pace && pace->chunkBytes > 0) {
        json["trickleBytes"] = pace->chunkBytes;
        json["tricklePauseMs"] = pace->chunkPause.count();
    }
    // Again a test for presence: a stall after 0 bytes is still written.
    if (pace && pace->stallAfterBytes) {
        json["stallAfterBytes"] = *pace->stallAfterBytes;
        json["stallMs"] = pace->stallFor.count();
    }
    if (times) {
        json["times"] = *times;
    }
    return json;
}

} // namespace portal
