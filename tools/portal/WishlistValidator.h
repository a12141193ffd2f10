#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace portal {

struct UploadedWishlist
{
    std::string uuid;
    nlohmann::ordered_json wishlist;
};

// Checks the "data" text of "upload/wishlist": a JSON array of wishlists with every member present
// and of its kind, rows and photos included. Anything else is refused as a whole with ApiError
// invalid_params, so that no half-understood wishlist is stored.
class WishlistValidator
{
public:
    static std::vector<UploadedWishlist> validate(const std::string& dataText);
    static bool isUuid(const std::string& text);
};

} // namespace portal
