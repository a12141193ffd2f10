/*
 * Builds wishlists, photo records and image files directly in the local store and folders, so that
 * tests can start from a chosen state without the pages. createFolders has to run before rows with
 * photos are added, since saving an image does not create its folder. A photo name links the two
 * sides: it is stored in the record and is also the base name of the photo and thumbnail files.
 * The checks at the end read the store itself and not the objects a test holds.
 */
#include "StoredWishlists.h"

#include "core/AppContext.h"
#include "store/Box.h"
#include "store/DocumentDatabaseRepository.h"
#include "store/ObjectStore.h"
#include "store/QueryProperty.h"

#include <QColor>
#include <QDir>
#include <QImage>
#include <QUuid>

namespace {

QString uuid()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

// Writes a plain square image and throws when it can't be saved, so a missing folder stops the
// test at once.
void writeJpeg(const QString& path, int size, int shade)
{
    QImage image(size, size, QImage::Format_RGB32);
    // The remainder keeps red within 0 to 255: a shade of 280 gives 24.
    image.fill(QColor(shade % 256, 90, 160));
    if (!image.save(path, "JPG"))
        throw std::runtime_error("cannot write the test photo " + path.toStdString());
}

} // namespace

void StoredWishlists::createFolders()
{
    for (const char* folder : { "photos", "thumbs", "zip" })
        QDir().mkpath(appContext().pathOf(QString::fromLatin1(folder)));
}

std::shared_ptr<WishlistModel> StoredWishlists::wishlist(
    StoreScope& scope, const QString& name, bool closed, bool synced)
{
    auto wishlist = std::make_shared<WishlistModel>(WishlistModel { .uuid = uuid(),
        .name = name,
        .createdAt = QDateTime::currentDateTime(),
        .closed = closed,
        .synced = synced });
    // The catalogue row comes first, so a custom row added later to a new wishlist has index 1.
    wishlist->wishlistItems.add(std::make_shared<WishlistItemModel>(WishlistItemModel { .uuidRow = uuid(),
        .itemCode = QStringLiteral("AL10000"),
        .itemName = QStringLiteral("Needle plate"),
        .productGroupCode = QStringLiteral("G01"),
        .productGroupName = QStringLiteral("Needle plates"),
        .itemQuantity = 2 }));
    DocumentDatabaseRepository(scope).putWishlistUpload({ wishlist });
    return wishlist;
}

QStringList StoredWishlists::addCustomRow(
    StoreScope& scope, const std::shared_ptr<WishlistModel>& wishlist, const QList<bool>& photos)
{
    auto row = std::make_shared<WishlistItemModel>(WishlistItemModel { .uuidRow = uuid(),
        .itemCode = QStringLiteral("CUSTOM"),
        .itemName = QStringLiteral("Broken bobbin case"),
        .itemQuantity = 1,
        .isCustom = true });
    QStringList names;
    for (const bool confirmed : photos) {
        const QString name = uuid();
        row->wishlistImages.add(std::make_shared<WishlistImageModel>(
            WishlistImageModel { .photoName = name, .photoSynced = confirmed }));
        // names does not hold this photo yet, so its size is the photo's index: the first three
        // get shades 0, 40 and 80. Different colours let a byte comparison notice photos that were
        // mixed up.
        writeJpeg(photoPath(name), 64, int(names.size()) * 40);
        writeJpeg(thumbnailPath(name), 16, int(names.size()) * 40);
        names.append(name);
    }
    wishlist->wishlistItems.add(row);
    // Puts the whole wishlist again, so changes the caller made to it since it was first stored
    // are saved too.
    DocumentDatabaseRepository(scope).putWishlistUpload({ wishlist });
    return names;
}

QString StoredWishlists::photoPath(const QString& photoName)
{
    return appContext().pathOf(QStringLiteral("photos/") + photoName + QStringLiteral(".jpg"));
}

QString StoredWishlists::thumbnailPath(const QString& photoName)
{
    return appContext().pathOf(QStringLiteral("thumbs/") + photoName + QStringLiteral(".jpg"));
}

bool StoredWishlists::isPhotoSynced(const StoreScope& scope, const QString& photoName)
{
    const auto image = scope.store->box<WishlistImageModel>().findFirst(
        QueryProperty<WishlistImageModel>("photoName").equals(photoName));
    // The flag is optional: a missing record, an unset flag and false all answer false.
    return image && image->photoSynced == true;
}

bool StoredWishlists::isSynced(const StoreScope& scope, const WishlistModel& wishlist)
{
    const auto stored = scope.store->box<WishlistModel>().findFirst(
        QueryProperty<WishlistModel>("uuid").equals(wishlist.uuid));
    // A wishlist that is not in the store answers false as well, so a negative answer alone does
    // not show that it is still there.
    return stored && stored->synced;
}
