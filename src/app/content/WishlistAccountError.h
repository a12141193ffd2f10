#pragma once

#include "core/ShownError.h"

// Raised for any change of a wishlist of an account other than the signed-in one (or while nobody
// is signed in): on a shared computer one account never writes another's wishlists.
class WishlistAccountError : public ShownError
{
public:
    WishlistAccountError()
        : ShownError("This wishlist belongs to another account")
    { }
};
