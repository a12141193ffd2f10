/*
 * Serves page pictures from a cache and draws the missing ones in the background. thumbnail()
 * answers at once and queues what it lacks; a single drawQueued() loop takes requests from the
 * back of the queue, draws each on a worker and emits drawn(), after which asking again finds the
 * picture. m_drawing keeps a second loop from starting, which is what keeps the engine to one
 * worker at a time.
 */
#include "pages/brand/SearchPageThumbnails.h"

#include "core/DetachedTask.h"
#include "core/ErrorDescription.h"
#include "core/LogCategories.h"
#include "core/async/WorkerTask.h"
#include "pdf/engine/PdfDocument.h"

#include <QGuiApplication>
#include <QLoggingCategory>
#include <QPointer>
#include <algorithm>
#include <cmath>
#include <functional>

namespace {

constexpr int keptPictures = 400;
// Beyond this the oldest requests are for rows long scrolled away.
constexpr std::size_t queuedRequests = 64;

QString keyOf(const QString& path, int page)
{
    return path + u'#' + QString::number(page);
}

} // namespace

// The document being drawn from, used by one worker at a time.
struct SearchPageThumbnails::Engine
{
    QString path;
    std::unique_ptr<PdfDocument> document;

    QImage draw(const QString& wanted, int page, qreal pixelRatio)
    {
        // The document is null after a failed open, so the next request tries again even though
        // the path already matches.
        if (path != wanted || !document) {
            document.reset();
            path = wanted;
            document = PdfDocument::openFile(wanted);
        }
        if (page < 1 || page > document->pageCount())
            return {};
        const QSizeF size = document->pageSize(page - 1);
        // At pixel ratio 2 the width is 96 pixels, and the fallback shape gives a height of 136.
        // The height is held between 1 and 4 times the width, so an extreme page cannot ask for a
        // huge image.
        const qreal aspect = size.width() > 0 ? size.height() / size.width() : 842.0 / 595.0;
        const int pixelWidth = int(std::lround(width * pixelRatio));
        QImage image = document->renderPage(page - 1,
            QSize(pixelWidth, std::clamp(int(std::lround(pixelWidth * aspect)), 1, 4 * pixelWidth)));
        image.setDevicePixelRatio(pixelRatio);
        return image;
    }
};

SearchPageThumbnails::SearchPageThumbnails(QObject* parent)
    : QObject(parent)
    , m_engine(std::make_shared<Engine>())
    , m_images(keptPictures)
{ }

SearchPageThumbnails::~SearchPageThumbnails() = default;

QImage SearchPageThumbnails::thumbnail(const QString& parsedCopyPath, int page)
{
    if (const QImage* image = m_images.object(keyOf(parsedCopyPath, page)))
        return *image;
    // Asking again moves a request to the back, where it is drawn next, instead of queuing it
    // twice.
    const auto queued = std::find_if(m_queue.begin(), m_queue.end(),
        [&](const Request& request) { return request.page == page && request.path == parsedCopyPath; });
    if (queued != m_queue.end())
        m_queue.erase(queued);
    m_queue.push_back(Request { parsedCopyPath, page });
    if (m_queue.size() > queuedRequests)
        m_queue.pop_front();
    if (!m_drawing)
        runDetached(drawQueued(), "Drawing the pages of search results");
    return {};
}

QCoro::Task<> SearchPageThumbnails::drawQueued()
{
    QPointer self(this);
    m_drawing = true;
    while (self && !m_queue.empty()) {
        const Request request = m_queue.back();
        m_queue.pop_back();
        const qreal pixelRatio = qApp ? qApp->devicePixelRatio() : 1.0;
        // The worker shares ownership of the engine, so it can finish drawing after this object is
        // destroyed.
        std::function<QImage()> drawing = [engine = m_engine, request, pixelRatio] {
            return engine->draw(request.path, request.page, pixelRatio);
        };
        QImage image;
        try {
            image = co_await runOnWorker(std::move(drawing));
        } catch (...) {
            qCDebug(lcPdf).noquote() << "Drawing a page of a search result failed:"
                                     << describeError(std::current_exception());
        }
        if (!self)
            co_return;
        // A page that cannot be drawn keeps its placeholder rather than being asked for again.
        m_images.insert(keyOf(request.path, request.page), new QImage(std::move(image)));
        Q_EMIT drawn(request.path, request.page);
    }
    if (self)
        m_drawing = false;
}
