/*
 * Creates the workers first, since both queues are built on them.
 */
#include "pdf/viewer/PdfDocumentSession.h"

PdfDocumentSession::PdfDocumentSession(std::shared_ptr<PdfDocumentCopies> copies, int pageCount)
    : m_workers(std::make_unique<PdfPageWorkers>(std::move(copies)))
    , m_renders(std::make_unique<PdfPageRenderQueue>(*m_workers))
    , m_texts(std::make_unique<PdfPageTextQueue>(*m_workers, pageCount))
{ }

PdfDocumentSession::~PdfDocumentSession()
{
    // Left to member order, the queues would be destroyed before the workers.
    m_workers.reset();
}
