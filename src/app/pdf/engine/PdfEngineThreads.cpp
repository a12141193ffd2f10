/*
 * Hands out one process-wide pool, created on first use.
 */
#include "pdf/engine/PdfEngineThreads.h"

#include "core/async/BackgroundThreadPool.h"

Q_GLOBAL_STATIC(BackgroundThreadPool, engineThreads)

QThreadPool* PdfEngineThreads::instance()
{
    return engineThreads();
}
