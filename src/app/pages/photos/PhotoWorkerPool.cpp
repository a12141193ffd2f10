#include "pages/photos/PhotoWorkerPool.h"

#include <QThread>
#include <QThreadPool>
#include <algorithm>

namespace {

// One core stays for the UI thread: with every core decoding, the scheduler lets the window
// wait for a time slice longer than a frame.
class PhotoThreads : public QThreadPool
{
public:
    PhotoThreads() { setMaxThreadCount(std::max(1, QThread::idealThreadCount() - 1)); }
};

} // namespace

Q_GLOBAL_STATIC(PhotoThreads, photoWorkers)

QThreadPool* PhotoWorkerPool::instance()
{
    return photoWorkers();
}
