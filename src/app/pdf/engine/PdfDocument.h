#pragma once

#include "pdf/engine/PdfOutlineEntry.h"
#include "pdf/engine/PdfTextLine.h"

#include <QByteArray>
#include <QImage>
#include <QSizeF>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

// An open PDF document, as the client reads it: pages, their sizes, their text with word bounds
// and their rendering. The engine behind it stays in one implementation, so that it can be
// replaced without touching the callers.
//
// A document may be used from one thread at a time (any thread); it is not safe for concurrent use.
class PdfDocument
{
public:
    virtual ~PdfDocument() = default;

    // Opens a document held in memory. `source` names it in error texts (a file name, "download").
    // Raises PdfDocumentError when the bytes are no PDF document or the password does not open it.
    static std::unique_ptr<PdfDocument> open(
        const QByteArray& bytes, const QString& source, const QByteArray& password = {});
    // Reads and opens a file; raises PdfDocumentError when it cannot be read or is no PDF document.
    static std::unique_ptr<PdfDocument> openFile(const QString& path);
    // All bytes of a file; raises PdfDocumentError naming the file when it cannot be read.
    static QByteArray readFile(const QString& path);

    virtual int pageCount() const = 0;
    // The size of a page as shown, in points: the visible (crop) box, rotated by the page's
    // rotation.
    virtual QSizeF pageSize(int pageIndex) const = 0;
    // The text lines of one page in reading order, each with its words.
    virtual std::vector<PdfTextLine> pageTextLines(int pageIndex) const = 0;
    // Hears the text and bounds of each word of one page in reading order, the words of
    // pageTextLines() without the lines gathered: the quick way through a long document's text.
    using WordVisitor = std::function<void(const QString& text, const QRectF& bounds)>;
    virtual void forEachWord(int pageIndex, const WordVisitor& onWord) const = 0;
    // The page drawn over white at exactly `size` pixels (stretched to it); a null image when the
    // engine cannot draw it.
    virtual QImage renderPage(int pageIndex, QSize size) const = 0;
    // The document's bookmarks, top level first in document order; empty without an outline.
    virtual std::vector<PdfOutlineEntry> outline() const = 0;

    // The text lines of every page, page by page.
    std::vector<PdfTextLine> textLines() const;
};
