#pragma once

#include <QString>
#include <memory>

class AppIconButton;
class WishlistBook;
struct WishlistItemModel;
struct WishlistModel;

// The photos of a custom row: its camera button opens them on the gallery page and, once that
// page is closed, stores the row through the book, which stores the photos attached to it there.
namespace WishlistRowPhotos {

// Named "<item label>, <camera>" for assistive tools.
AppIconButton* cameraButton(WishlistBook& book, const std::shared_ptr<WishlistModel>& wishlist,
    const std::shared_ptr<WishlistItemModel>& row);

} // namespace WishlistRowPhotos
