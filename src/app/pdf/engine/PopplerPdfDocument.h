#pragma once

#include "pdf/engine/PdfDocument.h"

#include <memory>

namespace Poppler {
class Document;
class Page;
} // namespace Poppler

// PdfDocument on Poppler's Qt binding: words and their boxes from Page::textList(), pages drawn
// by its Splash renderer.
class PopplerPdfDocument final : public PdfDocument
{
public:
    // Raises PdfDocumentError when the bytes are no PDF document or stay locked.
    PopplerPdfDocument(const QByteArray& bytes, const QString& source, const QByteArray& password);
    ~PopplerPdfDocument() override;

    int pageCount() const override;
    QSizeF pageSize(int pageIndex) const override;
    std::vector<PdfTextLine> pageTextLines(int pageIndex) const override;
    void forEachWord(int pageIndex, const WordVisitor& onWord) const override;
    QImage renderPage(int pageIndex, QSize size) const override;
    std::vector<PdfOutlineEntry> outline() const override;

private:
    std::unique_ptr<Poppler::Page> page(int pageIndex) const;

    QString m_source;
    std::unique_ptr<Poppler::Document> m_document;
};
