#pragma once

#include <QFuture>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

class CatalogueRows;

// The text search of the item list over a fixed set of rows. A row matches when its item code or
// its item name, both in small letters, contains, starts with, ends with or equals the search
// text in small letters (see ItemSearchModes); an empty code or name matches no text.
//
// The texts are lowered once, on a worker thread that starts with the search, so that the rows
// show meanwhile (a search asked for earlier waits for it); the worker only reads the rows' items,
// which never change. Typing usually extends the text: when
// every row that matches the new text must also have matched the previous one in the same mode
// (a longer text containing, starting or ending with the previous one), only the previous
// matches are tested again.
class ItemRowSearch
{
public:
    explicit ItemRowSearch(std::shared_ptr<const CatalogueRows> rows);

    // The positions of the matching rows, ascending; every position for the empty text.
    std::vector<int> matching(const QString& searchText, int mode);

private:
    struct LoweredRow
    {
        QString code;
        QString name;
    };
    struct Search
    {
        QString loweredText;
        int mode;
        std::vector<int> positions;
    };

    const std::vector<LoweredRow>& loweredRows();
    // Whether every match of `loweredText` is among the matches of the previous search.
    bool narrowsPrevious(const QString& loweredText, int mode) const;
    std::vector<int> allPositions() const;

    int m_size;
    QFuture<std::vector<LoweredRow>> m_lowering;
    std::vector<LoweredRow> m_rows;
    std::optional<Search> m_previous;
};
