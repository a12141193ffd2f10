#pragma once

#include "pages/photos/PhotoEntry.h"

#include <QCoroTask>
#include <QImage>
#include <QStringList>

// Makes new photos of the gallery. Each photo gets a fresh name (a UUID text); its file under
// "photos/" is a byte-for-byte copy of the picked file, and its thumbnail under "thumbs/" is made
// from it by PhotoThumbnail. Copying and decoding run on worker threads, every file at once, and
// the photos arrive in the order they were given. A file that cannot be read or copied leaves no
// file behind and is reported instead of added.
class PhotoImport
{
public:
    struct Outcome
    {
        // The photos now on disk, in the order given.
        PhotoEntries added;
        // Their thumbnails as written, in the same order, so that the gallery need not read them.
        QList<QImage> thumbnails;
        // One text per file left out, for the snack bar, naming the file.
        QStringList failures;
    };

    static QCoro::Task<Outcome> addFiles(QStringList sourcePaths);
    // A picture without a source file (pasted, or taken by the camera): written as a JPEG photo,
    // with its thumbnail made from that file.
    static QCoro::Task<Outcome> addImage(QImage image);
};
