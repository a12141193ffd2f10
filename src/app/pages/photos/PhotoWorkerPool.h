#pragma once

class QThreadPool;

// The threads that copy, decode and scale photos. They are apart from Qt's global pool, which the
// raster painting of the UI thread borrows and waits for: photo work queued there would hold the
// window's painting until it ends. One core is left to the UI thread.
class PhotoWorkerPool
{
public:
    static QThreadPool* instance();
};
