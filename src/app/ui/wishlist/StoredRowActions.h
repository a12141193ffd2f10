#pragma once

#include "content/WishlistBook.h"
#include "ui/wishlist/WishlistQuantityStepper.h"

#include <exception>
#include <functional>
#include <memory>

// What plus, minus and typing do on the rows of an items list that puts items into one wishlist
// and stores each row as it changes: plus steps up and stores the row; minus steps down and
// stores it, and at 1 asks first, then sets 0 and removes the stored row; a typed quantity is
// set, and at 0 the row's cached copy is removed, and `offerUndo` is handed how to put back the
// stored row it removed. Every change goes through the book; a failure goes to `reportFailure`
// and never further. The actions hold what they need themselves, so a minus question may still
// be open when the list that started it has gone.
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
