#pragma once

#include <QString>

// Where the photos of custom wishlist rows and their upload archive live, under the
// application-support directory: "photos/<name>.jpg", "thumbs/<name>.jpg" and the one archive
// "zip/wishlistImages.zip". Photo names are made on the device (UUID version 4 texts); a name is
// only turned into a path when it has that form, so no text can lead outside those folders.
class WishlistPhotoFiles
{
public:
    // True for the 36-character text form of a UUID: hexadecimal digits in groups of 8, 4, 4, 4
    // and 12, joined by hyphens.
    static bool isPhotoName(QStringView name);

    static QString photoPath(const QString& photoName);
    static QString thumbnailPath(const QString& photoName);
    static QString archivePath();
};
