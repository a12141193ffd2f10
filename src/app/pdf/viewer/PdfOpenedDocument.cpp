#include "pdf/viewer/PdfOpenedDocument.h"

PdfOpenedDocument PdfOpenedDocument::open(
    QByteArray bytes, const QString& source, int maxCopies, const FirstPageRequest& firstPage)
{
    std::unique_ptr<PdfDocument> document = PdfDocument::open(bytes, source);
    PdfOpenedDocument opened;
    const int pageCount = document->pageCount();
    opened.pageSizes.reserve(std::size_t(pageCount));
    for (int pageIndex = 0; pageIndex < pageCount; ++pageIndex)
        opened.pageSizes.push_back(document->pageSize(pageIndex));
    if (pageCount > 0) {
        const PdfRenderRequest request = firstPage(opened.pageSizes);
        opened.firstPage = document->renderPage(request.pageIndex, request.pixelSize);
        opened.firstPage.setDevicePixelRatio(request.devicePixelRatio);
    }
    opened.outline = document->outline();
    opened.copies
        = std::make_shared<PdfDocumentCopies>(std::move(bytes), source, std::move(document), maxCopies);
    return opened;
}
