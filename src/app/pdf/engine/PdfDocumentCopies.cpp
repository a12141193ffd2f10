/*
 * Lends copies under one mutex: Lent borrows in its constructor and gives back in its destructor,
 * so a copy returns even when the work throws.
 */
#include "pdf/engine/PdfDocumentCopies.h"

#include <algorithm>

PdfDocumentCopies::PdfDocumentCopies(QByteArray bytes, QString source, std::unique_ptr<PdfDocument> firstCopy,
    int maxCopies, QByteArray password)
    : m_bytes(std::move(bytes))
    , m_source(std::move(source))
    , m_password(std::move(password))
    , m_maxCopies(std::max(1, maxCopies))
{
    m_idle.push_back(std::move(firstCopy));
}

PdfDocumentCopies::Lent::Lent(PdfDocumentCopies& owner)
    : owner(owner)
    , document(owner.borrow())
{ }

PdfDocumentCopies::Lent::~Lent()
{
    owner.giveBack(std::move(document));
}

std::unique_ptr<PdfDocument> PdfDocumentCopies::borrow()
{
    std::unique_lock lock(m_mutex);
    if (m_idle.empty() && m_opened < m_maxCopies) {
        // The slot is taken before unlocking, so threads opening copies at the same time, outside
        // the lock, cannot together exceed m_maxCopies.
        ++m_opened;
        lock.unlock();
        try {
            return PdfDocument::open(m_bytes, m_source, m_password);
        } catch (...) {
            const std::scoped_lock relock(m_mutex);
            // Frees the slot, or each failed open would lower the number of copies for good.
            --m_opened;
            throw;
        }
    }
    m_returned.wait(lock, [this] { return !m_idle.empty(); });
    std::unique_ptr<PdfDocument> document = std::move(m_idle.back());
    m_idle.pop_back();
    return document;
}

void PdfDocumentCopies::giveBack(std::unique_ptr<PdfDocument> document)
{
    {
        const std::scoped_lock lock(m_mutex);
        m_idle.push_back(std::move(document));
    }
    m_returned.notify_one();
}
