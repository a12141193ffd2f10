/*
 * Keeps PDF copies in one folder and uses each file's modification time as its version mark:
 * keep() sets it to the document's date and isCurrent() compares it. The path is worked out from
 * the document before a worker starts, and the lambdas own what they need, so the file work does
 * not reach back into this object.
 */
#include "content/MediaDocumentCopies.h"

#include "core/LocalFileError.h"
#include "core/Md5.h"
#include "core/async/WorkerTask.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

// Writes through QSaveFile, which puts the new content in place only at commit, so a failed open,
// a short write or a failed commit leaves the previous file as it was.
void writeWhole(const QString& path, const QByteArray& bytes, const QDateTime& stamp)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw LocalFileError("Cannot write " + path.toStdString() + ": " + file.errorString().toStdString());
    // An invalid stamp means the time of writing is kept; saveAs uses this for the user's own
    // copy.
    if (!stamp.isValid())
        return;
    // Dated after the commit, once the file exists under its final name. If this fails, the error
    // is raised although the new bytes are already in place.
    QFile written(path);
    if (!written.open(QIODevice::ReadWrite) || !written.setFileTime(stamp, QFileDevice::FileModificationTime))
        throw LocalFileError(
            "Cannot date " + path.toStdString() + ": " + written.errorString().toStdString());
}

} // namespace

MediaDocumentCopies::MediaDocumentCopies(QString mediaFolder)
    : m_folder(std::move(mediaFolder))
{ }

QString MediaDocumentCopies::pathOf(const DocumentModel& document) const
{
    return QDir(m_folder).filePath(generateMd5(document.documentUrl) + QStringLiteral(".pdf"));
}

bool MediaDocumentCopies::exists(const DocumentModel& document) const
{
    return QFileInfo::exists(pathOf(document));
}

bool MediaDocumentCopies::isCurrent(const DocumentModel& document) const
{
    // Equality is required, not just a later time, so a portal date that moved backwards also
    // makes the copy stale. A copy stamped 10:00:05.700 matches a date of 10:00:05, as both give
    // the same whole second.
    const QFileInfo copy(pathOf(document));
    // File systems keep the time to the second or finer; the portal's dates are to the second.
    return copy.exists() && copy.lastModified().toSecsSinceEpoch() == document.updatedAt.toSecsSinceEpoch();
}

QCoro::Task<std::optional<QByteArray>> MediaDocumentCopies::read(DocumentModel document) const
{
    auto reading = [path = pathOf(document)]() -> std::optional<QByteArray> {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return std::nullopt;
        return file.readAll();
    };
    co_return co_await runOnWorker(std::move(reading));
}

QCoro::Task<> MediaDocumentCopies::keep(DocumentModel document, QByteArray bytes) const
{
    auto writing
        = [folder = m_folder, path = pathOf(document), bytes = std::move(bytes), stamp = document.updatedAt] {
              // mkpath also succeeds when the folder already exists, so this serves the first copy
              // and later ones alike.
              if (!QDir().mkpath(folder))
                  throw LocalFileError("Cannot make the folder " + folder.toStdString());
              writeWhole(path, bytes, stamp);
              return true;
          };
    co_await runOnWorker(std::move(writing));
}

QCoro::Task<> MediaDocumentCopies::saveAs(DocumentModel document, QString destination) const
{
    auto copying = [source = pathOf(document), destination = std::move(destination)] {
        QFile file(source);
        if (!file.open(QIODevice::ReadOnly))
            throw LocalFileError(
                "Cannot read " + source.toStdString() + ": " + file.errorString().toStdString());
        // The source is read whole before the destination is replaced.
        writeWhole(destination, file.readAll(), {});
        return true;
    };
    co_await runOnWorker(std::move(copying));
}
