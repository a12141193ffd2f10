/*
 * Turns the cells of a sheet into CSV, tab-separated text or an HTML table. The first two share
 * records(), which takes the function that makes a cell fit its separators; the HTML form builds
 * its rows through htmlRow() and escapes the cells there.
 */
#include "content/WishlistSheetText.h"

#include "content/WishlistSheet.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

QString csvField(const QString& text)
{
    static const QRegularExpression needsQuotes(QStringLiteral("[\",\\r\\n]"));
    if (!text.contains(needsQuotes))
        return text;
    QString quoted = text;
    // Doubling comes before the outer quotes are added, or those would be doubled as well: 5" nail
    // becomes "5"" nail".
    quoted.replace(u'"', QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

QString cellOnOneLine(const QString& cell)
{
    QString text = cell;
    // A run of breaks is replaced as a whole, so a CRLF gives one space and not two.
    static const QRegularExpression breaks(QStringLiteral("[\\t\\r\\n]+"));
    return text.replace(breaks, QStringLiteral(" "));
}

// The header and every row, each cell written by `field`, cells and records joined as given.
QString records(const WishlistSheet& sheet, QString (*field)(const QString&), const QString& cellSeparator,
    const QString& recordSeparator)
{
    const auto record = [&](const QStringList& cells) {
        QStringList written;
        for (const QString& cell : cells)
            written.append(field(cell));
        return written.join(cellSeparator);
    };
    QStringList all { record(sheet.headers()) };
    for (const WishlistSheet::Row& row : sheet.rows)
        all.append(record(sheet.cells(row)));
    return all.join(recordSeparator);
}

QString htmlRow(const QStringList& cells, const char* tag)
{
    QString row = QStringLiteral("<tr>");
    // Both values go in with one arg call, so a "%1" inside a cell's text stays as typed.
    for (const QString& cell : cells)
        row += QStringLiteral("<%1>%2</%1>").arg(QLatin1StringView(tag), cell.toHtmlEscaped());
    return row + QStringLiteral("</tr>");
}

} // namespace

namespace WishlistSheetText {

QByteArray csv(const WishlistSheet& sheet)
{
    // records() puts separators only between records, so the last line end is added here; a sheet
    // without rows still gives its header line.
    return (records(sheet, csvField, u","_s, u"\r\n"_s) + u"\r\n"_s).toUtf8();
}

QString tabSeparated(const WishlistSheet& sheet)
{
    return records(sheet, cellOnOneLine, u"\t"_s, u"\n"_s) + u'\n';
}

QString htmlTable(const WishlistSheet& sheet)
{
    QString table = QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\">");
    table += htmlRow(sheet.headers(), "th");
    for (const WishlistSheet::Row& row : sheet.rows)
        table += htmlRow(sheet.cells(row), "td");
    return table + QStringLiteral("</table>");
}

} // namespace WishlistSheetText
