/*
 * Keeps a table of open documents and runs opening and drawing as worker tasks on the engine
 * threads. Opening reads all page sizes once, so the size getters and the page check in getPage()
 * answer from the stored lists without touching the engine. Tasks share ownership of their
 * document, so closing or replacing it only drops the table's reference, and a drawing under way
 * finishes before its result is discarded.
 */
#include "pdf/engine/PdfPageRenderer.h"

#include "core/async/WorkerTask.h"
#include "pdf/engine/PdfDocument.h"
#include "pdf/engine/PdfEngineThreads.h"

#include <QMutex>
#include <QMutexLocker>

// A document and the sizes read when it was opened. The engine's document is not safe for
// concurrent use, so renderings of one document take turns.
struct PdfPageRenderer::OpenDocument
{
    std::unique_ptr<PdfDocument> document;
    QList<double> widths;
    QList<double> heights;
    QMutex drawing;
};

PdfPageRenderer::PdfPageRenderer()
    : m_documents(std::make_shared<DocumentTable>())
{ }

PdfPageRenderer::~PdfPageRenderer()
{
    // Renderings still running find their documents closed.
    m_documents->clear();
}

QCoro::Task<QString> PdfPageRenderer::initializePdfRenderer(
    QByteArray documentBytes, QString documentId, std::optional<QString> password)
{
    // A local reference to the table, because the renderer may be destroyed while the coroutine is
    // suspended; after co_await, members must not be used.
    const std::shared_ptr<DocumentTable> documents = m_documents;
    auto opening = [bytes = std::move(documentBytes), documentId,
                       password = password.value_or(QString()).toLatin1()] {
        auto open = std::make_shared<OpenDocument>();
        open->document = PdfDocument::open(bytes, QStringLiteral("document %1").arg(documentId), password);
        for (int pageIndex = 0; pageIndex < open->document->pageCount(); ++pageIndex) {
            const QSizeF size = open->document->pageSize(pageIndex);
            open->widths.append(size.width());
            open->heights.append(size.height());
        }
        return open;
    };
    const std::shared_ptr<OpenDocument> opened
        = co_await runOnWorker(std::move(opening), PdfEngineThreads::instance());
    // Inserted only once opening succeeded: when it throws, a document already under this
    // identifier stays.
    documents->insert(documentId, opened);
    co_return QString::number(opened->document->pageCount());
}

std::optional<QList<double>> PdfPageRenderer::getPagesHeight(const QString& documentId) const
{
    if (const auto open = find(documentId))
        return open->heights;
    return std::nullopt;
}

std::optional<QList<double>> PdfPageRenderer::getPagesWidth(const QString& documentId) const
{
    if (const auto open = find(documentId))
        return open->widths;
    return std::nullopt;
}

QCoro::Task<std::optional<QByteArray>> PdfPageRenderer::getPage(
    int index, int width, int height, QString documentId)
{
    const std::shared_ptr<DocumentTable> documents = m_documents;
    const std::shared_ptr<OpenDocument> open = find(documentId);
    const bool drawable = width >= 1 && width <= maxPixelSide && height >= 1 && height <= maxPixelSide;
    // The stored widths give the page count, since another drawing may be using the document right
    // now.
    if (!open || !drawable || index < 1 || index > open->widths.size())
        co_return std::nullopt;
    auto drawing = [open, pageIndex = index - 1, size = QSize(width, height)] {
        // Taken on the worker, so waiting for a turn blocks a pool thread and not the caller.
        QMutexLocker turn(&open->drawing);
        return open->document->renderPage(pageIndex, size).convertToFormat(pixelFormat);
    };
    const QImage image = co_await runOnWorker(std::move(drawing), PdfEngineThreads::instance());
    // Compares the document itself, not just the identifier: if another one was opened under the
    // same identifier meanwhile, this drawing is stale and is dropped.
    if (image.isNull() || documents->value(documentId) != open)
        co_return std::nullopt;
    QByteArray pixels;
    // Four bytes per pixel: a 200 x 100 page takes 80000 bytes.
    pixels.reserve(qsizetype(width) * height * 4);
    for (int row = 0; row < image.height(); ++row)
        pixels.append(reinterpret_cast<const char*>(image.constScanLine(row)), qsizetype(width) * 4);
    co_return pixels;
}

void PdfPageRenderer::closeDocument(const QString& documentId)
{
    m_documents->remove(documentId);
}

std::shared_ptr<PdfPageRenderer::OpenDocument> PdfPageRenderer::find(const QString& documentId) const
{
    return m_documents->value(documentId);
}
