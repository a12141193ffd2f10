#pragma once

#include <QString>
#include <QStringList>

// Packs the photos of a wishlist upload into one ZIP archive. Plain file work: it may run on a
// worker thread.
class WishlistArchiveWriter
{
public:
    // Writes the archive at `archivePath`, replacing any earlier one once the new one is complete:
    // one deflated entry per file of `files` that exists, at the root under the file's own name and
    // with its modification time, in the order given; missing files are skipped. With none left,
    // the archive is an empty ZIP. Throws LocalFileError naming the archive and the reason.
    static void write(const QStringList& files, const QString& archivePath);
};
