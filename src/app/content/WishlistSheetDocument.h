#pragma once

#include <QString>

class QPagedPaintDevice;
struct WishlistSheet;

// A wishlist sheet on pages: the company, the wishlist's name, date and state, every row with its
// code, name, quantity, whether it is custom and its photos' thumbnails, then the note. The same
// pages go to a PDF file and to a printer. Reentrant: a worker thread may write it.
namespace WishlistSheetDocument {

// Writes the pages as a PDF file at `path`, replacing it; raises LocalFileError when the file
// could not be written.
void writePdf(const WishlistSheet& sheet, const QString& path);
// Draws the pages on a printer (or any paged device).
void print(const WishlistSheet& sheet, QPagedPaintDevice& device);

} // namespace WishlistSheetDocument
