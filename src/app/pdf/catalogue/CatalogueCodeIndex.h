#pragma once

#include "pdf/catalogue/CatalogueCodeFind.h"
#include "pdf/engine/PdfTextLine.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <vector>

// The search codes of a catalogue, indexed once by their exact text, so that each word of the
// catalogue's text is looked up once instead of every code being searched for in every line.
//
// The finds are those of the plain rule (for each item in catalogue order, each line containing
// its code, each word of that line equal to the code): a code is found only where a word's text
// equals it exactly (case-sensitive, no trimming), once per such word, ordered by catalogue
// position first and position in the document second; items with equal codes each find every
// place.
class CatalogueCodeIndex
{
public:
    // Indexes `searchCodes`, given in catalogue order.
    explicit CatalogueCodeIndex(const QStringList& searchCodes);

    // The code looked for on the pages: the item code with every occurrence of the brand prefix
    // removed, the prefix taken as literal text (an empty prefix removes nothing).
    static QString searchCode(const QString& itemCode, const QString& brandPrefix);

    // Appends to `finds` the finds of one word: one per item with the word's text as its code, in
    // catalogue order. Safe to call from several threads at once, each with its own `finds`.
    void scanWord(int pageIndex, const QString& text, const QRectF& bounds,
        std::vector<CatalogueCodeFind>& finds) const;

    // The finds in `lines`, in catalogue order then document order.
    std::vector<CatalogueCodeFind> locate(const std::vector<PdfTextLine>& lines) const;

    // Puts finds made in document order into catalogue order, keeping the document order of each
    // item's finds.
    static void sortInCatalogueOrder(std::vector<CatalogueCodeFind>& finds);

private:
    // Catalogue position of the first item with each code; the items sharing a code are chained
    // by m_nextItemWithCode, in catalogue order.
    QHash<QString, qsizetype> m_firstItemWithCode;
    std::vector<qsizetype> m_nextItemWithCode;
};
