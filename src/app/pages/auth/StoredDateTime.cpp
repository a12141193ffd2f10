/*
 * Matches the whole text against one pattern, builds the date and time from its numbered groups,
 * and leaves it to Qt's validity checks to reject impossible values.
 */
#include "pages/auth/StoredDateTime.h"

#include <QRegularExpression>

std::optional<QDateTime> parseStoredDateTime(const QString& text)
{
    static const QRegularExpression form(QStringLiteral(
        R"(^(\d{4})-(\d{2})-(\d{2})(?:[ T](\d{2}):(\d{2})(?::(\d{2})(?:[.,](\d{1,6}))?)?)?(Z|[+-]\d{2}:?\d{2})?$)"));
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    // A group that took no part in the match reads as 0, so a date alone means midnight.
    const auto number = [&match](int group) { return match.captured(group).toInt(); };

    const QDate date(number(1), number(2), number(3));
    // Padding on the right keeps the decimal place: "5" becomes 500 ms, and "123456" is cut to
    // 123.
    const QString fraction = match.captured(7).leftJustified(3, QLatin1Char('0')).left(3);
    const QTime time(number(4), number(5), number(6), fraction.toInt());
    if (!date.isValid() || !time.isValid())
        return std::nullopt;

    const QString zone = match.captured(8);
    if (zone.isEmpty())
        return QDateTime(date, time, Qt::LocalTime);
    int offsetSeconds = 0;
    if (zone != u"Z") {
        // "+05:30" becomes "0530", then (5 * 60 + 30) * 60 = 19800 seconds.
        const QString digits = zone.mid(1).remove(QLatin1Char(':'));
        offsetSeconds = (digits.left(2).toInt() * 60 + digits.mid(2).toInt()) * 60;
        if (zone.startsWith(QLatin1Char('-')))
            offsetSeconds = -offsetSeconds;
    }
    return QDateTime(date, time, Qt::OffsetFromUTC, offsetSeconds).toLocalTime();
}
