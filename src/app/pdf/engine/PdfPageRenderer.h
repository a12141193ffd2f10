#pragma once

#include <QByteArray>
#include <QCoroTask>
#include <QHash>
#include <QImage>
#include <QList>
#include <QString>
#include <memory>
#include <optional>

// Renders the pages of PDF documents for thumbnails. Several documents stay open at once, each
// under the identifier its caller chose; pages are drawn on the worker pool, a few at a time per
// document (each on a copy of its own), so the caller's thread never waits on a page. An unknown or closed
// identifier answers nothing.
//
// Called from one thread (the UI thread); the object may go away while renderings still run.
// Its operations may be overridden where a test needs a renderer that fails.
class PdfPageRenderer
{
public:
    // The layout of the pixels getPage answers: 32 bits per pixel, 0xAARRGGBB in native byte
    // order, rows of width * 4 bytes without padding.
    static constexpr QImage::Format pixelFormat = QImage::Format_ARGB32;

    PdfPageRenderer();
    virtual ~PdfPageRenderer();
    PdfPageRenderer(const PdfPageRenderer&) = delete;
    PdfPageRenderer& operator=(const PdfPageRenderer&) = delete;

    // Opens the document under `documentId` (replacing one open under it) and answers its page
    // count as decimal text. Raises PdfDocumentError when the bytes are no PDF document or the
    // password does not open it.
    virtual QCoro::Task<QString> initializePdfRenderer(
        QByteArray documentBytes, QString documentId, std::optional<QString> password);
    // Page heights and widths in points, in page order.
    virtual std::optional<QList<double>> getPagesHeight(const QString& documentId) const;
    virtual std::optional<QList<double>> getPagesWidth(const QString& documentId) const;
    // Page `index` (from 1) drawn at width x height pixels in pixelFormat; nothing for an unknown
    // document or page, a size outside 1..maxPixelSide, a failed drawing, or a document closed
    // before the drawing ended.
    virtual QCoro::Task<std::optional<QByteArray>> getPage(
        int index, int width, int height, QString documentId);
    virtual void closeDocument(const QString& documentId);

    static constexpr int maxPixelSide = 10000;

private:
    struct OpenDocument;
    using DocumentTable = QHash<QString, std::shared_ptr<OpenDocument>>;

    std::shared_ptr<OpenDocument> find(const QString& documentId) const;

    // Shared with running renderings, so that they can check, after the object is gone, that
    // their document is still open.
    std::shared_ptr<DocumentTable> m_documents;
};
