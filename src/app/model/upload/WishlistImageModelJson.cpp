/*
 * Writes a wishlist image as a JSON object whose keys keep the order listed here.
 */
#include "model/upload/WishlistImageModelJson.h"

#include "model/upload/OptionalJson.h"

nlohmann::ordered_json WishlistImageModelJson::toMap(const WishlistImageModel& image)
{
    return {
        { "id", image.id },
        { "photoName", OptionalJson::of(image.photoName) },
        { "photoSynced", OptionalJson::of(image.photoSynced) },
    };
}
