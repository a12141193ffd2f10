#include "content/WishlistSheetText.h"

#include "content/WishlistSheet.h"

#include <QRegularExpression>

namespace {

QString csvField(const QString& text)
{
    static const QRegularExpression needsQuotes(QStringLiteral("[\",\\r\\n]"));
    if (!text.contains(needsQuotes))
        return text;
    QString quoted = text;
    quoted.replace(u'"', QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

QString cellOnOneLine(QString text)
{
    static const QRegularExpression breaks(QStringLiteral("[\\t\\r\\n]+"));
    return text.replace(breaks, QStringLiteral(" "));
}

QString htmlRow(const QStringList& cells, const char* tag)
{
    QString row = QStringLiteral("<tr>");
    for (const QString& cell : cells)
        row += QStringLiteral("<%1>%2</%1>").arg(QLatin1StringView(tag), cell.toHtmlEscaped());
    return row + QStringLiteral("</tr>");
}

} // namespace

namespace WishlistSheetText {

QByteArray csv(const WishlistSheet& sheet)
{
    QStringList records;
    const auto record = [](const QStringList& cells) {
        QStringList fields;
        for (const QString& cell : cells)
            fields.append(csvField(cell));
        return fields.join(u',');
    };
    records.append(record(sheet.headers()));
    for (const WishlistSheet::Row& row : sheet.rows)
        records.append(record(sheet.cells(row)));
    return (records.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8();
}

QString tabSeparated(const WishlistSheet& sheet)
{
    QStringList lines;
    const auto line = [](const QStringList& cells) {
        QStringList shown;
        for (const QString& cell : cells)
            shown.append(cellOnOneLine(cell));
        return shown.join(u'\t');
    };
    lines.append(line(sheet.headers()));
    for (const WishlistSheet::Row& row : sheet.rows)
        lines.append(line(sheet.cells(row)));
    return lines.join(u'\n') + u'\n';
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
