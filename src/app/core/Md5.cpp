/*
 * Hashes text; the hex digits are ASCII, so Latin-1 decoding is exact.
 */
#include "core/Md5.h"

#include <QCryptographicHash>

QString generateMd5(const QString& text)
{
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex());
}
