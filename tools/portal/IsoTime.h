#pragma once

#include <cstdint>
#include <string>

namespace portal {

// Times as the portal keeps them (milliseconds since 1970, UTC) and the ISO 8601 texts it answers.
class IsoTime
{
public:
    static std::int64_t nowMs();
    // "2024-03-05T10:00:00.123Z"
    static std::string utc(std::int64_t ms);
    // The same instant written with a numeric offset: "2024-03-05T11:00:00+01:00".
    static std::string withOffset(std::int64_t ms, int offsetMinutes);
    // A wall-clock time without zone, read by clients as their local time: "2024-03-05T10:00:00.250".
    static std::string unzoned(std::int64_t ms);
    // Only the calendar date: "2024-03-05".
    static std::string dateOnly(std::int64_t ms);
};

} // namespace portal
