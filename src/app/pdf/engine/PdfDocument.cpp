/*
 * Ties the document interface to its Poppler implementation and builds whole-file reading and
 * whole-document text on top of the virtual per-page calls.
 */
#include "pdf/engine/PdfDocument.h"

#include "pdf/engine/PdfDocumentError.h"
#include "pdf/engine/PopplerPdfDocument.h"

#include <QFile>

std::unique_ptr<PdfDocument> PdfDocument::open(
    const QByteArray& bytes, const QString& source, const QByteArray& password)
{
    return std::make_unique<PopplerPdfDocument>(bytes, source, password);
}

std::unique_ptr<PdfDocument> PdfDocument::openFile(const QString& path)
{
    return open(readFile(path), path);
}

QByteArray PdfDocument::readFile(const QString& path)
{
    QFile file(path);
    QByteArray bytes;
    if (file.open(QIODevice::ReadOnly))
        bytes = file.readAll();
    // Checked after both steps, so a failed open and a read that breaks off halfway raise the same
    // error instead of handing on partial bytes. An empty file is no error here and gives an empty
    // array.
    if (file.error() != QFileDevice::NoError)
        throw PdfDocumentError(
            QStringLiteral("Cannot read the PDF file %1: %2").arg(path, file.errorString()).toStdString());
    return bytes;
}

std::vector<PdfTextLine> PdfDocument::textLines() const
{
    std::vector<PdfTextLine> lines;
    const int pages = pageCount();
    for (int pageIndex = 0; pageIndex < pages; ++pageIndex) {
        std::vector<PdfTextLine> pageLines = pageTextLines(pageIndex);
        lines.insert(lines.end(), std::make_move_iterator(pageLines.begin()),
            std::make_move_iterator(pageLines.end()));
    }
    return lines;
}
