/*
 * A drawing goes from want() through start() to a worker and comes back to finish() by a queued
 * call. The wanted set is shared with the workers under its mutex, while m_running is used just in
 * start() and finish(), on the UI thread, and needs no lock.
 */
#include "pdf/viewer/PdfPageRenderQueue.h"

#include "core/LogCategories.h"

#include <QMetaObject>
#include <exception>

bool PdfPageRenderQueue::Wanted::contains(const PdfRenderRequest& request)
{
    const std::scoped_lock lock(mutex);
    return requests.contains(request);
}

PdfPageRenderQueue::PdfPageRenderQueue(PdfPageWorkers& workers, QObject* parent)
    : QObject(parent)
    , m_workers(workers)
    , m_wanted(std::make_shared<Wanted>())
{ }

void PdfPageRenderQueue::want(const std::vector<PdfRenderRequest>& requests)
{
    {
        // Replaced before the jobs are started, since a worker may look its request up at once.
        const std::scoped_lock lock(m_wanted->mutex);
        m_wanted->requests = std::set(requests.begin(), requests.end());
    }
    int priority = int(requests.size());
    for (const PdfRenderRequest& request : requests)
        start(request, priority--);
}

void PdfPageRenderQueue::start(const PdfRenderRequest& request, int priority)
{
    // A request still queued or being drawn is not started twice; it keeps its earlier priority.
    if (!m_running.insert(request).second)
        return;
    auto draw = [this, request, wanted = m_wanted](const PdfDocument& document) {
        QImage image;
        // Asked when the worker reaches the job, so later want() calls count.
        const bool skipped = !wanted->contains(request);
        if (!skipped) {
            try {
                image = document.renderPage(request.pageIndex, request.pixelSize);
                image.setDevicePixelRatio(request.devicePixelRatio);
            } catch (const std::exception& error) {
                // The image stays null and is still passed on, so finish() can clear the request
                // from m_running.
                qCWarning(lcPdf).noquote() << "PDF page drawing failed:" << error.what();
            }
        }
        // The workers are waited for before this object goes, so `this` is alive here.
        QMetaObject::invokeMethod(
            this, [this, request, image, skipped] { finish(request, image, skipped); }, Qt::QueuedConnection);
    };
    m_workers.start(std::move(draw), priority);
}

void PdfPageRenderQueue::finish(const PdfRenderRequest& request, const QImage& image, bool skipped)
{
    // Must precede the start() below, which would otherwise return at once.
    m_running.erase(request);
    if (skipped) {
        // Skipped while unwanted, wanted again since: nobody else will start it.
        if (m_wanted->contains(request))
            start(request, 0);
        return;
    }
    if (!image.isNull() && m_wanted->contains(request))
        Q_EMIT rendered(request.pageIndex, image);
}
