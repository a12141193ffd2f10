/*
 * Supplies the plus, minus and typing callbacks for one row, each passing the change to a
 * WishlistQuantityService made for that call. Plus and typing call the service directly, while
 * minus runs as a detached coroutine because it may have to wait for the removal question.
 */
#include "ui/wishlist/StoredRowActions.h"

#include "core/DetachedTask.h"

namespace {

// The service lives in the task's frame for as long as the question is open.
QCoro::Task<> decrementOrClear(const Repository& repository,
    WishlistQuantityService::RemovalQuestion confirmRemoval, std::shared_ptr<WishlistItemModel> row,
    std::shared_ptr<WishlistModel> wishlist)
{
    // The question, row and wishlist are by-value parameters, so the coroutine frame keeps them
    // alive too. The repository is only a reference and must outlive the task.
    const WishlistQuantityService service(repository);
    co_await service.decrementOrClearWishlistItem(
        std::move(confirmRemoval), std::move(row), std::move(wishlist));
}

} // namespace

StoredRowActions::StoredRowActions(const Repository& repository, std::shared_ptr<WishlistModel> wishlist,
    WishlistQuantityService::RemovalQuestion confirmRemoval)
    : m_repository(repository)
    , m_wishlist(std::move(wishlist))
    , m_confirmRemoval(std::move(confirmRemoval))
{ }

WishlistQuantityStepper::Actions StoredRowActions::forRow(const std::shared_ptr<WishlistItemModel>& row) const
{
    // The callbacks capture this pointer and copies of the members instead of `this`, so they stay
    // valid after the StoredRowActions object is destroyed.
    const Repository* repository = &m_repository;
    const std::shared_ptr<WishlistModel> wishlist = m_wishlist;
    const WishlistQuantityService::RemovalQuestion confirmRemoval = m_confirmRemoval;
    return {
        .minus =
            [repository, confirmRemoval, row, wishlist] {
                runDetached(decrementOrClear(*repository, confirmRemoval, row, wishlist),
                    "Decreasing a listed item's quantity");
            },
        .plus =
            [repository, row, wishlist] {
                WishlistQuantityService(*repository)
                    .incrementWishlistItem(row, *wishlist, { .persistUpload = true });
            },
        .quantityTyped =
            [repository, row, wishlist](const QString& text) {
                // The typed text goes through the service's parse() first, so the callback has no
                // number rules of its own.
                WishlistQuantityService(*repository)
                    .changeWishlistItemQuantity(row, WishlistQuantityService::parse(text), *wishlist,
                        { .removeItemCacheOnZero = true });
            },
    };
}
