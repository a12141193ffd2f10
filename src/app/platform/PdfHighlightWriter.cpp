/*
 * Builds the highlighted copy wholly in memory with qpdf and only then opens the target file. For
 * each page with highlights, the display rectangles are converted to PDF user space, a translucent
 * graphics state is registered in the page's resources, and two small streams are put around the
 * existing content. Failures on the way come out as PdfDocumentError.
 */
#include "platform/PdfHighlightWriter.h"

#include "platform/PdfDisplayTransform.h"
#include "platform/PdfDocumentError.h"
#include "util/misc/LogCategories.h"

#include <QSaveFile>
#include <optional>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>
#include <qpdf/QPDFWriter.hh>
#include <string>

namespace {

// PDF readers show a page without a usable /MediaBox at US Letter size.
const QRectF kDefaultMediaBox(0, 0, 612, 792);

// Gives nothing when the object is not an array of four numbers. A PDF rectangle may name any two
// opposite corners, so the result is normalized to a positive width and height.
std::optional<QRectF> boxOf(QPDFObjectHandle box)
{
    if (!box.isRectangle())
        return std::nullopt;
    const QPDFObjectHandle::Rectangle r = box.getArrayAsRectangle();
    return QRectF(QPointF(r.llx, r.lly), QPointF(r.urx, r.ury)).normalized();
}

// The lookup includes values inherited from the page tree; `false` reads them without copying them
// onto the page. No integer there means no rotation.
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

// Fixed notation, because PDF content has no exponent form, and a point as decimal sign in every
// locale: 12.5 becomes "12.500".
std::string number(double value)
{
    return QByteArray::number(value, 'f', 3).toStdString();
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
    // Other pages may refer to the same dictionary, so the new entry goes into a copy that only
    // this page's resources receive.
    states = states.isDictionary() ? states.shallowCopy() : QPDFObjectHandle::newDictionary();
    int suffix = 1;
    // The suffix is appended and counted up until the name is free: "/VeltraHighlight1", then
    // "/VeltraHighlight2".
    const std::string name = resources.getUniqueResourceName("/VeltraHighlight", suffix);
    states.replaceKey(name, highlightState);
    resources.replaceKey("/ExtGState", states);
    return name;
}

void highlightPage(QPDF& pdf, QPDFPageObjectHelper page, const std::vector<QRectF>& rectangles,
    const QPDFObjectHandle& highlightState)
{
    const PdfDisplayTransform transform = displayTransformOf(page);
    const std::string state = addHighlightState(page, highlightState);
    // The "Q" closes the "q" put before the original content; the line break keeps it apart from
    // that content's last token.
    std::string boxes = "\nQ\n";
    for (const QRectF& rectangle : rectangles) {
        const QRectF box = transform.toUserSpace(rectangle);
        // A box at 10, 20 sized 30 x 5 gives "q /VeltraHighlight1 gs 1 1 0 rg 10.000 20.000 30.000
        // 5.000 re f Q".
        boxes += "q " + state + " gs 1 1 0 rg " + number(box.x()) + ' ' + number(box.y()) + ' '
            + number(box.width()) + ' ' + number(box.height()) + " re f Q\n";
    }
    // The original content stays as it is, between a "q" of its own and the "Q" that starts the
    // boxes, so that whatever state it leaves behind does not reach them.
    page.addPageContents(QPDFObjectHandle::newStream(&pdf, "q\n"), true);
    // `false` appends the stream after the page's content, `true` above puts it in front.
    page.addPageContents(QPDFObjectHandle::newStream(&pdf, boxes), false);
}

QByteArray highlightedCopy(
    const QByteArray& document, const QString& source, const PdfPageHighlights& highlights)
{
    QPDF pdf;
    // Keeps warnings off the error stream; they are collected and logged after writing.
    pdf.setSuppressWarnings(true);
    // qpdf reads from this buffer without copying it, so `document` must stay unchanged until the
    // writer is done.
    pdf.processMemoryFile(source.toStdString().c_str(), document.constData(), std::size_t(document.size()));
    std::vector<QPDFPageObjectHelper> pages = QPDFPageDocumentHelper(pdf).getAllPages();
    // One indirect object serves all highlighted pages; /ca sets the opacity of fills only.
    const QPDFObjectHandle highlightState
        = pdf.makeIndirectObject(QPDFObjectHandle::parse("<< /Type /ExtGState /ca 0.5 /BM /Normal >>"));
    for (const auto& [pageIndex, rectangles] : highlights) {
        // Indexes count from 0 but the message counts from 1: index 5 in a document of 5 pages
        // reports page 6.
        if (pageIndex < 0 || std::size_t(pageIndex) >= pages.size())
            throw PdfDocumentError(QStringLiteral("%1 has no page %2 to highlight (it has %3)")
                                       .arg(source)
                                       .arg(pageIndex + 1)
                                       .arg(pages.size())
                                       .toStdString());
        highlightPage(pdf, pages[std::size_t(pageIndex)], rectangles, highlightState);
    }
    QPDFWriter writer(pdf);
    writer.setOutputMemory();
    // Streams are copied as they are, without decoding or compressing them again.
    writer.setStreamDataMode(qpdf_s_preserve);
    writer.write();
    for (const QPDFExc& warning : pdf.getWarnings())
        qCDebug(lcPdf).noquote() << "qpdf:" << QString::fromStdString(warning.what());
    const std::shared_ptr<Buffer> written = writer.getBufferSharedPointer();
    // Copies the bytes, since the buffer is released on return.
    return QByteArray(reinterpret_cast<const char*>(written->getBuffer()), qsizetype(written->getSize()));
}

} // namespace

void PdfHighlightWriter::write(const QByteArray& document, const QString& source,
    const PdfPageHighlights& highlights, const QString& targetPath)
{
    QByteArray copy;
    try {
        copy = highlightedCopy(document, source, highlights);
    } catch (const PdfDocumentError&) {
        // The page index message already says what is wrong, so it passes without the general
        // wording below.
        throw;
    } catch (const std::exception& error) {
        throw PdfDocumentError(QStringLiteral("Cannot highlight %1: %2")
                                   .arg(source, QString::fromUtf8(error.what()))
                                   .toStdString());
    }
    QSaveFile file(targetPath);
    // QSaveFile writes to a temporary file and puts it in the target's place on commit, so a short
    // write or a failed commit leaves the old file.
    if (!file.open(QIODevice::WriteOnly) || file.write(copy) != copy.size() || !file.commit())
        throw PdfDocumentError(
            QStringLiteral("Cannot write %1: %2").arg(targetPath, file.errorString()).toStdString());
}
