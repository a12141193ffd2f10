#include "pdf/viewer/PdfPageWorkers.h"

#include <QThread>
#include <algorithm>

PdfPageWorkers::PdfPageWorkers(std::shared_ptr<PdfDocumentCopies> copies)
    : m_copies(std::move(copies))
{
    m_pool.setMaxThreadCount(threadCount());
}

PdfPageWorkers::~PdfPageWorkers()
{
    m_pool.clear();
    m_pool.waitForDone();
}

int PdfPageWorkers::threadCount()
{
    return std::clamp(QThread::idealThreadCount(), 1, 4);
}
