#include "pdf/viewer/PdfPageWorkers.h"

#include <QThread>
#include <algorithm>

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

int PdfPageWorkers::threadCount()
{
    // One core stays free for the UI thread.
    return std::clamp(QThread::idealThreadCount() - 1, 1, 4);
}
