/*
 * Turns an ISO 8601 text into a local QDateTime in two stages: a pattern splits the text into
 * numbered groups, then Qt's date and time types check that the values exist. Changing the
 * pattern's groups means renumbering the reads in parse.
 */
#include "entity/json/IsoDateTime.h"

#include <QRegularExpression>

namespace {

// Date, optional time with fraction, optional zone; the groups are read by number below.
const QRegularExpression& isoPattern()
{
    // Anchored at both ends and built once. The zone sits inside the optional time part, so a date
    // followed directly by "Z" does not match.
    static const QRegularExpression pattern(
        QStringLiteral(R"(^(\d{4})-?(\d{2})-?(\d{2}))"
                       R"((?:[Tt ](\d{2})(?::?(\d{2})(?::?(\d{2})(?:[.,](\d+))?)?)?)"
                       R"((?:\s?([Zz])|\s?([+-])(\d{2})(?::?(\d{2}))?)?)?$)"));
    return pattern;
}

// Parts left out count as 0, so "2024-05-03T14" is read as 14:00:00.
int number(const QRegularExpressionMatch& match, int group)
{
    return match.capturedView(group).isEmpty() ? 0 : match.capturedView(group).toInt();
}

// "5" is 500 ms, "0051" is 5 ms: the fraction's first three digits, cut off rather than rounded.
int milliseconds(QStringView fraction)
{
    QString digits = fraction.left(3).toString();
    while (digits.size() < 3)
        digits.append(u'0');
    return digits.toInt();
}

} // namespace

std::optional<QDateTime> IsoDateTime::parse(const QString& text)
{
    const QRegularExpressionMatch match = isoPattern().match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const QDate date(number(match, 1), number(match, 2), number(match, 3));
    const QTime time(
        number(match, 4), number(match, 5), number(match, 6), milliseconds(match.capturedView(7)));
    // The pattern checks only digit counts; 2024-02-30 or 25:00 matches it and is refused here.
    if (!date.isValid() || !time.isValid())
        return std::nullopt;

    const bool utc = match.hasCaptured(8);
    const bool offset = match.hasCaptured(9);
    if (!utc && !offset)
        return QDateTime(date, time, Qt::LocalTime);
    const int offsetHours = number(match, 10);
    const int offsetMinutes = number(match, 11);
    if (offsetHours > 23 || offsetMinutes > 59)
        return std::nullopt;
    // The offset is subtracted to reach UTC: 14:22+02:00 gives 7200 seconds and so 12:22 UTC,
    // while 14:22-01:30 gives -5400 and so 15:52 UTC.
    const int sign = match.capturedView(9) == u"-" ? -1 : 1;
    const qint64 offsetSeconds = sign * (offsetHours * 3600 + offsetMinutes * 60);
    return QDateTime(date, time, Qt::UTC).addSecs(-offsetSeconds).toLocalTime();
}
