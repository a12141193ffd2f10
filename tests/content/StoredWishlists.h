#pragma once

#include "entity/WishlistModel.h"
#include "store/StoreScope.h"

#include <QString>
#include <QStringList>
#include <memory>

// Wishlists as the pages leave them in the local store, with real JPEG files for the photos of
// their custom rows, in the application-support directory of the running test. The wishlists go
// to the store of the scope given, as the signed-in account's.
class StoredWishlists
{
public:
    // Creates the "photos", "thumbs" and "zip" folders, as start-up does.
    static void createFolders();

    // A wishlist with one catalogue row, stored. `closed`: finalised by the user; `synced`:
    // confirmed by the server.
    static std::shared_ptr<WishlistModel> wishlist(
        StoreScope& scope, const QString& name, bool closed, bool synced = false);

    // Adds a custom row with one photo record per entry of `photos` (true: the photo was confirmed
    // already), writes a photo and a thumbnail file for each, and stores the wishlist. Answers the
    // photo names in order.
    static QStringList addCustomRow(
        StoreScope& scope, const std::shared_ptr<WishlistModel>& wishlist, const QList<bool>& photos);

    static QString photoPath(const QString& photoName);
    static QString thumbnailPath(const QString& photoName);
    // Whether the stored photo record with this name is confirmed.
    static bool isPhotoSynced(const StoreScope& scope, const QString& photoName);
    static bool isSynced(const StoreScope& scope, const WishlistModel& wishlist);
};
