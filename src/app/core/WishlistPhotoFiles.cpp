/*
 * Tests photo names against the UUID text shape and builds file paths by joining text under the
 * folder given at construction, without touching the disk.
 */
#include "core/WishlistPhotoFiles.h"

#include <utility>

namespace {

// 32 hexadecimal digits and 4 hyphens.
constexpr qsizetype uuidLength = 36;

bool isHyphenPlace(qsizetype index)
{
    // Counted from zero: eight digits fill 0 to 7, so a hyphen sits at 8; four more fill 9 to 12,
    // so the next is at 13.
    return index == 8 || index == 13 || index == 18 || index == 23;
}

bool isHexDigit(QChar character)
{
    // Explicit ASCII ranges, because QChar::isDigit() also accepts decimal digits of other
    // scripts.
    return (character >= u'0' && character <= u'9') || (character >= u'a' && character <= u'f')
        || (character >= u'A' && character <= u'F');
}

} // namespace

WishlistPhotoFiles::WishlistPhotoFiles(QString applicationFolder)
    : m_applicationFolder(std::move(applicationFolder))
{ }

bool WishlistPhotoFiles::isPhotoName(QStringView name)
{
    // Also stops an empty name, which the loop below would let through.
    if (name.size() != uuidLength)
        return false;
    for (qsizetype index = 0; index < name.size(); ++index) {
        const bool fits = isHyphenPlace(index) ? name[index] == u'-' : isHexDigit(name[index]);
        if (!fits)
            return false;
    }
    return true;
}

QString WishlistPhotoFiles::photoPath(const QString& photoName) const
{
    return pathOf(QStringLiteral("photos/") + photoName + QStringLiteral(".jpg"));
}

QString WishlistPhotoFiles::thumbnailPath(const QString& photoName) const
{
    return pathOf(QStringLiteral("thumbs/") + photoName + QStringLiteral(".jpg"));
}

QString WishlistPhotoFiles::archivePath() const
{
    return pathOf(QStringLiteral("zip/wishlistImages.zip"));
}

QString WishlistPhotoFiles::pathOf(const QString& entry) const
{
    return m_applicationFolder + u'/' + entry;
}
