/*
 * Formats a playback time, choosing the form by the longer of position and duration.
 */
#include "pages/documents/MediaTimeText.h"

#include <algorithm>

QString mediaTimeText(qint64 milliseconds, qint64 durationMilliseconds)
{
    constexpr qint64 kHourSeconds = 3600;
    const qint64 seconds = std::max<qint64>(milliseconds, 0) / 1000;
    const bool withHours = std::max(seconds, durationMilliseconds / 1000) >= kHourSeconds;
    // 65000 ms gives "1:05" in a ten-minute video. In a one-hour video the minutes are padded to
    // "01:05" and the result is "0:01:05".
    const QString minutesAndSeconds = QStringLiteral("%1:%2")
                                          .arg(withHours ? (seconds / 60) % 60 : seconds / 60)
                                          .arg(seconds % 60, 2, 10, QLatin1Char('0'));
    if (!withHours)
        return minutesAndSeconds;
    return QStringLiteral("%1:%2").arg(seconds / kHourSeconds).arg(minutesAndSeconds.rightJustified(5, u'0'));
}
