#pragma once

#include "pdf/engine/PdfOutlineEntry.h"
#include "pdf/viewer/PdfDocumentCopies.h"

#include <QByteArray>
#include <QSizeF>
#include <QString>
#include <memory>
#include <vector>

// What the viewer reads of a document when it opens it: the copies its workers draw from, the
// page sizes in points and the outline. Opening is slow for long documents; run it on a worker.
struct PdfOpenedDocument
{
    std::shared_ptr<PdfDocumentCopies> copies;
    std::vector<QSizeF> pageSizes;
    std::vector<PdfOutlineEntry> outline;

    // Raises PdfDocumentError when the bytes are no PDF document.
    static PdfOpenedDocument open(QByteArray bytes, const QString& source, int maxCopies);
};
