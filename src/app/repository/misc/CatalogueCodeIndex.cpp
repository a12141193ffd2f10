/*
 * Builds, in one pass over the lines, a hash from word text to a linked chain of places, and
 * answers lookups by walking those chains. A chain is a series of indices into one shared vector,
 * so a word repeated on many pages costs one hash entry and no list of its own.
 */
#include "repository/misc/CatalogueCodeIndex.h"

CatalogueCodeIndex::CatalogueCodeIndex(const std::vector<PdfTextLine>& lines)
{
    std::size_t words = 0;
    for (const PdfTextLine& line : lines)
        words += line.words.size();
    m_places.reserve(words);
    m_chains.reserve(qsizetype(words));
    for (const PdfTextLine& line : lines) {
        for (const PdfTextWord& word : line.words) {
            const auto here = qsizetype(m_places.size());
            m_places.push_back(WordPlace { &line, &word, -1 });
            Chain& chain = m_chains[QStringView(word.text)];
            // Appending at the tail keeps document order: for the words A, B, A the places 0 and 2
            // form A's chain (first 0, last 2), while B's has 1 as both ends.
            if (chain.last >= 0)
                m_places[std::size_t(chain.last)].next = here;
            else
                chain.first = here;
            chain.last = here;
        }
    }
}

QString CatalogueCodeIndex::searchCode(const QString& itemCode, const QString& brandPrefix)
{
    if (brandPrefix.isEmpty())
        return itemCode;
    return QString(itemCode).remove(brandPrefix, Qt::CaseSensitive);
}

std::vector<CatalogueCodeFind> CatalogueCodeIndex::locate(const QStringList& searchCodes) const
{
    std::vector<CatalogueCodeFind> finds;
    for (qsizetype itemIndex = 0; itemIndex < searchCodes.size(); ++itemIndex) {
        const auto chain = m_chains.constFind(QStringView(searchCodes[itemIndex]));
        if (chain == m_chains.cend())
            continue;
        for (qsizetype at = chain->first; at >= 0; at = m_places[std::size_t(at)].next) {
            const WordPlace& place = m_places[std::size_t(at)];
            finds.push_back(
                CatalogueCodeFind { std::size_t(itemIndex), place.line->pageIndex, place.word->bounds });
        }
    }
    return finds;
}
