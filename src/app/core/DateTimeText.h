#pragma once

#include <QDateTime>
#include <QVariant>

// The client's text form of a date-time, as stored under "LAST_DOWNLOAD_ITEM" and written into
// uploaded JSON: "2024-03-05 14:07:09.123" in local time, no zone. A date-time held in UTC is
// written in UTC with a trailing "Z". Qt keeps milliseconds, so there are always three
// fractional digits.
QString dateTimeText(const QDateTime& moment);

// The fallback JSON encoding calls for a value it cannot write by itself: a date-time becomes
// its text form; any other value comes back unchanged, so that the encoder then fails on it.
QVariant encodeString(const QVariant& value);
