#include "pdf/engine/PopplerPdfDocument.h"

#include "core/LogCategories.h"
#include "pdf/engine/PdfDocumentError.h"

#include <mutex>
#include <poppler-qt6.h>

namespace {

// Poppler reports damaged objects it works around through one process-wide function; they are
// worth a debug line, not a console line.
void logPopplerMessage(const QString& message, const QVariant&)
{
    qCDebug(lcPdf).noquote() << "Poppler:" << message;
}

// The smallest complete document: one empty page and an exact cross-reference table.
QByteArray emptyDocument()
{
    const QByteArrayList objects { "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>", "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 1 1] >>" };
    QByteArray pdf("%PDF-1.4\n");
    QByteArray crossReference
        = "xref\n0 " + QByteArray::number(objects.size() + 1) + "\n0000000000 65535 f \n";
    for (qsizetype index = 0; index < objects.size(); ++index) {
        crossReference += QByteArray::number(pdf.size()).rightJustified(10, '0') + " 00000 n \n";
        pdf += QByteArray::number(index + 1) + " 0 obj\n" + objects[index] + "\nendobj\n";
    }
    const qsizetype crossReferenceOffset = pdf.size();
    pdf += crossReference + "trailer\n<< /Size " + QByteArray::number(objects.size() + 1)
        + " /Root 1 0 R >>\nstartxref\n" + QByteArray::number(crossReferenceOffset) + "\n%%EOF\n";
    return pdf;
}

// Once per process: routes Poppler's messages to the log, and keeps Poppler's process-wide tables
// (fonts, encodings) loaded. Poppler loads them with the first open document and drops them with
// the last, so without a resident document every document opened after the previous one closed
// would load them again.
void prepareEngine()
{
    static std::once_flag prepared;
    std::call_once(prepared, [] {
        Poppler::setDebugErrorFunction(logPopplerMessage, QVariant());
        static const std::unique_ptr<Poppler::Document> resident
            = Poppler::Document::loadFromData(emptyDocument());
    });
}

std::vector<PdfOutlineEntry> outlineEntries(const QVector<Poppler::OutlineItem>& items, int pageCount)
{
    std::vector<PdfOutlineEntry> entries;
    entries.reserve(std::size_t(items.size()));
    for (const Poppler::OutlineItem& item : items) {
        // Poppler resolves named destinations here; its page numbers count from 1, 0 for none.
        const QSharedPointer<const Poppler::LinkDestination> destination = item.destination();
        const int pageNumber = destination ? destination->pageNumber() : 0;
        entries.push_back(
            PdfOutlineEntry { item.name(), pageNumber >= 1 && pageNumber <= pageCount ? pageNumber - 1 : -1,
                outlineEntries(item.children(), pageCount) });
    }
    return entries;
}

PdfDocumentError openError(const QString& source, const char* reason)
{
    return PdfDocumentError(
        QStringLiteral("Cannot open %1: %2").arg(source, QLatin1String(reason)).toStdString());
}

} // namespace

PopplerPdfDocument::PopplerPdfDocument(
    const QByteArray& bytes, const QString& source, const QByteArray& password)
    : m_source(source)
{
    prepareEngine();
    m_document = Poppler::Document::loadFromData(bytes, password, password);
    if (!m_document)
        throw openError(source, "it is not a PDF document");
    if (m_document->isLocked())
        throw openError(source, password.isEmpty() ? "it needs a password" : "the password does not open it");
    m_document->setRenderHint(Poppler::Document::Antialiasing);
    m_document->setRenderHint(Poppler::Document::TextAntialiasing);
}

PopplerPdfDocument::~PopplerPdfDocument() = default;

int PopplerPdfDocument::pageCount() const
{
    return m_document->numPages();
}

QSizeF PopplerPdfDocument::pageSize(int pageIndex) const
{
    return page(pageIndex)->pageSizeF();
}

std::vector<PdfTextLine> PopplerPdfDocument::pageTextLines(int pageIndex) const
{
    // textList() answers the words in reading order; the words of one line follow each other,
    // chained by nextWord().
    const std::vector<std::unique_ptr<Poppler::TextBox>> boxes = page(pageIndex)->textList();
    std::vector<PdfTextLine> lines;
    for (std::size_t first = 0; first < boxes.size();) {
        std::size_t end = first + 1;
        while (end < boxes.size() && boxes[end - 1]->nextWord() == boxes[end].get())
            ++end;
        PdfTextLine& line = lines.emplace_back(PdfTextLine { pageIndex, {} });
        line.words.reserve(end - first);
        for (; first < end; ++first) {
            const Poppler::TextBox& box = *boxes[first];
            line.words.emplace_back(box.text(), box.boundingBox(), box.hasSpaceAfter());
        }
    }
    return lines;
}

void PopplerPdfDocument::forEachWord(int pageIndex, const WordVisitor& onWord) const
{
    for (const std::unique_ptr<Poppler::TextBox>& box : page(pageIndex)->textList())
        onWord(box->text(), box->boundingBox());
}

QImage PopplerPdfDocument::renderPage(int pageIndex, QSize size) const
{
    const auto shown = page(pageIndex);
    const QSizeF points = shown->pageSizeF();
    if (size.isEmpty() || points.isEmpty())
        return {};
    QImage image
        = shown->renderToImage(72.0 * size.width() / points.width(), 72.0 * size.height() / points.height());
    if (image.isNull())
        return {};
    // The engine rounds the page's pixel size its own way; the caller asked for an exact size.
    if (image.size() != size)
        image = image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return image;
}

std::vector<PdfOutlineEntry> PopplerPdfDocument::outline() const
{
    return outlineEntries(m_document->outline(), m_document->numPages());
}

std::unique_ptr<Poppler::Page> PopplerPdfDocument::page(int pageIndex) const
{
    std::unique_ptr<Poppler::Page> found;
    if (pageIndex >= 0 && pageIndex < m_document->numPages())
        found = m_document->page(pageIndex);
    if (!found)
        throw PdfDocumentError(QStringLiteral("%1 has no page %2 (it has %3)")
                                   .arg(m_source)
                                   .arg(pageIndex + 1)
                                   .arg(m_document->numPages())
                                   .toStdString());
    return found;
}
