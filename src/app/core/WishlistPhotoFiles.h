#pragma once

#include <QString>

// Where the photos of custom wishlist rows and their upload archive live, under the
// application-support directory it is given (absolute, without a trailing separator): "photos/<name>.jpg",
// "thumbs/<name>.jpg" and the one archive "zip/wishlistImages.zip". Photo names are made on the device (UUID
// version 4 texts); a name is only turned into a path when it has that form, so no text can lead outside
// those folders.
class WishlistPhotoFiles
{
public:
    explicit WishlistPhotoFiles(QString applicationFolder);

    // True for the 36-character text form of a UUID: hexadecimal digits in groups of 8, 4, 4, 4
    // and 12, joined by hyphens.
    static bool isPhotoName(QStringView name);

    QString photoPath(const QString& photoName) const;
    QString thumbnailPath(const QString& photoName) const;
    QString archivePath() const;

private:
    QString pathOf(const QString& entry) const;

    QString m_applicationFolder;
};
