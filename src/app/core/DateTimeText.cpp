/*
 * Writes date-times as fixed-width text and offers that as the fallback for JSON encoding.
 */
#include "core/DateTimeText.h"

namespace {
constexpr QStringView textPattern = u"yyyy-MM-dd HH:mm:ss.zzz";
}

QString dateTimeText(const QDateTime& moment)
{
    // Any other time spec, a fixed offset included, is converted to local time below and loses its
    // zone.
    if (moment.timeSpec() == Qt::UTC)
        return moment.toString(textPattern) + u'Z';
    return moment.toLocalTime().toString(textPattern);
}

QVariant encodeString(const QVariant& value)
{
    if (value.metaType() == QMetaType::fromType<QDateTime>())
        return dateTimeText(value.toDateTime());
    return value;
}
