#pragma once

#include <array>

// A way of comparing the search text with an item's code and name. Only the value identifies a
// mode; the name is a translation key, shown in the mode sheet.
struct ItemSearchMode
{
    const char* nameKey;
    int value;
};

namespace ItemSearchModes {

inline constexpr int contains = 0;
inline constexpr int startsWith = 1;
inline constexpr int endsWith = 2;
inline constexpr int matched = 4;

// The four modes, in the order the mode sheet lists them. 3 is no mode: a search with a value that
// is none of these matches no row.
inline constexpr std::array<ItemSearchMode, 4> all { {
    { "wishlistItemFilterContains", contains },
    { "wishlistItemFilterStartsWith", startsWith },
    { "wishlistItemFilterEndsWith", endsWith },
    { "wishlistItemFilterMatched", matched },
} };

} // namespace ItemSearchModes
