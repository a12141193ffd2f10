/*
 * Turns a picture file into a small upright image and stores such an image as PNG. make() asks for
 * the stored size, has large pictures shrunk while decoding where the format allows it, and ends
 * with one smooth scaling to the size from sizeFor(). write() encodes in memory first and then
 * replaces the file in one step. Both report failure by throwing.
 */
#include "pages/photos/PhotoThumbnail.h"

#include "core/LocalFileError.h"
#include "pages/photos/PaethPngEncoder.h"
#include "pages/photos/PhotoImportError.h"

#include <QImageReader>
#include <QSaveFile>
#include <stdexcept>

namespace {

// Decoding at twice the final width keeps the last smooth scaling sharp.
constexpr int decodeOversampling = 2;

} // namespace

QSize PhotoThumbnail::sizeFor(QSize upright)
{
    // For 4000 x 3000 this gives 3000 * 80 / 4000 = 60. The width must not be zero, which make()
    // ensures by rejecting empty sizes.
    const qreal height = qreal(upright.height()) * width / upright.width();
    // A strip of 10000 x 20 would round from 0.16 to 0, an empty image, hence the minimum of 1.
    return { width, std::max(1, qRound(height)) };
}

QImage PhotoThumbnail::make(const QString& sourcePath)
{
    QImageReader reader(sourcePath);
    reader.setAutoTransform(true);
    const QSize stored = reader.size();
    if (!stored.isValid() || stored.isEmpty())
        throw PhotoImportError(PhotoImportError::Reason::NotReadable, sourcePath);
    // The stored size is before the EXIF rotation: a quarter turn swaps width and height.
    const bool turned = reader.transformation().testFlag(QImageIOHandler::TransformationRotate90);
    const QSize upright = turned ? stored.transposed() : stored;
    const QSize target = sizeFor(upright);
    if (reader.supportsOption(QImageIOHandler::ScaledSize) && upright.width() > width * decodeOversampling) {
        const QSize decoded = (target * decodeOversampling).boundedTo(upright);
        // The scaled size applies before the rotation: upright 3000 x 4000 has the target 80 x
        // 107, doubled to 160 x 214, and is requested as 214 x 160.
        reader.setScaledSize(turned ? decoded.transposed() : decoded);
    }
    const QImage image = reader.read();
    if (image.isNull())
        throw PhotoImportError(PhotoImportError::Reason::NotReadable, sourcePath);
    return image.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void PhotoThumbnail::write(const QImage& thumbnail, const QString& targetPath)
{
    QByteArray png;
    try {
        png = PaethPngEncoder::encode(thumbnail);
    } catch (const std::runtime_error& error) {
        throw LocalFileError(QStringLiteral("cannot write %1: %2")
                                 .arg(targetPath, QString::fromUtf8(error.what()))
                                 .toStdString());
    }
    QSaveFile file(targetPath);
    // The order counts: commit() runs only after every byte was taken, and without it QSaveFile
    // leaves the earlier file in place.
    if (!file.open(QIODevice::WriteOnly) || file.write(png) != png.size() || !file.commit())
        throw LocalFileError(
            QStringLiteral("cannot write %1: %2").arg(targetPath, file.errorString()).toStdString());
}
