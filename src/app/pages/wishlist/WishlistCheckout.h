#pragma once

#include "entity/WishlistModel.h"

#include <QCoroTask>
#include <memory>

// Finalising a wishlist on the chart, apart from what the page shows meanwhile. Both steps store
// through the service container and tell the pages showing wishlists what changed; failures
// reach the caller.
namespace WishlistCheckout {

// Marks the wishlist closed (finalised by the user) and stores it.
void close(const std::shared_ptr<WishlistModel>& wishlist);

// Sends every closed wishlist the portal has not confirmed yet, this one among them, and marks
// this one synced when the portal could be asked and took the upload; then sends the pending
// photos of the synced wishlists as one archive. Offline, nothing is sent and the wishlist stays
// closed and unsynced, to go with the next finalisation. Runs to its end also when the page that
// started it is gone meanwhile.
QCoro::Task<> send(std::shared_ptr<WishlistModel> wishlist);

} // namespace WishlistCheckout
