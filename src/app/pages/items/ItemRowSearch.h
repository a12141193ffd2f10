#pragma once

#include "entity/WishlistItemModel.h"

#include <QString>
#include <memory>
#include <optional>
#include <vector>

// The text search of the item list over a fixed set of rows. A row matches when its item code or
// its item name, both in small letters, contains, starts with, ends with or equals the search
// text in small letters (see ItemSearchModes); an absent code or name matches nothing.
//
// The texts are lowered once, when the search is made. Typing usually extends the text: when
// every row that matches the new text must also have matched the previous one in the same mode
// (a longer text containing, starting or ending with the previous one), only the previous matches
// are tested again.
class ItemRowSearch
{
public:
    explicit ItemRowSearch(const std::vector<std::shared_ptr<WishlistItemModel>>& rows);

    // The positions of the matching rows, ascending; every position for the empty text.
    std::vector<int> matching(const QString& searchText, int mode);

private:
    struct LoweredRow
    {
        std::optional<QString> code;
        std::optional<QString> name;
    };
    struct Search
    {
        QString loweredText;
        int mode;
        std::vector<int> positions;
    };

    // Whether every match of `loweredText` is among the matches of the previous search.
    bool narrowsPrevious(const QString& loweredText, int mode) const;
    std::vector<int> allPositions() const;

    std::vector<LoweredRow> m_rows;
    std::optional<Search> m_previous;
};
