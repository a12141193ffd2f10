#pragma once

#include <QImage>
#include <QString>

// The small picture the gallery shows for a photo: the photo upright (its EXIF orientation
// applied), 80 pixels wide with the height in proportion, written as PNG although its file name
// ends in ".jpg", as the photos' upload expects. Both functions are reentrant and meant for
// worker threads.
class PhotoThumbnail
{
public:
    static constexpr int width = 80;

    // Decodes the picture file at `sourcePath` at the thumbnail's size; a JPEG is decoded at a
    // reduced size directly. Throws PhotoImportError (not readable) when it is no picture.
    static QImage make(const QString& sourcePath);
    // Writes `thumbnail` to `targetPath` as PNG, every row filtered by Paeth, compression level 6
    // (PaethPngEncoder); the file is replaced only once the whole picture is written.
    // Throws LocalFileError naming the file and the reason.
    static void write(const QImage& thumbnail, const QString& targetPath);
    // The thumbnail's size for a picture of `upright` size.
    static QSize sizeFor(QSize upright);
};
