#pragma once

#include "core/ShownError.h"

// Raised for any change of a wishlist the portal has confirmed: what was sent stays as it was sent.
class WishlistReadOnlyError : public ShownError
{
public:
    WishlistReadOnlyError()
        : ShownError("This wishlist has been sent and can no longer be changed")
    { }
};
