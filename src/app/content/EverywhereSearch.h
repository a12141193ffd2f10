#pragma once

#include "content/SearchCorpus.h"

#include <QString>
#include <atomic>
#include <functional>
#include <vector>

// One part of the answer to a search, in the order the answer is shown: the matching items first,
// then each prepared catalogue's matching pages, a long list in several parts.
struct SearchBatch
{
    struct PageHit
    {
        int page = 0;
        // The matching codes printed on the page, in the catalogue's order.
        std::vector<SearchCorpus::TermIndex> terms;
    };

    std::vector<SearchCorpus::TermIndex> items;
    // The catalogue of `pages`, an index into the corpus's catalogues; -1 for a part of items.
    int catalogue = -1;
    std::vector<PageHit> pages;
};

// Looks for a typed text (surrounding space ignored, letter case too) in the codes and names of
// the corpus: the items whose code or name contains it, and every page of a prepared catalogue on
// which such a code is printed. An empty text matches nothing. Runs on any thread.
class EverywhereSearch
{
public:
    static constexpr std::size_t batchRows = 256;

    using Deliver = std::function<void(SearchBatch)>;

    // Delivers the answer in parts of at most `batchRows` rows; stops early once `cancelled` is set.
    static void run(const SearchCorpus& corpus, const QString& text, const std::atomic<bool>& cancelled,
        const Deliver& deliver);
};
