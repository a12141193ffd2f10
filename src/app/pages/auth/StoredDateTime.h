#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

// Reads a date-time as the session stores it ("2024-03-05 14:07:09.123", with up to three more
// digits of microseconds) and the related ISO 8601 forms: "T" for the space, a date alone, minutes
// without seconds, a trailing "Z" or a "+hh:mm" offset. Without a zone the text is local time;
// with one it is converted to local time. Fractions finer than a millisecond are dropped. None
// for any other text, or for a date or time that does not exist.
std::optional<QDateTime> parseStoredDateTime(const QString& text);
