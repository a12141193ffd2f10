#pragma once

#include "entity/QuantityController.h"
#include "entity/ToMany.h"
#include "entity/WishlistImageModel.h"

#include <QString>
#include <memory>
#include <optional>

// A row of a wishlist. Every stored field is optional.
struct WishlistItemModel
{
    qint64 id = 0;
    // A UUID made when the row is created; unique when present.
    std::optional<QString> uuidRow;
    // Catalogue code, or the code typed for a custom row.
    std::optional<QString> itemCode;
    std::optional<QString> itemName;
    std::optional<QString> productGroupCode;
    std::optional<QString> productGroupName;
    std::optional<qint64> itemQuantity;
    // True for a custom row with photos.
    std::optional<bool> isCustom;
    // The text state of the row's quantity field. Never stored; rows merged into one another
    // share it. Absent (null) until a page gives the row a field.
    std::shared_ptr<QuantityController> quantityController;
    // The row's photos.
    ToMany<WishlistImageModel> wishlistImages;
};
