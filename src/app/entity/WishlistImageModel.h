#pragma once

#include <QString>
#include <optional>

// A photo of a custom wishlist row. Its files are photoName + ".jpg" in the photo and thumbnail
// directories.
struct WishlistImageModel
{
    qint64 id = 0;
    // Unique when present; any number of photos may lack it.
    std::optional<QString> photoName;
    // True once the server confirmed the photo.
    std::optional<bool> photoSynced = false;
};
