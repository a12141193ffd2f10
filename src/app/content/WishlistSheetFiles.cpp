/*
 * Runs the two exports through runOnWorker and awaits them. Each lambda owns its sheet and path,
 * so the writing does not depend on the caller's objects.
 */
#include "content/WishlistSheetFiles.h"

#include "content/WishlistSheet.h"
#include "content/WishlistSheetDocument.h"
#include "content/WishlistSheetText.h"
#include "core/LocalFileError.h"
#include "core/async/WorkerTask.h"

#include <QSaveFile>

namespace WishlistSheetFiles {

QCoro::Task<> writePdf(WishlistSheet sheet, QString path)
{
    auto writing = [sheet = std::move(sheet), path = std::move(path)] {
        WishlistSheetDocument::writePdf(sheet, path);
        return true;
    };
    co_await runOnWorker(std::move(writing));
}

QCoro::Task<> writeCsv(WishlistSheet sheet, QString path)
{
    auto writing = [sheet = std::move(sheet), path = std::move(path)] {
        QSaveFile file(path);
        // QSaveFile writes to a temporary file that takes the target's place only in commit(), so
        // a failed open or write leaves an existing file as it was.
        if (!file.open(QIODevice::WriteOnly) || file.write(WishlistSheetText::csv(sheet)) < 0
            || !file.commit())
            throw LocalFileError(
                "Cannot write " + path.toStdString() + ": " + file.errorString().toStdString());
        return true;
    };
    co_await runOnWorker(std::move(writing));
}

} // namespace WishlistSheetFiles
