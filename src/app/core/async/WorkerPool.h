#pragma once

#include <QThread>
#include <QThreadPool>
#include <algorithm>

// The threads that do the application's background work (reading documents, decoding pictures,
// preparing searches). They are apart from Qt's global pool on purpose: Qt's raster painting
// splits large fills and image conversions over the global pool and waits for them on the UI
// thread, so long work queued there holds the window's painting until it ends. One core is left
// to the UI thread: with every core busy, the scheduler lets the window wait longer than a frame.
inline QThreadPool* workerPool()
{
    struct BackgroundThreads : QThreadPool
    {
        BackgroundThreads() { setMaxThreadCount(std::max(1, QThread::idealThreadCount() - 1)); }
    };
    static BackgroundThreads threads;
    return &threads;
}
