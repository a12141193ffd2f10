#pragma once

#include <QFuture>
#include <QString>
#include <QStringView>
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
// which never change. The lowered texts lie back to back in one block of memory, so a search
// reads through it in order rather than visiting two small strings per row. Typing usually
// extends the text: when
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
    // Every row's code and name in small letters, back to back: row p's code ends at
    // ends[2p] and its name at ends[2p + 1]; each starts where the text before it ends.
    struct LoweredTexts
    {
        QString text;
        std::vector<qsizetype> ends;

        qsizetype fieldStart(std::size_t index) const { return index == 0 ? 0 : ends[index - 1]; }
        QStringView field(std::size_t index) const
        {
            return QStringView(text).sliced(fieldStart(index), ends[index] - fieldStart(index));
        }
        QStringView code(int position) const { return field(2 * std::size_t(position)); }
        QStringView name(int position) const { return field(2 * std::size_t(position) + 1); }
        // The positions among `candidates` (ascending) whose code or name contains `needle`.
        std::vector<int> containing(const std::vector<int>& candidates, QStringView needle) const;
        // Adds the rows from `first` to `last` whose code or name contains `needle`.
        void searchRun(int first, int last, QStringView needle, std::vector<int>& found) const;
    };
    struct Search
    {
        QString loweredText;
        int mode;
        std::vector<int> positions;
    };

    static LoweredTexts lower(const CatalogueRows& rows);
    const LoweredTexts& loweredTexts();
    // Whether every match of `loweredText` is among the matches of the previous search.
    bool narrowsPrevious(const QString& loweredText, int mode) const;
    std::vector<int> allPositions() const;

    int m_size;
    QFuture<LoweredTexts> m_lowering;
    LoweredTexts m_lowered;
    std::optional<Search> m_previous;
};
