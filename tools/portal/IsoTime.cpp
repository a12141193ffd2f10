/*
 * Formats millisecond counts as ISO 8601 text. The public methods share one formatter that works
 * in UTC and differ only in what they shift, append or cut off.
 */
#include "IsoTime.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace portal {

namespace {

std::tm utcParts(std::int64_t ms)
{
    // Rounds down for times before 1970 as well: -1 gives (-1 - 999) / 1000 = -1, the second
    // 23:59:59, where plain division would give 0.
    const std::time_t seconds = static_cast<std::time_t>(ms >= 0 ? ms / 1000 : (ms - 999) / 1000);
    std::tm parts {};
    gmtime_r(&seconds, &parts);
    return parts;
}

int millisecondsOf(std::int64_t ms)
{
    // The remainder of a negative number is negative in C++; -1 becomes 999 here, matching the
    // second rounded down above.
    return static_cast<int>(((ms % 1000) + 1000) % 1000);
}

std::string dateTime(std::int64_t ms, bool withMilliseconds)
{
    const std::tm parts = utcParts(ms);
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", parts.tm_year + 1900, parts.tm_mon + 1,
        parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec);
    std::string result = text;
    if (withMilliseconds) {
        std::snprintf(text, sizeof text, ".%03d", millisecondsOf(ms));
        result += text;
    }
    return result;
}

} // namespace

std::int64_t IsoTime::nowMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::string IsoTime::utc(std::int64_t ms)
{
    return dateTime(ms, true) + "Z";
}

std::string IsoTime::withOffset(std::int64_t ms, int offsetMinutes)
{
    // The sign is written apart from the digits, so -90 becomes "-01:30".
    const int magnitude = offsetMinutes < 0 ? -offsetMinutes : offsetMinutes;
    char offset[16];
    std::snprintf(
        offset, sizeof offset, "%c%02d:%02d", offsetMinutes < 0 ? '-' : '+', magnitude / 60, magnitude % 60);
    // The clock is moved by the offset before it is formatted as if it were UTC.
    return dateTime(ms + static_cast<std::int64_t>(offsetMinutes) * 60'000, false) + offset;
}

std::string IsoTime::unzoned(std::int64_t ms)
{
    return dateTime(ms, true);
}

std::string IsoTime::dateOnly(std::int64_t ms)
{
    return dateTime(ms, false).substr(0, 10);
}

} // namespace portal
