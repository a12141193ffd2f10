#include "content/WishlistArchiveWriter.h"

#include "core/CLibraryPath.h"
#include "core/LocalFileError.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <memory>
#include <zip.h>

namespace {

struct ArchiveDiscarder
{
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
using OpenArchive = std::unique_ptr<zip_t, ArchiveDiscarder>;

LocalFileError archiveError(const QString& archivePath, const std::string& reason)
{
    return LocalFileError("Cannot write the photo archive " + archivePath.toStdString() + ": " + reason);
}

std::string openFailure(int errorCode)
{
    zip_error_t error;
    zip_error_init_with_code(&error, errorCode);
    std::string reason = zip_error_strerror(&error);
    zip_error_fini(&error);
    return reason;
}

// libzip removes an archive that would have no entries instead of writing it, while the upload
// needs a file: an empty ZIP is its end-of-central-directory record alone.
void writeEmptyArchive(const QString& archivePath)
{
    static const QByteArray endOfCentralDirectory = QByteArray("PK\x05\x06", 4) + QByteArray(18, '\0');
    QSaveFile file(archivePath);
    if (!file.open(QIODevice::WriteOnly) || file.write(endOfCentralDirectory) != endOfCentralDirectory.size()
        || !file.commit())
        throw archiveError(archivePath, file.errorString().toStdString());
}

void addEntry(zip_t* archive, const QString& archivePath, const QString& filePath)
{
    // The file is read when the archive is closed; libzip takes its modification time from it.
    zip_source_t* source = zip_source_file(archive, cLibraryPath(filePath).constData(), 0, -1);
    if (!source)
        throw archiveError(archivePath, zip_strerror(archive));
    const QByteArray entryName = QFileInfo(filePath).fileName().toUtf8();
    const zip_int64_t index
        = zip_file_add(archive, entryName.constData(), source, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
    if (index < 0) {
        zip_source_free(source);
        throw archiveError(archivePath, zip_strerror(archive));
    }
    if (zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE, 0) != 0)
        throw archiveError(archivePath, zip_strerror(archive));
}

} // namespace

void WishlistArchiveWriter::write(const QStringList& files, const QString& archivePath)
{
    QStringList present;
    for (const QString& file : files) {
        if (QFileInfo(file).isFile())
            present.append(file);
    }
    if (present.isEmpty()) {
        writeEmptyArchive(archivePath);
        return;
    }

    int errorCode = 0;
    OpenArchive archive(
        zip_open(cLibraryPath(archivePath).constData(), ZIP_CREATE | ZIP_TRUNCATE, &errorCode));
    if (!archive)
        throw archiveError(archivePath, openFailure(errorCode));
    for (const QString& file : present)
        addEntry(archive.get(), archivePath, file);
    // zip_close writes everything into a temporary file and renames it over the old archive.
    if (zip_close(archive.get()) != 0)
        throw archiveError(archivePath, zip_strerror(archive.get()));
    archive.release();
}
