/*
 * Hands callers one shared pool, created thread-safely on first use.
 */
#include "pages/photos/PhotoWorkerPool.h"

#include "core/async/BackgroundThreadPool.h"

Q_GLOBAL_STATIC(BackgroundThreadPool, photoWorkers)

QThreadPool* PhotoWorkerPool::instance()
{
    return photoWorkers();
}
