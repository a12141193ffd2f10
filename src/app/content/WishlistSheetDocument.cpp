/*
 * Builds one HTML text from a sheet, loads it into a QTextDocument and lets that break it into
 * pages. print() does so for a given device; writePdf() calls it with a PDF writer on a temporary
 * name and then moves the file into place. Texts of the sheet are escaped before they enter the
 * markup.
 */
#include "content/WishlistSheetDocument.h"

#include "content/WishlistSheet.h"
#include "core/LocalFileError.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>
#include <QUrl>
#include <memory>

namespace {

// Only the width goes into the img tag, so the height follows from the picture's proportions.
constexpr int thumbnailWidth = 56;

QString rowHtml(const WishlistSheet& sheet, const WishlistSheet::Row& row, int rowIndex)
{
    QString html = QStringLiteral("<tr>");
    for (const QString& cell : sheet.cells(row))
        html += QStringLiteral("<td>%1</td>").arg(cell.toHtmlEscaped());
    // This sixth cell stands under the empty header and is written even without thumbnails, so
    // that the row has as many cells as the header row.
    html += QStringLiteral("<td>");
    for (qsizetype index = 0; index < row.thumbnails.size(); ++index)
        html += QStringLiteral("<img src=\"thumb-%1-%2\" width=\"%3\"> ")
                    .arg(rowIndex)
                    .arg(index)
                    .arg(thumbnailWidth);
    return html + QStringLiteral("</td></tr>");
}

std::unique_ptr<QTextDocument> documentOf(const WishlistSheet& sheet)
{
    auto document = std::make_unique<QTextDocument>();
    QString html = QStringLiteral("<p style=\"font-size:9pt;color:#555\">%1</p>")
                       .arg(sheet.labels.company.toHtmlEscaped());
    html += QStringLiteral("<h1>%1</h1>").arg(sheet.title.toHtmlEscaped());
    html += QStringLiteral("<p>%1 &mdash; %2</p>")
                .arg(sheet.labels.date.toHtmlEscaped(), sheet.labels.state.toHtmlEscaped());
    html += QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\" width=\"100%\"><tr>");
    for (const QString& header : sheet.headers())
        html += QStringLiteral("<th align=\"left\">%1</th>").arg(header.toHtmlEscaped());
    html += QStringLiteral("<th></th></tr>");
    for (std::size_t index = 0; index < sheet.rows.size(); ++index) {
        const WishlistSheet::Row& row = sheet.rows[index];
        html += rowHtml(sheet, row, int(index));
        for (qsizetype thumb = 0; thumb < row.thumbnails.size(); ++thumb) {
            // The name has to match the src that rowHtml writes: the second picture of the first
            // row is "thumb-0-1" in both. QImage is used because, unlike QPixmap, it may be loaded
            // outside the GUI thread.
            document->addResource(QTextDocument::ImageResource,
                QUrl(QStringLiteral("thumb-%1-%2").arg(index).arg(thumb)), QImage(row.thumbnails[thumb]));
        }
    }
    html += QStringLiteral("</table>");
    if (!sheet.note.isEmpty()) {
        // The note is escaped before its line breaks are replaced, otherwise the br tags would be
        // escaped too: "a<b" and "c" on two lines become "a&lt;b<br>c".
        html += QStringLiteral("<h3>%1</h3><p>%2</p>")
                    .arg(sheet.labels.note.toHtmlEscaped(),
                        sheet.note.toHtmlEscaped().replace(u'\n', QStringLiteral("<br>")));
    }
    document->setHtml(html);
    return document;
}

} // namespace

namespace WishlistSheetDocument {

void writePdf(const WishlistSheet& sheet, const QString& path)
{
    // Written beside the target first: a failed export never leaves half a file, nor takes the
    // place of one that was there.
    const QString partial = path + QStringLiteral(".part");
    {
        // The inner block destroys the writer, which closes the file, before its size is read and
        // it is renamed.
        QPdfWriter writer(partial);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setTitle(sheet.title);
        writer.setCreator(sheet.labels.company);
        print(sheet, writer);
    }
    // Printing a QTextDocument returns no result, so failure is judged from the disk: a missing or
    // an empty file.
    if (!QFileInfo(partial).isFile() || QFileInfo(partial).size() == 0) {
        QFile::remove(partial);
        throw LocalFileError("Cannot write the PDF file " + path.toStdString());
    }
    // QFile::rename refuses an existing target, so the old file has to go first. The result is not
    // checked: it is also false when there was nothing to remove, and a target that stays makes
    // the rename fail.
    QFile::remove(path);
    if (!QFile::rename(partial, path)) {
        QFile::remove(partial);
        throw LocalFileError("Cannot write the PDF file " + path.toStdString());
    }
}

void print(const WishlistSheet& sheet, QPagedPaintDevice& device)
{
    documentOf(sheet)->print(&device);
}

} // namespace WishlistSheetDocument
