/*
 * Reads what is shown first from a single open document, then hands that document over as the
 * first of the lendable copies, so it need not be parsed again.
 */
#include "pdf/viewer/PdfOpenedDocument.h"

PdfOpenedDocument PdfOpenedDocument::open(
    QByteArray bytes, const QString& source, int maxCopies, const FirstPageRequest& firstPage)
{
    // The bytes are not moved here, as further copies are opened from them.
    std::unique_ptr<PdfDocument> document = PdfDocument::open(bytes, source);
    PdfOpenedDocument opened;
    const int pageCount = document->pageCount();
    if (pageCount > 0) {
        opened.pageSizes.assign(std::size_t(pageCount), document->pageSize(0));
        // A single page already has its real size.
        opened.pageSizesProvisional = pageCount > 1;
        const PdfRenderRequest request = firstPage(opened.pageSizes);
        opened.firstPage = document->renderPage(request.pageIndex, request.pixelSize);
        opened.firstPage.setDevicePixelRatio(request.devicePixelRatio);
    }
    opened.outline = document->outline();
    // Comes last because it gives the document away, after the drawing and the outline are read.
    opened.copies
        = std::make_shared<PdfDocumentCopies>(std::move(bytes), source, std::move(document), maxCopies);
    return opened;
}

std::vector<QSizeF> PdfOpenedDocument::readPageSizes(const PdfDocument& document)
{
    const int pageCount = document.pageCount();
    std::vector<QSizeF> sizes;
    sizes.reserve(std::size_t(pageCount));
    for (int pageIndex = 0; pageIndex < pageCount; ++pageIndex)
        sizes.push_back(document.pageSize(pageIndex));
    return sizes;
}
