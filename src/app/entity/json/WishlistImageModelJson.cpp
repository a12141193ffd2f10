/*
 * Writes a photo record as a JSON object whose members keep the order listed here.
 */
#include "entity/json/WishlistImageModelJson.h"

#include "entity/json/OptionalJson.h"

nlohmann::ordered_json WishlistImageModelJson::toMap(const WishlistImageModel& image)
{
    return {
        { "id", image.id },
        { "photoName", OptionalJson::of(image.photoName) },
        { "photoSynced", OptionalJson::of(image.photoSynced) },
    };
}
