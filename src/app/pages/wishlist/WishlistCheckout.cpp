/*
 * Each step changes the wishlist's flags in memory, then writes it to the store and only then
 * announces, so a listener that reacts to the signal finds the change already stored.
 */
#include "pages/wishlist/WishlistCheckout.h"

#include "content/DocumentProvider.h"
#include "core/SharedListEvents.h"
#include "pages/chrome/Page.h"
#include "repository/Repository.h"

namespace {

void storeAndAnnounce(const std::shared_ptr<WishlistModel>& wishlist)
{
    Page::repository().documentDatabaseRepository.putWishlistUpload({ wishlist });
    SharedListEvents::instance().announceWishlistChange();
}

} // namespace

namespace WishlistCheckout {

void close(const std::shared_ptr<WishlistModel>& wishlist)
{
    wishlist->closed = true;
    storeAndAnnounce(wishlist);
}

// The pointer is taken by value because the coroutine still uses the wishlist after the upload has
// suspended it.
QCoro::Task<> send(std::shared_ptr<WishlistModel> wishlist)
{
    const Repository& container = Page::repository();
    const DocumentProvider provider(
        container.httpClient, container.documentRepository, container.documentDatabaseRepository);
    if (co_await provider.uploadWishlist()) {
        wishlist->synced = true;
        storeAndAnnounce(wishlist);
    }
    // The archive is built only after the upload step, whatever that returned, and is sent only
    // when zipping reports true.
    if (co_await provider.zipWishlistImages())
        co_await provider.uploadWishlistImageZip();
}

} // namespace WishlistCheckout
