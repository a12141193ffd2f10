#pragma once

#include <QByteArray>
#include <QRectF>
#include <QString>
#include <map>
#include <vector>

// Rectangles to highlight, by zero-based page index, in the page's display coordinates.
using PdfPageHighlights = std::map<int, std::vector<QRectF>>;

// Writes a copy of a PDF document with translucent yellow rectangles over parts of its pages,
// changing nothing else: the original page content keeps its bytes and runs in its own saved
// graphics state, each rectangle is drawn after it in a saved state of its own (filled yellow at
// 50 % opacity, normal blending, no outline), and the document's text stays the same.
class PdfHighlightWriter
{
public:
    // Writes the copy of `document` to `targetPath`, replacing any older file there only once the
    // whole copy is written. `source` names the document in error texts. Raises PdfDocumentError
    // when the document cannot be read as PDF, a page index does not exist, or the file cannot be
    // written; the target then stays as it was.
    static void write(const QByteArray& document, const QString& source, const PdfPageHighlights& highlights,
        const QString& targetPath);
};
