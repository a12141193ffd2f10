#include "pdf/engine/PdfHighlightWriter.h"

#include "core/LogCategories.h"
#include "pdf/engine/PdfDisplayTransform.h"
#include "pdf/engine/PdfDocumentError.h"

#include <QSaveFile>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>
#include <qpdf/QPDFWriter.hh>
#include <stdexcept>
#include <string>

namespace {

// PDF readers show a page without a usable /MediaBox at US Letter size.
const QRectF kDefaultMediaBox(0, 0, 612, 792);
// The boxes' content repeats itself, so the fastest zlib level already shrinks it several times.
constexpr int kBoxCompressionLevel = 1;
// The largest magnitude of a PDF real number that every reader accepts.
constexpr double kLargestPdfReal = 32767;

std::optional<QRectF> boxOf(QPDFObjectHandle box)
{
    if (!box.isRectangle())
        return std::nullopt;
    const QPDFObjectHandle::Rectangle r = box.getArrayAsRectangle();
    return QRectF(QPointF(r.llx, r.lly), QPointF(r.urx, r.ury)).normalized();
}

int rotationOf(QPDFPageObjectHelper& page)
{
    QPDFObjectHandle rotate = page.getAttribute("/Rotate", false);
    return rotate.isInteger() ? rotate.getIntValueAsInt() : 0;
}

PdfDisplayTransform displayTransformOf(QPDFPageObjectHelper& page)
{
    const std::optional<QRectF> mediaBox = boxOf(page.getAttribute("/MediaBox", false));
    return PdfDisplayTransform(
        mediaBox.value_or(kDefaultMediaBox), boxOf(page.getAttribute("/CropBox", false)), rotationOf(page));
}

// Appends a number of content-stream operands: fixed point, three decimals, then a space. Raises
// std::out_of_range for a value PDF readers cannot take (NaN, infinite, or beyond the +-32767 of
// the real numbers every reader accepts), so that no such number reaches the copy.
void appendOperand(std::string& content, double value)
{
    if (!std::isfinite(value) || std::abs(value) > kLargestPdfReal)
        throw std::out_of_range("a highlight box has a coordinate that does not fit the PDF number format");
    std::array<char, 32> digits {};
    const auto written
        = std::to_chars(digits.data(), digits.data() + digits.size(), value, std::chars_format::fixed, 3);
    if (written.ec != std::errc())
        throw std::out_of_range("a highlight box coordinate could not be written");
    content.append(digits.data(), written.ptr);
    content += ' ';
}

// The page's own resource dictionary (a shared or inherited one is copied onto the page first).
QPDFObjectHandle ownResources(QPDFPageObjectHelper& page)
{
    QPDFObjectHandle resources = page.getAttribute("/Resources", true);
    if (!resources.isDictionary()) {
        resources = QPDFObjectHandle::newDictionary();
        page.getObjectHandle().replaceKey("/Resources", resources);
    }
    return resources;
}

// Registers the translucent graphics state under a name no resource of the page uses yet.
std::string addHighlightState(QPDFPageObjectHelper& page, const QPDFObjectHandle& highlightState)
{
    QPDFObjectHandle resources = ownResources(page);
    QPDFObjectHandle states = resources.getKey("/ExtGState");
    states = states.isDictionary() ? states.shallowCopy() : QPDFObjectHandle::newDictionary();
    int suffix = 1;
    const std::string name = resources.getUniqueResourceName("/VeltraHighlight", suffix);
    states.replaceKey(name, highlightState);
    resources.replaceKey("/ExtGState", states);
    return name;
}

// A content stream holding `content` deflated: a catalogue has thousands of boxes, and the copy
// stays small and quick to write (the boxes are compressed here, page by page, rather than all at
// once when the copy is written).
QPDFObjectHandle compressedStream(QPDF& pdf, const std::string& content)
{
    // qCompress puts the zlib stream (the FlateDecode form) after a 4-byte length of its own.
    const QByteArray compressed = qCompress(
        reinterpret_cast<const uchar*>(content.data()), qsizetype(content.size()), kBoxCompressionLevel);
    if (compressed.size() <= 4)
        throw std::runtime_error("zlib could not compress the boxes of a page");
    QPDFObjectHandle stream = QPDFObjectHandle::newStream(&pdf);
    stream.replaceStreamData(std::string(compressed.constData() + 4, std::size_t(compressed.size() - 4)),
        QPDFObjectHandle::newName("/FlateDecode"), QPDFObjectHandle::newNull());
    return stream;
}

void addBoxes(QPDF& pdf, QPDFPageObjectHelper page, const std::vector<QRectF>& rectangles,
    const QPDFObjectHandle& highlightState)
{
    const PdfDisplayTransform transform = displayTransformOf(page);
    const std::string state = addHighlightState(page, highlightState);
    const std::string boxStart = "q " + state + " gs 1 1 0 rg ";
    std::string boxes = "\nQ\n";
    boxes.reserve(boxes.size() + rectangles.size() * (boxStart.size() + 48));
    for (const QRectF& rectangle : rectangles) {
        const QRectF box = transform.toUserSpace(rectangle);
        boxes += boxStart;
        appendOperand(boxes, box.x());
        appendOperand(boxes, box.y());
        appendOperand(boxes, box.width());
        appendOperand(boxes, box.height());
        boxes += "re f Q\n";
    }
    // The original content stays as it is, between a "q" of its own and the "Q" that starts the
    // boxes, so that whatever state it leaves behind does not reach them.
    page.addPageContents(QPDFObjectHandle::newStream(&pdf, "q\n"), true);
    page.addPageContents(compressedStream(pdf, boxes), false);
}

// Runs one step on the qpdf document, turning what qpdf raises into a PdfDocumentError that names
// the document.
template <typename Step> void translatingErrors(const QString& source, Step&& step)
{
    try {
        step();
    } catch (const PdfDocumentError&) {
        throw;
    } catch (const std::exception& error) {
        throw PdfDocumentError(QStringLiteral("Cannot highlight %1: %2")
                                   .arg(source, QString::fromUtf8(error.what()))
                                   .toStdString());
    }
}

} // namespace

