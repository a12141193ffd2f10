/*
 * Turns page descriptions into a PDF file or its bytes. The portal's builder writes the whole
 * document first; when a page has a crop box, the finished file is opened again with QPDF, changed
 * and replaced. Failures to replace or read back the file are raised as runtime errors.
 */
#include "SamplePdf.h"

#include "PdfBuilder.h"
#include "PdfContent.h"

#include <QFile>
#include <QTemporaryDir>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>
#include <stdexcept>

namespace {

portal::PdfPageBox pageBoxOf(const SamplePage& page)
{
    // QRectF calls its smaller y the top. With y growing upwards that is the lower edge, so the
    // default box is passed on as 0, 0, 595, 842.
    return portal::PdfPageBox { page.mediaBox.left(), page.mediaBox.top(), page.mediaBox.right(),
        page.mediaBox.bottom(), page.rotate };
}

portal::PdfContent contentOf(const SamplePage& page)
{
    portal::PdfContent content;
    // Fills go in ahead of the texts, whatever order the test added them in.
    for (const SamplePage::Fill& fill : page.fills)
        content.fillRectangle(fill.rect.x(), fill.rect.y(), fill.rect.width(), fill.rect.height(), fill.rgb);
    for (const SamplePage::Text& text : page.texts)
        content.text(text.x, text.y, 12, text.text);
    return content;
}

// The portal's writer knows media boxes only; crop boxes are set on the written file.
void setCropBoxes(const QString& path, const std::vector<SamplePage>& pages)
{
    QPDF pdf;
    pdf.processFile(path.toStdString().c_str());
    std::vector<QPDFPageObjectHelper> written = QPDFPageDocumentHelper(pdf).getAllPages();
    // Pages are matched by position, so the written file must hold them in the order of the
    // vector. Pages without a crop box are left as they are.
    for (std::size_t index = 0; index < pages.size(); ++index) {
        if (const auto& crop = pages[index].cropBox)
            written[index].getObjectHandle().replaceKey("/CropBox",
                QPDFObjectHandle::newArray(
                    QPDFObjectHandle::Rectangle(crop->left(), crop->top(), crop->right(), crop->bottom())));
    }
    // QPDF may still read from its source while writing, so the result goes to a neighbouring file
    // that then takes the place of the original.
    const std::string temporary = path.toStdString() + ".crop";
    QPDFWriter(pdf, temporary.c_str()).write();
    if (std::rename(temporary.c_str(), path.toStdString().c_str()) != 0)
        throw std::runtime_error("cannot replace " + path.toStdString());
}

} // namespace

// Like the other setters this returns the page itself, so calls can be chained on a temporary; the
// result has to be copied before the full expression ends.
SamplePage& SamplePage::withMediaBox(const QRectF& box)
{
    mediaBox = box;
    return *this;
}

SamplePage& SamplePage::withCropBox(const std::optional<QRectF>& box)
{
    cropBox = box;
    return *this;
}

SamplePage& SamplePage::rotatedBy(int degrees)
{
    rotate = degrees;
    return *this;
}

SamplePage& SamplePage::withText(double x, double y, const std::string& text)
{
    texts.push_back(Text { x, y, text });
    return *this;
}

SamplePage& SamplePage::withFill(const QRectF& rect, unsigned rgb)
{
    fills.push_back(Fill { rect, rgb });
    return *this;
}

void writeSamplePdf(const QString& path, const std::vector<SamplePage>& pages,
    const std::vector<portal::PdfOutlineEntry>& outline)
{
    portal::PdfBuilder builder("sample");
    bool cropped = false;
    for (const SamplePage& page : pages) {
        builder.addPage(pageBoxOf(page), contentOf(page));
        cropped = cropped || page.cropBox.has_value();
    }
    if (!outline.empty())
        builder.setOutline(outline);
    builder.save(path.toStdString());
    if (cropped)
        setCropBoxes(path, pages);
}

QByteArray samplePdf(
    const std::vector<SamplePage>& pages, const std::vector<portal::PdfOutlineEntry>& outline)
{
    // The folder and the file in it vanish when this function returns, so the bytes are read into
    // memory first.
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("sample.pdf"));
    writeSamplePdf(path, pages, outline);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read back " + path.toStdString());
    return file.readAll();
}
