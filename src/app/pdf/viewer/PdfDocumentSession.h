#pragma once

#include "pdf/viewer/PdfPageRenderQueue.h"
#include "pdf/viewer/PdfPageTextQueue.h"
#include "pdf/viewer/PdfPageWorkers.h"

#include <memory>

// The workers of one shown document and the queues that post their results back to the UI
// thread. Going away, it first waits for the work already running, which posts to the queues.
class PdfDocumentSession
{
public:
    PdfDocumentSession(std::shared_ptr<PdfDocumentCopies> copies, int pageCount);
    ~PdfDocumentSession();
    PdfDocumentSession(const PdfDocumentSession&) = delete;
    PdfDocumentSession& operator=(const PdfDocumentSession&) = delete;

    PdfPageRenderQueue& renders() { return *m_renders; }
    PdfPageTextQueue& texts() { return *m_texts; }

private:
    std::unique_ptr<PdfPageWorkers> m_workers;
    std::unique_ptr<PdfPageRenderQueue> m_renders;
    std::unique_ptr<PdfPageTextQueue> m_texts;
};
