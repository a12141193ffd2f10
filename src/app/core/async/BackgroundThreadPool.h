#pragma once

#include <QThread>
#include <QThreadPool>
#include <algorithm>

// Threads for long work that the UI thread starts and awaits (decoding photos, drawing and reading
// PDF pages). They are apart from Qt's global pool, which the raster painting of the UI thread
// borrows and waits for: long work queued there would hold the window's painting until it ends.
// One core is left to the UI thread: with every core busy, the scheduler lets the window wait for
// a time slice longer than a frame.
class BackgroundThreadPool : public QThreadPool
{
public:
    BackgroundThreadPool() { setMaxThreadCount(std::max(1, QThread::idealThreadCount() - 1)); }
};
