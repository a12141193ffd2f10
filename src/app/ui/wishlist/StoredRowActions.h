#pragma once

#include "content/WishlistBook.h"
#include "ui/wishlist/WishlistQuantityStepper.h"

#include <exception>
#include <functional>
#include <memory>

// What plus, minus and typing do on the rows of an items list that puts items into one wishlist
// and stores each change: every gesture sets the quantity of the wishlist's own row of the item
// (WishlistBook::setItemQuantity), so the list's row and the wishlist's stay in step and the store
// holds no row apart from its wishlist. Plus steps up; minus steps down, and at 1 asks first; a
// quantity of 0 takes the stored row out, and `offerUndo` is handed how to put it back. A failure
// goes to `reportFailure` and never further. The actions hold what they need themselves, so a
// minus question may still be open when the list that started it has gone.
class StoredRowActions
{
public:
    using FailureReport = std::function<void(std::exception_ptr failure)>;
    using RemovalUndo = std::function<void(WishlistBook::Restore restore)>;

    StoredRowActions(WishlistBook& book, std::shared_ptr<WishlistModel> wishlist,
        WishlistQuantityService::RemovalQuestion confirmRemoval, FailureReport reportFailure,
        RemovalUndo offerUndo);

    WishlistQuantityStepper::Actions forRow(const std::shared_ptr<WishlistItemModel>& row) const;

private:
    WishlistBook& m_book;
    std::shared_ptr<WishlistModel> m_wishlist;
    WishlistQuantityService::RemovalQuestion m_confirmRemoval;
    FailureReport m_reportFailure;
    RemovalUndo m_offerUndo;
};
