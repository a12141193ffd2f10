#pragma once

#include <QString>

// A time in a video as players show it: "m:ss", or "h:mm:ss" when the video lasts an hour or more,
// so that the elapsed and the total time of one video always have the same form. Negative times
// count as 0; fractions of a second are dropped.
QString mediaTimeText(qint64 milliseconds, qint64 durationMilliseconds);
