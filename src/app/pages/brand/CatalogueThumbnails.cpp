/*
 * Opens the catalogue in a page renderer and fills a cache of page bitmaps on demand. open starts
 * the initialize coroutine, which stores the page sizes and emits opened; from then on thumbnail
 * starts one load per page, which ends in thumbnailArrived or thumbnailFailed. Both coroutines can
 * outlive the object, so after a co_await they check a QPointer before touching a member. State is
 * stored before its signal goes out, because listeners read it back at once.
 */
#include "pages/brand/CatalogueThumbnails.h"

#include "core/DetachedTask.h"
#include "core/LogCategories.h"
#include "core/async/WorkerTask.h"
#include "pdf/engine/PdfDocument.h"
#include "pdf/viewer/PdfThumbnailSize.h"

#include <QPointer>
#include <QUuid>
#include <exception>
#include <functional>

CatalogueThumbnails::CatalogueThumbnails(std::unique_ptr<PdfPageRenderer> renderer, QObject* parent)
    : QObject(parent)
    , m_renderer(std::move(renderer))
{ }

CatalogueThumbnails::~CatalogueThumbnails()
{
    m_thumbnails.clear();
    // An empty identifier means that the renderer has not opened a document, so there is nothing
    // to close.
    if (m_documentId.isEmpty())
        return;
    // An exception must not leave a destructor, as that would end the program.
    try {
        m_renderer->closeDocument(m_documentId);
    } catch (const std::exception&) {
        // The document goes with the renderer anyway; nothing is left to release.
    }
}

void CatalogueThumbnails::open(const QString& path)
{
    if (m_initializing || m_ready)
        return;
    // Set before the coroutine starts, so that a second call during the opening returns above.
    m_initializing = true;
    runDetached(initialize(path), "Opening the thumbnail renderer");
}

// The path is taken by value because the coroutine's frame must keep it while suspended, after the
// caller's string may be gone.
QCoro::Task<> CatalogueThumbnails::initialize(QString path)
{
    QPointer self(this);
    const QString documentId = QUuid::createUuid().toString(QUuid::WithoutBraces);
    try {
        // Captures the path alone and not this, since the object may be destroyed while the file
        // is being read.
        std::function<QByteArray()> reading = [path] { return PdfDocument::readFile(path); };
        QByteArray bytes = co_await runOnWorker(std::move(reading));
        if (!self)
            co_return;
        const QString pageCount
            = co_await m_renderer->initializePdfRenderer(std::move(bytes), documentId, std::nullopt);
        if (!self)
            co_return;
        bool isNumber = false;
        const int count = pageCount.toInt(&isNumber);
        // Stored before the sizes are read, so that the destructor closes the document even if
        // reading them throws.
        m_documentId = documentId;
        if (isNumber)
            m_pageCount = count;
        m_pageHeights = m_renderer->getPagesHeight(documentId).value_or(QList<double>());
        m_pageWidths = m_renderer->getPagesWidth(documentId).value_or(QList<double>());
        m_ready = true;
        m_initializing = false;
        Q_EMIT opened();
        co_return;
    } catch (const std::exception& error) {
        qCDebug(lcPdf).noquote() << "PDF thumbnail renderer initialization failed:"
                                 << QString::fromUtf8(error.what());
    }
    // Reached only after an exception, as the successful path has returned. The object may have
    // gone during the wait that threw.
    if (!self)
        co_return;
    m_initializing = false;
    m_failed = true;
    Q_EMIT failed();
}

double CatalogueThumbnails::aspectRatio(int pageNumber) const
{
    return PdfThumbnailSize::thumbnailAspectRatio(m_pageWidths, m_pageHeights, pageNumber);
}

CatalogueThumbnails::State CatalogueThumbnails::state(int pageNumber) const
{
    // A failed opening overrides everything else and marks every page as failed.
    if (m_failed || m_failedPages.contains(pageNumber))
        return State::Failed;
    return m_thumbnails.contains(pageNumber) ? State::Ready : State::Pending;
}

const QImage* CatalogueThumbnails::thumbnail(int pageNumber)
{
    if (!isReady())
        return nullptr;
    // The pointer stays good until this object is destroyed: map entries do not move when others
    // are added, and none is removed earlier.
    if (const auto made = m_thumbnails.find(pageNumber); made != m_thumbnails.end())
        return &made->second;
    // insert reports true only the first time. The page stays in the set after a failure too, so
    // repaints do not ask for it again.
    if (m_requested.insert(pageNumber).second)
        runDetached(load(pageNumber), "Making a page thumbnail");
    return nullptr;
}

QCoro::Task<> CatalogueThumbnails::load(int pageNumber)
{
    QPointer self(this);
    const int height = PdfThumbnailSize::thumbnailHeight(m_pageWidths, m_pageHeights, pageNumber);
    std::optional<QByteArray> pixels;
    try {
        pixels = co_await m_renderer->getPage(pageNumber, PdfThumbnailSize::width, height, m_documentId);
    } catch (const std::exception& error) {
        // Answered as no bitmap: the page shows that it failed instead of waiting for good.
        qCDebug(lcPdf).noquote() << "PDF thumbnail of page" << pageNumber
                                 << "failed:" << QString::fromUtf8(error.what());
    }
    // A bitmap for a closed viewer goes with this frame.
    if (!self)
        co_return;
    // The image below reads 4 bytes per pixel, so a shorter answer would be read past its end. At
    // 104 by 147 pixels it needs 61152 bytes.
    if (!pixels || pixels->size() < qsizetype(PdfThumbnailSize::width) * height * 4) {
        m_failedPages.insert(pageNumber);
        Q_EMIT thumbnailFailed(pageNumber);
        co_return;
    }
    const QImage view(reinterpret_cast<const uchar*>(pixels->constData()), PdfThumbnailSize::width, height,
        PdfThumbnailSize::width * 4, PdfPageRenderer::pixelFormat);
    // The view only borrows the bytes of pixels, which go with this coroutine's frame; copy gives
    // the cached image its own memory.
    m_thumbnails.emplace(pageNumber, view.copy());
    Q_EMIT thumbnailArrived(pageNumber);
}
