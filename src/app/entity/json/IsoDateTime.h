#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

// Reads the date-time texts of the server's answers (ISO 8601): a date (2024-05-03 or 20240503),
// optionally followed by "T", "t" or a space and a time (14, 14:22, 14:22:07, with an optional
// fraction of a second after "." or ","), optionally followed by "Z" or a numeric offset (+01,
// +0100, +01:00). A text without zone is a local time; one with a zone is the instant it names,
// answered in local time. Fractions finer than a millisecond are cut off (the store keeps
// milliseconds). Nothing when the text is not such a date-time or names a day or time that does
// not exist.
class IsoDateTime
{
public:
    static std::optional<QDateTime> parse(const QString& text);
};