struct PdfHighlightWriter::Document
{
    // qpdf reads the bytes where they are, so they are kept for as long as the document.
    QByteArray bytes;
    QPDF pdf;
    std::vector<QPDFPageObjectHelper> pages;
    QPDFObjectHandle highlightState;
};

PdfHighlightWriter::PdfHighlightWriter(QByteArray document, QString source)
    : m_source(std::move(source))
    , m_document(std::make_unique<Document>())
{
    m_document->bytes = std::move(document);
    translatingErrors(m_source, [this] {
        QPDF& pdf = m_document->pdf;
        pdf.setSuppressWarnings(true);
        pdf.processMemoryFile(m_source.toStdString().c_str(), m_document->bytes.constData(),
            std::size_t(m_document->bytes.size()));
        m_document->pages = QPDFPageDocumentHelper(pdf).getAllPages();
        m_document->highlightState
            = pdf.makeIndirectObject(QPDFObjectHandle::parse("<< /Type /ExtGState /ca 0.5 /BM /Normal >>"));
    });
}

PdfHighlightWriter::~PdfHighlightWriter() = default;

void PdfHighlightWriter::highlightPage(int pageIndex, const std::vector<QRectF>& rectangles)
{
    const std::size_t pages = m_document->pages.size();
    if (pageIndex < 0 || std::size_t(pageIndex) >= pages)
        throw PdfDocumentError(QStringLiteral("%1 has no page %2 to highlight (it has %3)")
                                   .arg(m_source)
                                   .arg(pageIndex + 1)
                                   .arg(pages)
                                   .toStdString());
    translatingErrors(m_source, [&] {
        addBoxes(m_document->pdf, m_document->pages[std::size_t(pageIndex)], rectangles,
            m_document->highlightState);
    });
}

void PdfHighlightWriter::write(const QString& targetPath)
{
    QByteArray copy;
    translatingErrors(m_source, [&] {
        QPDFWriter writer(m_document->pdf);
        writer.setOutputMemory();
        // Streams are copied as they are, without decoding or compressing them again.
        writer.setStreamDataMode(qpdf_s_preserve);
        writer.write();
        for (const QPDFExc& warning : m_document->pdf.getWarnings())
            qCDebug(lcPdf).noquote() << "qpdf:" << QString::fromStdString(warning.what());
        const std::shared_ptr<Buffer> written = writer.getBufferSharedPointer();
        copy = QByteArray(reinterpret_cast<const char*>(written->getBuffer()), qsizetype(written->getSize()));
    });
    QSaveFile file(targetPath);
    if (!file.open(QIODevice::WriteOnly) || file.write(copy) != copy.size() || !file.commit())
        throw PdfDocumentError(
            QStringLiteral("Cannot write %1: %2").arg(targetPath, file.errorString()).toStdString());
}
