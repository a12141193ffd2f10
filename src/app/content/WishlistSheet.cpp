/*
 * Copies a wishlist into plain values and later turns them into header and row cells and a file
 * name. Absent texts become empty and an absent quantity 0, so the writers need no checks of their
 * own. headers() and cells() are matched by position alone, so a column added to one has to be
 * added to the other at the same place.
 */
#include "content/WishlistSheet.h"

#include "core/SafeFileName.h"
#include "core/WishlistPhotoFiles.h"

#include <QFileInfo>

WishlistSheet WishlistSheet::of(
    const WishlistModel& wishlist, WishlistSheetLabels labels, const WishlistPhotoFiles& photos)
{
    WishlistSheet sheet { .labels = std::move(labels),
        .title = wishlist.name,
        .rows = {},
        .note = wishlist.note.value_or(QString()) };
    for (const auto& item : wishlist.wishlistItems) {
        Row row { .code = item->itemCode.value_or(QString()),
            .name = item->itemName.value_or(QString()),
            .quantity = item->itemQuantity.value_or(0),
            .custom = item->isCustom.value_or(false),
            .photoCount = static_cast<int>(item->wishlistImages.size()),
            .thumbnails = {} };
        for (const auto& image : item->wishlistImages) {
            const QString photoName = image->photoName.value_or(QString());
            // photoCount counts all images, thumbnails only those that pass both checks here:
            // three images with one thumbnail file left give 3 and a list of one.
            if (!WishlistPhotoFiles::isPhotoName(photoName))
                continue;
            const QString thumbnail = photos.thumbnailPath(photoName);
            if (QFileInfo::exists(thumbnail))
                row.thumbnails.append(thumbnail);
        }
        sheet.rows.push_back(std::move(row));
    }
    return sheet;
}

QStringList WishlistSheet::headers() const
{
    return { labels.code, labels.name, labels.quantity, labels.custom, labels.photos };
}

QStringList WishlistSheet::cells(const Row& row) const
{
    return { row.code, row.name, QString::number(row.quantity), row.custom ? labels.customMark : QString(),
        QString::number(row.photoCount) };
}

QString WishlistSheet::fileName(const WishlistModel& wishlist, const QString& extension)
{
    QString base = safeFileBase(wishlist.name);
    const QString date = wishlist.createdAt.date().toString(Qt::ISODate);
    // A name of "..." is cut to nothing by safeFileBase, so the date stands alone:
    // "2024-03-05.pdf" instead of "Gifts_2024-03-05.pdf".
    base = base.isEmpty() ? date : base + u'_' + date;
    return base + u'.' + extension;
}
