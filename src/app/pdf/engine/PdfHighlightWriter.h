#pragma once

#include <QByteArray>
#include <QRectF>
#include <QString>
#include <memory>
#include <vector>

// Writes a copy of a PDF document with translucent yellow rectangles over parts of its pages,
// changing nothing else: the original page content keeps its bytes and runs in its own saved
// graphics state, each rectangle is drawn after it in a saved state of its own (filled yellow at
// 50 % opacity, normal blending, no outline), and the document's text stays the same.
class PdfHighlightWriter
{
public:
    // Reads `document`; `source` names it in error texts. Raises PdfDocumentError when it cannot
    // be read as PDF.
    PdfHighlightWriter(QByteArray document, QString source);
    ~PdfHighlightWriter();
    PdfHighlightWriter(const PdfHighlightWriter&) = delete;
    PdfHighlightWriter& operator=(const PdfHighlightWriter&) = delete;

    // Adds rectangles, in the page's display coordinates, over the zero-based page `pageIndex`;
    // meant to be called once per page. Raises PdfDocumentError when the page does not exist.
    void highlightPage(int pageIndex, const std::vector<QRectF>& rectangles);

    // Writes the copy to `targetPath`, replacing any older file there only once the whole copy is
    // written. Raises PdfDocumentError when the copy cannot be made or written; the target then
    // stays as it was.
    void write(const QString& targetPath);

private:
    struct Document;

    QString m_source;
    std::unique_ptr<Document> m_document;
};
