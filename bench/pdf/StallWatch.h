#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <algorithm>

// Watches this thread's event loop while it runs: a timer ticks every millisecond (or, with an
// interval of 0, whenever the loop is free), and the longest time between two ticks (or from the
// start to the first, or from the last to the end) is how long the loop could not answer.
class StallWatch
{
public:
    explicit StallWatch(int intervalMs = 1)
    {
        m_ticker.setInterval(intervalMs);
        QObject::connect(&m_ticker, &QTimer::timeout, [this] { tick(); });
        m_sinceTick.start();
        m_ticker.start();
    }
    double longestStallMs()
    {
        tick();
        return m_longestGapNs / 1e6;
    }

private:
    void tick()
    {
        m_longestGapNs = std::max(m_longestGapNs, m_sinceTick.nsecsElapsed());
        m_sinceTick.start();
    }

    QTimer m_ticker;
    QElapsedTimer m_sinceTick;
    qint64 m_longestGapNs = 0;
};
