#pragma once

#include "entity/WishlistModel.h"

#include <QString>
#include <memory>
#include <optional>

class PageTestWindow;

// Wishlists as the wishlist pages make them, and the store read back, for the tests of the chart
// and its detail sheet. Everything goes through the store of the running client fixture.
namespace WishlistScript {

// Waits for the home page the stored session leads to: the session's account is selected then,
// so the wishlists stored afterwards belong to it.
bool reachHome(PageTestWindow& window);

// A wishlist as the list page creates it, not stored.
std::shared_ptr<WishlistModel> newWishlist(const QString& name);
// A row of the catalogue, or a custom row, not stored.
std::shared_ptr<WishlistItemModel> catalogueRow(const QString& code, const QString& name, qint64 quantity);
std::shared_ptr<WishlistItemModel> customRow(const QString& code, const QString& name, qint64 quantity);
// Stores the wishlist with its rows.
void store(const std::shared_ptr<WishlistModel>& wishlist);

// Fresh reads of the store: the wishlist with this uuid and the row with this uuidRow.
std::shared_ptr<WishlistModel> storedWishlist(const QString& uuid);
std::shared_ptr<WishlistItemModel> storedRow(const QString& uuidRow);
// The stored quantity of the row, none when the row is not stored (absent quantities read 0).
std::optional<qint64> storedQuantity(const WishlistItemModel& row);

} // namespace WishlistScript
