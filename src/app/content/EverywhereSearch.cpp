/*
 * Searches a corpus in two stages. The text is first compared once with each term, giving a flag
 * per term index; the items and the printed codes of each catalogue then just look up their flag,
 * so a term used in many places is not searched again. Results go out through the callback on the
 * calling thread, items before pages, and a set cancel flag ends the run between steps.
 */
#include "content/EverywhereSearch.h"

#include <map>

namespace {

std::vector<char> matchingTerms(
    const SearchCorpus& corpus, const QString& wanted, const std::atomic<bool>& cancelled)
{
    std::vector<char> matches(corpus.terms.size(), 0);
    for (std::size_t index = 0; index < corpus.terms.size(); ++index) {
        // Looks at the flag at terms 0, 4096, 8192 and so on, which keeps the check cheap. The
        // empty vector tells run() that the scan was abandoned.
        if (index % 4096 == 0 && cancelled.load(std::memory_order_relaxed))
            return {};
        matches[index] = corpus.terms[index].haystack.contains(wanted) ? 1 : 0;
    }
    return matches;
}

void deliverItems(
    const SearchCorpus& corpus, const std::vector<char>& matches, const EverywhereSearch::Deliver& deliver)
{
    SearchBatch batch;
    for (const SearchCorpus::TermIndex term : corpus.items) {
        if (!matches[term])
            continue;
        batch.items.push_back(term);
        // The exchange hands over the full part and leaves an empty one to fill: 600 matching
        // items go out as 256, 256 and 88.
        if (batch.items.size() == EverywhereSearch::batchRows)
            deliver(std::exchange(batch, {}));
    }
    if (!batch.items.empty())
        deliver(std::move(batch));
}

void deliverPages(int catalogueIndex, const SearchCorpus::Catalogue& catalogue,
    const std::vector<char>& matches, const EverywhereSearch::Deliver& deliver)
{
    // Turns codes with their pages into pages with their codes. The map keeps pages in ascending
    // order, and codes are appended in catalogue order.
    std::map<int, std::vector<SearchCorpus::TermIndex>> pages;
    for (const SearchCorpus::PrintedCode& code : catalogue.codes) {
        if (!matches[code.term])
            continue;
        for (const int page : code.pages)
            pages[page].push_back(code.term);
    }
    SearchBatch batch;
    batch.catalogue = catalogueIndex;
    for (auto& [page, terms] : pages) {
        batch.pages.push_back(SearchBatch::PageHit { page, std::move(terms) });
        if (batch.pages.size() == EverywhereSearch::batchRows) {
            deliver(std::exchange(batch, {}));
            // The exchange has reset the index to -1, which would mark the next part as one of
            // items.
            batch.catalogue = catalogueIndex;
        }
    }
    if (!batch.pages.empty())
        deliver(std::move(batch));
}

} // namespace

void EverywhereSearch::run(const SearchCorpus& corpus, const QString& text,
    const std::atomic<bool>& cancelled, const Deliver& deliver)
{
    const QString wanted = text.trimmed().toLower();
    // A line break would match across the code and the name of a term.
    if (wanted.isEmpty() || wanted.contains(u'\n'))
        return;
    const std::vector<char> matches = matchingTerms(corpus, wanted, cancelled);
    // An empty result means cancelled only if there were terms to scan; a corpus without terms
    // gives an empty vector too.
    if (matches.empty() && !corpus.terms.empty())
        return;
    deliverItems(corpus, matches, deliver);
    for (std::size_t index = 0; index < corpus.catalogues.size(); ++index) {
        if (cancelled.load(std::memory_order_relaxed))
            return;
        if (corpus.catalogues[index].prepared)
            deliverPages(int(index), corpus.catalogues[index], matches, deliver);
    }
}
