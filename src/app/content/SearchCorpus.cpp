/*
 * Builds the in-memory tables a search runs over. Items and catalogue codes refer to shared terms
 * by index, so terms are only ever appended here and an index once given stays valid.
 */
#include "content/SearchCorpus.h"

#include <algorithm>

SearchCorpus::TermIndex SearchCorpus::termOf(const QString& code, const QString& name)
{
    const auto key = std::make_pair(code, name);
    const auto known = m_termIndex.constFind(key);
    if (known != m_termIndex.constEnd())
        return *known;
    const auto index = TermIndex(terms.size());
    // The line break keeps a match from running from the code into the name: "AB1" and "Lamp" give
    // "ab1\nlamp", in which "1l" is not found.
    terms.push_back(Term { code, name, code.toLower() + u'\n' + name.toLower() });
    m_termIndex.insert(key, index);
    return index;
}

void SearchCorpus::addItem(const QString& code, const QString& name)
{
    items.push_back(termOf(code, name));
}

void SearchCorpus::addCatalogue(Catalogue catalogue, const std::vector<ItemPdfModel>& finds)
{
    QHash<TermIndex, std::size_t> codeIndex;
    for (const ItemPdfModel& find : finds) {
        const TermIndex term = termOf(find.itemCode, find.itemName);
        auto known = codeIndex.constFind(term);
        if (known == codeIndex.constEnd()) {
            known = codeIndex.insert(term, catalogue.codes.size());
            catalogue.codes.push_back(PrintedCode { term, {} });
        }
        std::vector<int>& pages = catalogue.codes[*known].pages;
        // Finds count pages from 0, the corpus from 1. Finds on pages 4, 1 and 4 give the list 2,
        // 5.
        const int page = int(find.pageNumber) + 1;
        const auto at = std::lower_bound(pages.begin(), pages.end(), page);
        if (at == pages.end() || *at != page)
            pages.insert(at, page);
    }
    catalogues.push_back(std::move(catalogue));
}
