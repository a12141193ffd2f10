#pragma once

#include <QByteArray>
#include <QString>

struct WishlistSheet;

// The rows of a wishlist sheet as text other programs read: a CSV file, and the clipboard's plain
// and rich forms, which paste into a spreadsheet and a mail alike.
namespace WishlistSheetText {

// RFC 4180: a header row, then one record per row, fields quoted when they hold a comma, a quote
// or a line break (quotes doubled), CRLF between records; UTF-8.
QByteArray csv(const WishlistSheet& sheet);
// The header and the rows, cells separated by tabs and rows by new lines; tabs and line breaks
// inside a cell become spaces.
QString tabSeparated(const WishlistSheet& sheet);
// The same rows as an HTML table, every text escaped.
QString htmlTable(const WishlistSheet& sheet);

} // namespace WishlistSheetText
