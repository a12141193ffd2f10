/*
 * Produces small picture files for tests, building every file's bytes in memory before one shared
 * writer puts them on disk. The JPEG and PNG writers encode the same two-colour image through a
 * buffer. For a JPEG with an orientation, a hand-built EXIF segment is spliced into the encoded
 * bytes, so the pixels stay as stored and only the tag changes. A file that cannot be written ends
 * the program, so callers get a path and have no error to check.
 */
#include "TestPictures.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QtEndian>

namespace {

QImage twoColourPicture(QSize size)
{
    QImage picture(size, QImage::Format_RGB32);
    QPainter painter(&picture);
    painter.fillRect(QRect(0, 0, size.width(), size.height() / 2), TestPictures::upper);
    // The lower half takes the remaining height, so an odd height leaves no unpainted row: of 5
    // rows, 2 are upper and 3 are lower.
    painter.fillRect(
        QRect(0, size.height() / 2, size.width(), size.height() - size.height() / 2), TestPictures::lower);
    return picture;
}

void appendBigEndian16(QByteArray& bytes, quint16 value)
{
    bytes.append(char(value >> 8)).append(char(value & 0xff));
}

void appendBigEndian32(QByteArray& bytes, quint32 value)
{
    appendBigEndian16(bytes, quint16(value >> 16));
    appendBigEndian16(bytes, quint16(value & 0xffff));
}

// An APP1 segment holding an EXIF block with one entry: the orientation tag.
QByteArray exifSegment(int orientation)
{
    // The explicit length keeps the zero byte, at which a plain C string would end. "MM" announces
    // big-endian values, which is why the helpers above write the high byte first.
    QByteArray tiff("MM\0\x2a", 4);
    appendBigEndian32(tiff, 8); // the first directory follows the header
    appendBigEndian16(tiff, 1); // one entry
    appendBigEndian16(tiff, 0x0112); // orientation
    appendBigEndian16(tiff, 3); // SHORT
    appendBigEndian32(tiff, 1); // one value
    appendBigEndian16(tiff, quint16(orientation));
    appendBigEndian16(tiff, 0); // padding of the value field
    appendBigEndian32(tiff, 0); // no next directory
    QByteArray payload = QByteArray("Exif\0\0", 6) + tiff;
    QByteArray segment("\xff\xe1", 2);
    // The length counts its own two bytes but not the marker: 6 + 26 bytes of payload give 34.
    appendBigEndian16(segment, quint16(payload.size() + 2));
    return segment + payload;
}

QString writeBytes(const QString& folder, const QString& name, const QByteArray& bytes)
{
    const QString path = QDir(folder).filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("The test picture %s could not be written", qPrintable(path));
    return path;
}

} // namespace

namespace TestPictures {

QString writeJpeg(const QString& folder, const QString& name, QSize size, int orientation)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    twoColourPicture(size).save(&buffer, "JPEG", 90);
    if (orientation != 1)
        bytes.insert(2, exifSegment(orientation)); // right after the start-of-image marker
    return writeBytes(folder, name, bytes);
}

QString writePng(const QString& folder, const QString& name, QSize size)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    twoColourPicture(size).save(&buffer, "PNG");
    return writeBytes(folder, name, bytes);
}

QString writeText(const QString& folder, const QString& name)
{
    return writeBytes(folder, name, "These are notes, not a picture.\n");
}

bool looksLike(const QColor& color, const QColor& expected)
{
    // Each channel may differ by at most 59.
    return std::abs(color.red() - expected.red()) < 60 && std::abs(color.green() - expected.green()) < 60
        && std::abs(color.blue() - expected.blue()) < 60;
}

} // namespace TestPictures
