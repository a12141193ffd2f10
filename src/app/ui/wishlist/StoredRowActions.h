#pragma once

#include "content/WishlistQuantityService.h"
#include "ui/wishlist/WishlistQuantityStepper.h"

#include <memory>

class Repository;

// What plus, minus and typing do on the rows of an items list that puts items into one wishlist
// and stores each row as it changes: plus steps up and stores the row; minus steps down and
// stores it, and at 1 asks first, then sets 0 and removes the stored row; a typed quantity is
// set, and at 0 the row's cached copy is removed. The actions hold what they need themselves, so
// a minus question may still be open when the list that started it has gone.
class StoredRowActions
{
public:
    StoredRowActions(const Repository& repository, std::shared_ptr<WishlistModel> wishlist,
        WishlistQuantityService::RemovalQuestion confirmRemoval);

    WishlistQuantityStepper::Actions forRow(const std::shared_ptr<WishlistItemModel>& row) const;

private:
    const Repository& m_repository;
    std::shared_ptr<WishlistModel> m_wishlist;
    WishlistQuantityService::RemovalQuestion m_confirmRemoval;
};
