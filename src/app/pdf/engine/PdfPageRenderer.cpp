#include "pdf/engine/PdfPageRenderer.h"

#include "core/async/WorkerTask.h"
#include "pdf/engine/PdfDocument.h"
#include "pdf/engine/PdfDocumentCopies.h"
#include "pdf/engine/PdfDocumentError.h"

#include <QThread>
#include <algorithm>

namespace {

// Copies of a document drawing at once: thumbnails draw in parallel with as many, while the other
// cores stay for the UI thread and the rest of the background work.
int drawingCopies()
{
    return std::clamp(QThread::idealThreadCount() - 1, 1, 4);
}

} // namespace

// A document and the sizes read when it was opened. The engine's document is not safe for
// concurrent use, so each drawing borrows a copy of its own.
struct PdfPageRenderer::OpenDocument
{
    std::shared_ptr<PdfDocumentCopies> copies;
    QList<double> widths;
    QList<double> heights;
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
    const std::shared_ptr<DocumentTable> documents = m_documents;
    auto opening
        = [bytes = std::move(documentBytes), documentId, password = password.value_or(QString()).toLatin1()] {
              auto open = std::make_shared<OpenDocument>();
              const QString source = QStringLiteral("document %1").arg(documentId);
              std::unique_ptr<PdfDocument> document = PdfDocument::open(bytes, source, password);
              for (int pageIndex = 0; pageIndex < document->pageCount(); ++pageIndex) {
                  const QSizeF size = document->pageSize(pageIndex);
                  open->widths.append(size.width());
                  open->heights.append(size.height());
              }
              open->copies = std::make_shared<PdfDocumentCopies>(
                  bytes, source, std::move(document), drawingCopies(), password);
              return open;
          };
    const std::shared_ptr<OpenDocument> opened = co_await runOnWorker(std::move(opening));
    documents->insert(documentId, opened);
    co_return QString::number(opened->widths.size());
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
    if (!open || !drawable || index < 1 || index > open->widths.size())
        co_return std::nullopt;
    auto drawing = [copies = open->copies, pageIndex = index - 1, size = QSize(width, height)] {
        try {
            return copies->withDocument([&](const PdfDocument& document) {
                return document.renderPage(pageIndex, size).convertToFormat(pixelFormat);
            });
        } catch (const PdfDocumentError&) {
            // A copy that cannot be opened is a failed drawing, as the caller is promised.
            return QImage();
        }
    };
    const QImage image = co_await runOnWorker(std::move(drawing));
    if (image.isNull() || documents->value(documentId) != open)
        co_return std::nullopt;
    QByteArray pixels;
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
