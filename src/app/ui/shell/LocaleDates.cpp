#include "ui/shell/LocaleDates.h"

#include <QLocale>
#include <QRegularExpression>

namespace LocaleDates {

QString longDate(QDate date)
{
    // The locale's own long pattern keeps its order of day, month and year; only the weekday
    // (with what joins it to the rest) is taken out, as a list of dates reads better without it.
    static const QRegularExpression weekday(QStringLiteral("d{4}[,.]?\\s*|\\s*[,.]?\\s*d{4}"));
    // A list of posts asks a hundred thousand times in one language: the pattern is made once.
    thread_local QString patternLocale;
    thread_local QString pattern;
    const QLocale locale;
    if (patternLocale != locale.name() || pattern.isEmpty()) {
        patternLocale = locale.name();
        pattern = locale.dateFormat(QLocale::LongFormat).remove(weekday).trimmed();
    }
    return locale.toString(date, pattern);
}

} // namespace LocaleDates
