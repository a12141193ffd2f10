#pragma once

#include "entity/ToMany.h"
#include "entity/WishlistItemModel.h"

#include <QDateTime>
#include <QString>
#include <optional>

// A wishlist: an order draft named by the user. Create it with uuid, name and createdAt.
struct WishlistModel
{
    qint64 id = 0;
    // A UUID version 4 made when the wishlist is created; unique.
    QString uuid;
    // "" at creation.
    QString name;
    QDateTime createdAt = QDateTime::fromMSecsSinceEpoch(0);
    // True once the user finalised it.
    bool closed = false;
    // True once the server accepted its upload.
    bool synced = false;
    // uuid of the news post the wishlist was started from.
    std::optional<QString> newsUuid;
    // The user's note.
    std::optional<QString> note;
    // The account the wishlist belongs to: the e-mail of the session signed in when it was made,
    // trimmed and lower-cased. Absent only for wishlists stored before wishlists had an owner,
    // until the next account to sign in adopts them.
    std::optional<QString> account;
    // The wishlist's rows.
    ToMany<WishlistItemModel> wishlistItems;
};
