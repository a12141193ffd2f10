#include "ui/wishlist/StoredRowActions.h"

#include "core/DetachedTask.h"

namespace {

QCoro::Task<> decrementOrClear(WishlistBook& book, WishlistQuantityService::RemovalQuestion confirmRemoval,
    StoredRowActions::FailureReport reportFailure, std::shared_ptr<WishlistItemModel> row,
    std::shared_ptr<WishlistModel> wishlist)
{
    try {
        co_await book.decrementOrClear(std::move(confirmRemoval), std::move(row), std::move(wishlist));
    } catch (...) {
        reportFailure(std::current_exception());
    }
}

void changeReporting(
    const StoredRowActions::FailureReport& reportFailure, const std::function<void()>& change)
{
    try {
        change();
    } catch (...) {
        reportFailure(std::current_exception());
    }
}

} // namespace

StoredRowActions::StoredRowActions(WishlistBook& book, std::shared_ptr<WishlistModel> wishlist,
    WishlistQuantityService::RemovalQuestion confirmRemoval, FailureReport reportFailure,
    RemovalUndo offerUndo)
    : m_book(book)
    , m_wishlist(std::move(wishlist))
    , m_confirmRemoval(std::move(confirmRemoval))
    , m_reportFailure(std::move(reportFailure))
    , m_offerUndo(std::move(offerUndo))
{ }

WishlistQuantityStepper::Actions StoredRowActions::forRow(const std::shared_ptr<WishlistItemModel>& row) const
{
    WishlistBook* book = &m_book;
    const std::shared_ptr<WishlistModel> wishlist = m_wishlist;
    const WishlistQuantityService::RemovalQuestion confirmRemoval = m_confirmRemoval;
    const FailureReport reportFailure = m_reportFailure;
    const RemovalUndo offerUndo = m_offerUndo;
    return {
        .minus =
            [book, confirmRemoval, reportFailure, row, wishlist] {
                runDetached(decrementOrClear(*book, confirmRemoval, reportFailure, row, wishlist),
                    "Decreasing a listed item's quantity");
            },
        .plus =
            [book, reportFailure, row, wishlist] {
                changeReporting(reportFailure, [&] {
                    book->changeRows(wishlist, row, [&](const WishlistQuantityService& rules) {
                        rules.incrementWishlistItem(row, *wishlist, { .persistUpload = true });
                    });
                });
            },
        .quantityTyped =
            [book, reportFailure, offerUndo, row, wishlist](const QString& text) {
                WishlistBook::Restore restore;
                changeReporting(reportFailure, [&] {
                    restore = book->changeRows(wishlist, row, [&](const WishlistQuantityService& rules) {
                        rules.changeWishlistItemQuantity(row, WishlistQuantityService::parse(text), *wishlist,
                            { .removeItemCacheOnZero = true });
                    });
                });
                if (restore && offerUndo)
                    offerUndo(std::move(restore));
            },
    };
}
