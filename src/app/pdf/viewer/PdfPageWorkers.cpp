#include "pdf/viewer/PdfPageWorkers.h"

#include <QThread>
#include <algorithm>

#ifdef Q_OS_LINUX
#include <cerrno>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace {

#ifdef Q_OS_LINUX
// How far below the UI thread a drawing worker runs: the scheduler then gives the UI thread about
// ten times the worker's share of a busy core, and the worker everything an idle core offers.
constexpr int workerNiceIncrement = 10;
#endif

} // namespace

PdfPageWorkers::PdfPageWorkers(std::shared_ptr<PdfDocumentCopies> copies)
    : m_copies(std::move(copies))
{
    m_pool.setMaxThreadCount(threadCount());
    // Drawing must never hold up the UI thread, which the user is waiting on.
    m_pool.setThreadPriority(QThread::LowPriority);
}

PdfPageWorkers::~PdfPageWorkers()
{
    m_pool.clear();
    m_pool.waitForDone();
}

void PdfPageWorkers::yieldToInteractiveThreads()
{
#ifdef Q_OS_LINUX
    thread_local bool lowered = false;
    if (lowered)
        return;
    lowered = true;
    // The nice value of one thread: Linux keeps it per thread, and only ever raising it needs no
    // privilege. The pool's threads serve this pool alone.
    const auto thread = static_cast<id_t>(syscall(SYS_gettid));
    errno = 0;
    const int current = getpriority(PRIO_PROCESS, thread);
    if (errno == 0)
        setpriority(PRIO_PROCESS, thread, current + workerNiceIncrement);
#endif
}

int PdfPageWorkers::threadCount()
{
    // One core stays free for the UI thread.
    return std::clamp(QThread::idealThreadCount() - 1, 1, 4);
}
