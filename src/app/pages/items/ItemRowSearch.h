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
// among the stretches lowered so far and tells that it is incomplete (it lowers the last stretch
// missing itself, as no worker may have started on it yet); lowered() finishes when
// every stretch is, and the same search then answers in full. The worker only reads the rows'
// items, which never change. Each stretch's lowered texts lie back to back in one block of
// memory, so a search reads through it in order rather than visiting two small strings per row;
// a name that rows share is lowered and tested once.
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
    // Texts in small letters, back to back: text `index` ends at ends[index] and starts where the
    // one before it ends.
    struct PackedTexts
    {
        QString text;
        std::vector<qint32> ends;

        std::size_t size() const { return ends.size(); }
        QStringView field(std::size_t index) const
        {
            const qsizetype start = index == 0 ? 0 : ends[index - 1];
            return QStringView(text).sliced(start, ends[index] - start);
        }
        // Adds `field` in small letters.
        void appendLowered(const QString& field);
        // Calls `found` with the index of every text that contains `needle`, in ascending order.
        template <typename Found> void eachContaining(QStringView needle, Found&& found) const;
    };
    // A stretch of rows in small letters: each row's code, and each name the stretch holds once
    // with the name of every row (catalogues repeat their names: a name shared by many rows is
    // kept and tested once).
    struct LoweredTexts
    {
        int first = 0;
        PackedTexts codes;
        PackedTexts names;
        // A stretch has fewer rows, and so fewer names, than 16 bits count.
        std::vector<quint16> nameOf;

        int count() const { return int(codes.size()); }
        // Adds the positions of the stretch's rows among `candidates` (every row when null)
        // whose code or name matches `needle` in `mode`.
        void search(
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
    // A stretch is lowered by whoever claims it first: a worker, or the search itself when that
    // stretch is the last one missing.
    struct Lowering
    {
        explicit Lowering(std::size_t count)
            : stretches(count)
            , claimed(new std::atomic<bool>[count] {})
            , done(new std::atomic<bool>[count] {})
        { }
        std::vector<LoweredTexts> stretches;
        std::unique_ptr<std::atomic<bool>[]> claimed;
        std::unique_ptr<std::atomic<bool>[]> done;
        std::atomic<std::size_t> remaining { 0 };
        QPromise<void> allDone;
    };

    static LoweredTexts lower(const CatalogueRows& rows, int first, int count);
    // Lowers one stretch on the calling thread and marks it done, unless another claimed it.
    static void lowerStretch(const CatalogueRows& rows, std::size_t stretch, Lowering& lowering);
    // Lowers the one stretch still missing, if only one is and no worker has started on it: at
    // most a stretch's time, and a small catalogue then answers in full at once.
    void lowerLastStretch();
    // The stretches lowered so far.
    std::vector<const LoweredTexts*> readyStretches() const;
    // Whether every match of `loweredText` is among the matches of the previous search.
    bool narrowsPrevious(const QString& loweredText, int mode) const;
    std::vector<int> allPositions() const;

    std::shared_ptr<const CatalogueRows> m_rows;
    int m_size;
    std::shared_ptr<Lowering> m_lowering;
    QFuture<void> m_allLowered;
    std::optional<Search> m_previous;
    bool m_lastComplete = true;
};
