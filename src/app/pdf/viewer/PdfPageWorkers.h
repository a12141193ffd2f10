#pragma once

#include "pdf/engine/PdfDocumentCopies.h"

#include <QThreadPool>
#include <memory>

// The worker threads that draw and read the pages of one shown document, each on a borrowed copy
// of it. Whoever owns the workers outlives the work: they are waited for when they go, so results
// may be posted back to their owner's thread without further checks.
class PdfPageWorkers
{
public:
    explicit PdfPageWorkers(std::shared_ptr<PdfDocumentCopies> copies);
    ~PdfPageWorkers();
    PdfPageWorkers(const PdfPageWorkers&) = delete;
    PdfPageWorkers& operator=(const PdfPageWorkers&) = delete;

    // Threads, and copies of the document, at most.
    static int threadCount();

    // Runs `work(const PdfDocument&)` on a worker; higher priorities start first.
    template <typename Work> void start(Work work, int priority)
    {
        m_pool.start(
            [copies = m_copies, work = std::move(work)]() mutable {
                yieldToInteractiveThreads();
                copies->withDocument(work);
            },
            priority);
    }

private:
    // Lowers the calling worker thread below the UI thread, once per thread, where the pool's own
    // thread priority has no effect (Linux schedules normal threads by their nice value only).
    static void yieldToInteractiveThreads();

    std::shared_ptr<PdfDocumentCopies> m_copies;
    QThreadPool m_pool;
};
