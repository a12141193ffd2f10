#pragma once

#include "pdf/engine/PdfDocumentCopies.h"
#include "pdf/engine/PdfOutlineEntry.h"
#include "pdf/viewer/PdfRenderRequest.h"

#include <QByteArray>
#include <QImage>
#include <QSizeF>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

// What the viewer reads of a document when it opens it: the copies its workers draw from, the
// page sizes in points, the outline and page 1 drawn as it is first shown (drawn right away by
// the opening worker: the first page is what the user waits for). Reading every page's size
// takes as long as drawing page 1 in a long catalogue, so the opening gives every page the size
// of page 1 and leaves the real sizes to readPageSizes() afterwards. Opening is slow for long
// documents; run it on a worker.
struct PdfOpenedDocument
{
    // How page 1 is first drawn, picked from the page sizes.
    using FirstPageRequest = std::function<PdfRenderRequest(const std::vector<QSizeF>& pageSizes)>;

    std::shared_ptr<PdfDocumentCopies> copies;
    // Every page with page 1's size while pageSizesProvisional.
    std::vector<QSizeF> pageSizes;
    bool pageSizesProvisional = false;
    std::vector<PdfOutlineEntry> outline;
    // Null for a document without pages or a page 1 the engine cannot draw.
    QImage firstPage;

    // Raises PdfDocumentError when the bytes are no PDF document.
    static PdfOpenedDocument open(
        QByteArray bytes, const QString& source, int maxCopies, const FirstPageRequest& firstPage);
    // Every page's size in points, in page order.
    static std::vector<QSizeF> readPageSizes(const PdfDocument& document);
};
