/*
 * Hands each requested page to the workers and keeps the words they read. request() marks the page
 * and starts the read; the worker only extracts the lines and posts them back, so both vectors are
 * touched on this object's own thread and need no lock.
 */
#include "pdf/viewer/PdfPageTextQueue.h"

#include "core/LogCategories.h"

#include <QMetaObject>
#include <exception>

PdfPageTextQueue::PdfPageTextQueue(PdfPageWorkers& workers, int pageCount, QObject* parent)
    : QObject(parent)
    , m_workers(workers)
    , m_texts(std::size_t(pageCount))
    , m_requested(std::size_t(pageCount), false)
{ }

void PdfPageTextQueue::request(int pageIndex)
{
    if (pageIndex < 0 || pageIndex >= int(m_requested.size()) || m_requested[std::size_t(pageIndex)])
        return;
    // Stays set even when reading fails, so a failed page is not read again.
    m_requested[std::size_t(pageIndex)] = true;
    auto read = [this, pageIndex](const PdfDocument& document) {
        std::vector<PdfTextLine> lines;
        try {
            lines = document.pageTextLines(pageIndex);
        } catch (const std::exception& error) {
            // The page is then one without words: nothing to select or find on it.
            qCWarning(lcPdf).noquote() << "PDF page text reading failed:" << error.what();
        }
        // The workers are waited for before this object goes, so `this` is alive here.
        QMetaObject::invokeMethod(
            this,
            [this, pageIndex, lines = std::move(lines)]() mutable {
                m_texts[std::size_t(pageIndex)].emplace(std::move(lines));
                Q_EMIT loaded(pageIndex);
            },
            Qt::QueuedConnection);
    };
    // Work queued with a priority above -1 starts before this.
    m_workers.start(std::move(read), -1);
}

const PdfPageText* PdfPageTextQueue::text(int pageIndex) const
{
    if (pageIndex < 0 || pageIndex >= int(m_texts.size()) || !m_texts[std::size_t(pageIndex)])
        return nullptr;
    // The vector keeps its size and a page is filled once, so the pointer stays valid as long as
    // this object.
    return &*m_texts[std::size_t(pageIndex)];
}
