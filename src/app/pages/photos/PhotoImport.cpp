#include "pages/photos/PhotoImport.h"

#include "core/AppContext.h"
#include "core/LocalFileError.h"
#include "core/WishlistPhotoFiles.h"
#include "core/async/WorkerTask.h"
#include "pages/photos/PhotoImportError.h"
#include "pages/photos/PhotoThumbnail.h"
#include "server/ErrorManagement.h"

#include <QFile>
#include <QImageWriter>
#include <QUuid>
#include <functional>
#include <vector>

namespace {

// Where a new photo goes. The paths are resolved on the UI thread, which owns the application
// context, before the work moves to a worker.
struct PhotoTarget
{
    QString name;
    QString photoPath;
    QString thumbnailPath;

    static PhotoTarget fresh()
    {
        const QString name = QUuid::createUuid().toString(QUuid::WithoutBraces);
        const WishlistPhotoFiles files(appContext().directoryPath);
        return { name, files.photoPath(name), files.thumbnailPath(name) };
    }
};

// A photo in place with its thumbnail.
struct MadePhoto
{
    PhotoEntry entry;
    QImage thumbnail;
};

// Writes the thumbnail beside the photo already in place; the photo goes again when that fails,
// so that no photo stays without its thumbnail.
MadePhoto completePhoto(const PhotoTarget& target, const std::function<QImage()>& makeThumbnail)
{
    QImage thumbnail;
    try {
        thumbnail = makeThumbnail();
        PhotoThumbnail::write(thumbnail, target.thumbnailPath);
    } catch (...) {
        QFile::remove(target.photoPath);
        throw;
    }
    return { { target.name, target.thumbnailPath }, thumbnail };
}

// A picked file: decoded first, so that a file that is no picture is never copied.
struct ImportFile
{
    QString sourcePath;
    PhotoTarget target;

    MadePhoto operator()() const
    {
        const QImage thumbnail = PhotoThumbnail::make(sourcePath);
        QFile source(sourcePath);
        if (!source.copy(target.photoPath))
            throw PhotoImportError(PhotoImportError::Reason::NotCopied, sourcePath, source.errorString());
        return completePhoto(target, [&thumbnail] { return thumbnail; });
    }
};

// A picture held in memory: the JPEG written is the photo, and the thumbnail is read back from it.
struct ImportImage
{
    QImage image;
    PhotoTarget target;

    MadePhoto operator()() const
    {
        QImageWriter writer(target.photoPath, "jpeg");
        if (!writer.write(image))
            throw PhotoImportError(
                PhotoImportError::Reason::NotCopied, target.photoPath, writer.errorString());
        return completePhoto(target, [this] { return PhotoThumbnail::make(target.photoPath); });
    }
};

QString failureText(std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
    } catch (const PhotoImportError& importError) {
        return importError.userText();
    } catch (...) {
        return errorManagement(std::current_exception());
    }
}

QCoro::Task<PhotoImport::Outcome> collect(std::vector<QCoro::Task<MadePhoto>> running)
{
    PhotoImport::Outcome outcome;
    for (QCoro::Task<MadePhoto>& photo : running) {
        std::exception_ptr error;
        try {
            MadePhoto made = co_await std::move(photo);
            outcome.added.append(made.entry);
            outcome.thumbnails.append(made.thumbnail);
        } catch (...) {
            error = std::current_exception();
        }
        if (error)
            outcome.failures.append(failureText(error));
    }
    co_return outcome;
}

} // namespace

QCoro::Task<PhotoImport::Outcome> PhotoImport::addFiles(QStringList sourcePaths)
{
    // Every file starts at once; the worker pool runs as many as there are cores.
    std::vector<QCoro::Task<MadePhoto>> running;
    running.reserve(sourcePaths.size());
    for (const QString& path : sourcePaths)
        running.push_back(runOnWorker(ImportFile { path, PhotoTarget::fresh() }));
    co_return co_await collect(std::move(running));
}

QCoro::Task<PhotoImport::Outcome> PhotoImport::addImage(QImage image)
{
    std::vector<QCoro::Task<MadePhoto>> running;
    running.push_back(runOnWorker(ImportImage { std::move(image), PhotoTarget::fresh() }));
    co_return co_await collect(std::move(running));
}
