/*
 * Writes a whole wishlist as one JSON tree, rows first and then the object around them. Each row
 * writes its own photos in turn, so one call can load the rows and every row's photos from the
 * store.
 */
#include "entity/json/WishlistModelJson.h"

#include "core/DateTimeText.h"
#include "entity/json/OptionalJson.h"
#include "entity/json/WishlistItemModelJson.h"

nlohmann::ordered_json WishlistModelJson::toMap(const WishlistModel& wishlist)
{
    // An explicit array keeps a wishlist without rows at [] instead of null.
    nlohmann::ordered_json rows = nlohmann::ordered_json::array();
    for (const auto& row : wishlist.wishlistItems)
        rows.push_back(WishlistItemModelJson::toMap(*row));
    // The account is not among the members, so the form does not tell whose wishlist it is.
    return {
        { "id", wishlist.id },
        { "uuid", wishlist.uuid.toStdString() },
        { "name", wishlist.name.toStdString() },
        // Converted first: dateTimeText keeps a UTC date-time in UTC, the server expects local time.
        { "createdAt", dateTimeText(wishlist.createdAt.toLocalTime()).toStdString() },
        { "closed", wishlist.closed },
        { "synced", wishlist.synced },
        { "newsUuid", OptionalJson::of(wishlist.newsUuid) },
        { "note", OptionalJson::of(wishlist.note) },
        { "wishlistItems", std::move(rows) },
    };
}
