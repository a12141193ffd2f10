#pragma once

#include <QString>
#include <memory>

class AppIconButton;
struct WishlistItemModel;

// The photos of a custom row: its camera button opens them on the gallery page and, once that
// page is closed, stores the row, which stores the photos attached to it there.
namespace WishlistRowPhotos {

// Named "<item label>, <camera>" for assistive tools.
AppIconButton* cameraButton(const std::shared_ptr<WishlistItemModel>& row);

} // namespace WishlistRowPhotos
