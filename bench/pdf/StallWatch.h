#pragma once

#include <QElapsedTimer>
#include <QEventLoop>
#include <QObject>
#include <QTimer>
#include <algorithm>
#include <functional>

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

// Runs this thread's event loop until `done` answers true (checked every millisecond) or the time
// is up; answers whether `done` came true. Unlike QTest::qWaitFor, which sleeps 10 ms between two
// turns of the loop, the loop stays free to answer at once, so a StallWatch sees the code under
// test alone.
inline bool runEventLoopUntil(const std::function<bool()>& done, int timeoutMs = 30'000)
{
    if (done())
        return true;
    QEventLoop loop;
    QTimer check;
    QObject::connect(&check, &QTimer::timeout, [&] {
        if (done())
            loop.quit();
    });
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    check.start(1);
    loop.exec();
    return done();
}
