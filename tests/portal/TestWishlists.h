#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

// Wishlists in the upload form of the client (member order and kinds as it writes them).
class TestWishlists
{
public:
    static nlohmann::ordered_json wishlist(const std::string& uuid, int rows = 1);
    static nlohmann::ordered_json row(int index);
    // A ZIP archive made with libzip: each entry a name and its bytes (a name ending in "/" is a folder).
    static std::string zipArchive(const std::vector<std::pair<std::string, std::string>>& entries);
    // The archive with every entry claiming to unpack to `declaredSize` bytes, in its local header and
    // in the central directory, whatever its data really unpacks to (as a crafted archive does).
    static std::string withDeclaredSizes(std::string archive, std::uint32_t declaredSize);
};
