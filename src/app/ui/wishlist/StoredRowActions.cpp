/*
 * Turns the plus, minus and typing gestures on a list row into quantity changes in one wishlist.
 * All three end in setReporting, which runs the change on the WishlistBook, sends an exception to
 * the failure callback and hands a returned restore function to the undo callback. Minus is a
 * coroutine, because it may have to wait for the user's answer first.
 */
#include "ui/wishlist/StoredRowActions.h"

#include "core/DetachedTask.h"

namespace {

qint64 itemQuantity(const WishlistModel& wishlist, const std::shared_ptr<WishlistItemModel>& row)
{
    return WishlistQuantityService::quantityFromItem(*WishlistBook::rowOfItem(wishlist, row), false);
}

void setReporting(const StoredRowActions::FailureReport& reportFailure,
    const StoredRowActions::RemovalUndo& offerUndo, const std::function<WishlistBook::Restore()>& change)
{
    WishlistBook::Restore restore;
    try {
        restore = change();
    } catch (...) {
        reportFailure(std::current_exception());
        return;
    }
    if (restore && offerUndo)
        offerUndo(std::move(restore));
}

// The callbacks and shared pointers come by value so that the coroutine frame owns them while the
// question is open. The book is a reference and must outlive that wait.
QCoro::Task<> decrementOrClear(WishlistBook& book, WishlistQuantityService::RemovalQuestion confirmRemoval,
    StoredRowActions::FailureReport reportFailure, StoredRowActions::RemovalUndo offerUndo,
    std::shared_ptr<WishlistItemModel> row, std::shared_ptr<WishlistModel> wishlist)
{
    const qint64 quantity = itemQuantity(*wishlist, row);
    if (quantity <= 1) {
        // A question that throws leaves this false, so it is reported and then treated like a
        // refusal: the quantity stays as it was.
        bool remove = false;
        try {
            remove = co_await confirmRemoval();
        } catch (...) {
            reportFailure(std::current_exception());
        }
        if (!remove)
            co_return;
    }
    setReporting(reportFailure, offerUndo, [&] {
        return book.setItemQuantity(wishlist, row, WishlistQuantityService::decrementValue(quantity));
    });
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
    // The actions capture these copies instead of this, so they do not depend on the
    // StoredRowActions object still existing; the book, held by pointer, must still exist.
    WishlistBook* book = &m_book;
    const std::shared_ptr<WishlistModel> wishlist = m_wishlist;
    const WishlistQuantityService::RemovalQuestion confirmRemoval = m_confirmRemoval;
    const FailureReport reportFailure = m_reportFailure;
    const RemovalUndo offerUndo = m_offerUndo;
    return {
        .minus =
            [book, confirmRemoval, reportFailure, offerUndo, row, wishlist] {
                runDetached(decrementOrClear(*book, confirmRemoval, reportFailure, offerUndo, row, wishlist),
                    "Decreasing a listed item's quantity");
            },
        .plus =
            [book, reportFailure, offerUndo, row, wishlist] {
                // The quantity is read at the press, inside the change, so a failure to read it is
                // reported too.
                setReporting(reportFailure, offerUndo, [&] {
                    return book->setItemQuantity(
                        wishlist, row, WishlistQuantityService::incrementValue(itemQuantity(*wishlist, row)));
                });
            },
        .quantityTyped =
            [book, reportFailure, offerUndo, row, wishlist](const QString& text) {
                setReporting(reportFailure, offerUndo, [&] {
                    return book->setItemQuantity(wishlist, row, WishlistQuantityService::parse(text));
                });
            },
    };
}
