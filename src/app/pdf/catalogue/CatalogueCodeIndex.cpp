/*
 * Looks up words of a document in a hash of search codes and records a find for each item that has
 * the matching code. Equal codes share one hash entry, whose items form a chain of positions
 * ending in -1. Scanning appends finds in document order, so they need sorting afterwards to be in
 * catalogue order.
 */
#include "pdf/catalogue/CatalogueCodeIndex.h"

#include <algorithm>

CatalogueCodeIndex::CatalogueCodeIndex(const QStringList& searchCodes)
    : m_nextItemWithCode(std::size_t(searchCodes.size()), -1)
{
    m_firstItemWithCode.reserve(searchCodes.size());
    // Holds, at the position of a chain's first item, the item now at its end, so that a duplicate
    // is appended without walking the chain. The codes A, B, A, A link 0 to 2 and then 2 to 3,
    // while item 1 stays alone.
    std::vector<qsizetype> lastItemWithCode(std::size_t(searchCodes.size()), -1);
    for (qsizetype itemIndex = 0; itemIndex < searchCodes.size(); ++itemIndex) {
        const auto first = m_firstItemWithCode.constFind(searchCodes[itemIndex]);
        if (first == m_firstItemWithCode.cend()) {
            m_firstItemWithCode.insert(searchCodes[itemIndex], itemIndex);
            lastItemWithCode[std::size_t(itemIndex)] = itemIndex;
        } else {
            qsizetype& last = lastItemWithCode[std::size_t(*first)];
            m_nextItemWithCode[std::size_t(last)] = itemIndex;
            last = itemIndex;
        }
    }
}

QString CatalogueCodeIndex::searchCode(const QString& itemCode, const QString& brandPrefix)
{
    if (brandPrefix.isEmpty())
        return itemCode;
    // remove() edits in place, hence the copy.
    return QString(itemCode).remove(brandPrefix, Qt::CaseSensitive);
}

void CatalogueCodeIndex::scanWord(
    int pageIndex, const QString& text, const QRectF& bounds, std::vector<CatalogueCodeFind>& finds) const
{
    const auto firstItem = m_firstItemWithCode.constFind(text);
    if (firstItem == m_firstItemWithCode.cend())
        return;
    for (qsizetype item = *firstItem; item >= 0; item = m_nextItemWithCode[std::size_t(item)])
        finds.push_back(CatalogueCodeFind { std::size_t(item), pageIndex, bounds });
}

std::vector<CatalogueCodeFind> CatalogueCodeIndex::locate(const std::vector<PdfTextLine>& lines) const
{
    std::vector<CatalogueCodeFind> finds;
    for (const PdfTextLine& line : lines) {
        for (const PdfTextWord& word : line.words)
            scanWord(line.pageIndex, word.text, word.bounds, finds);
    }
    sortInCatalogueOrder(finds);
    return finds;
}

void CatalogueCodeIndex::sortInCatalogueOrder(std::vector<CatalogueCodeFind>& finds)
{
    // Finds of one item compare as equal, so only a stable sort keeps them in document order.
    std::stable_sort(finds.begin(), finds.end(),
        [](const CatalogueCodeFind& a, const CatalogueCodeFind& b) { return a.itemIndex < b.itemIndex; });
}
