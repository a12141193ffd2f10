#pragma once

#include <QCoroTask>
#include <QString>

struct WishlistSheet;

// Writes a wishlist sheet to a file on a worker thread, so a long wishlist with photos never
// holds the window. A file that cannot be written raises LocalFileError and leaves nothing.
namespace WishlistSheetFiles {

QCoro::Task<> writePdf(WishlistSheet sheet, QString path);
QCoro::Task<> writeCsv(WishlistSheet sheet, QString path);

} // namespace WishlistSheetFiles
