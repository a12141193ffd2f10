#include "ui/shell/LocaleDates.h"

#include <QLocale>
#include <QRegularExpression>

namespace LocaleDates {

QString longDate(QDate date)
{
    // The locale's own long pattern keeps its order of day, month and year; only the weekday
    // (with what joins it to the rest) is taken out, as a list of dates reads better without it.
    static const QRegularExpression weekday(QStringLiteral("d{4}[,.]?\\s*|\\s*[,.]?\\s*d{4}"));
    const QLocale locale;
    QString pattern = locale.dateFormat(QLocale::LongFormat);
    pattern.remove(weekday);
    return locale.toString(date, pattern.trimmed());
}

} // namespace LocaleDates
