#pragma once

#include <QFuture>
#include <QPromise>
#include <QString>
#include <QStringView>
#include <atomic>
#include <memory>
#include <optional>
#include <vector>

class CatalogueRows;

// The text search of the item list over a fixed set of rows. A row matches when its item code or
// its item name, both in small letters, contains, starts with, ends with or equals the search
// text in small letters (see ItemSearchModes); an empty code or name matches no text.
//
// The texts are lowered once, on worker threads that start with the search, a stretch of rows
// each, so that the rows show meanwhile. A search never waits for them: it answers the matches
// among the stretches lowered so far and tells that it is incomplete; lowered() finishes when
// every stretch is, and the same search then answers in full. The worker only reads the rows'
// items, which never change. Each stretch's lowered texts lie back to back in one block of
// memory, so a search reads through it in order rather than visiting two small strings per row.
// Typing usually extends the text: when every row that matches the new text must also have
// matched the previous complete search in the same mode (a longer text containing, starting or
// ending with the previous one), only the previous matches are tested again.
class ItemRowSearch
{
public:
    explicit ItemRowSearch(std::shared_ptr<const CatalogueRows> rows);

    // The positions of the matching rows, ascending; every position for the empty text. Only
    // among the rows lowered so far while the search is incomplete.
    std::vector<int> matching(const QString& searchText, int mode);
    // Whether the last answer of matching() covered every row.
    bool lastAnswerComplete() const { return m_lastComplete; }
    // Finishes once every row is lowered.
    QFuture<void> lowered() const { return m_allLowered; }

private:
    // The code and name of a stretch of rows in small letters, back to back: the stretch's row r
    // has its code end at ends[2r] and its name at ends[2r + 1]; each starts where the text before
    // it ends.
    struct LoweredTexts
    {
        int first = 0;
        QString text;
        std::vector<qint32> ends;

        int count() const { return int(ends.size() / 2); }
        qsizetype fieldStart(std::size_t index) const { return index == 0 ? 0 : ends[index - 1]; }
        QStringView field(std::size_t index) const
        {
            return QStringView(text).sliced(fieldStart(index), ends[index] - fieldStart(index));
        }
        QStringView code(int row) const { return field(2 * std::size_t(row)); }
        QStringView name(int row) const { return field(2 * std::size_t(row) + 1); }
        // Adds the positions among `candidates` of this stretch (ascending) whose code or name
        // contains `needle`.
        void containing(
            const std::vector<int>& candidates, QStringView needle, std::vector<int>& found) const;
        // Adds the positions of the stretch's rows from `first` to `last` whose code or name
        // contains `needle`.
        void searchRun(int first, int last, QStringView needle, std::vector<int>& found) const;
        // Adds the positions of the stretch's rows among `candidates` (every row when null)
        // that match in `mode`.
        void matchEach(
            const std::vector<int>* candidates, QStringView needle, int mode, std::vector<int>& found) const;
    };
    struct Search
    {
        QString loweredText;
        int mode;
        std::vector<int> positions;
    };

    // The stretches, each written once by its worker and then only read. A stretch may be read
    // once its flag is set; the future finishes after every flag is.
    struct Lowering
    {
        explicit Lowering(std::size_t count)
            : stretches(count)
            , done(new std::atomic<bool>[count] {})
        { }
        std::vector<LoweredTexts> stretches;
        std::unique_ptr<std::atomic<bool>[]> done;
        std::atomic<std::size_t> remaining { 0 };
        QPromise<void> allDone;
    };

    static LoweredTexts lower(const CatalogueRows& rows, int first, int count);
    // The stretches lowered so far.
    std::vector<const LoweredTexts*> readyStretches() const;
    // Whether every match of `loweredText` is among the matches of the previous search.
    bool narrowsPrevious(const QString& loweredText, int mode) const;
    std::vector<int> allPositions() const;

    int m_size;
    std::shared_ptr<Lowering> m_lowering;
    QFuture<void> m_allLowered;
    std::optional<Search> m_previous;
    bool m_lastComplete = true;
};
