#include "repository/misc/CatalogueCodeIndex.h"

CatalogueCodeIndex::CatalogueCodeIndex(const std::vector<PdfTextLine>& lines)
{
    for (const PdfTextLine& line : lines) {
        for (const PdfTextWord& word : line.words)
            m_places[word.text].push_back(WordPlace { line.pageIndex, word.bounds });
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
        const auto places = m_places.constFind(searchCodes[itemIndex]);
        if (places == m_places.cend())
            continue;
        for (const WordPlace& place : *places)
            finds.push_back(CatalogueCodeFind { std::size_t(itemIndex), place.pageIndex, place.bounds });
    }
    return finds;
}
