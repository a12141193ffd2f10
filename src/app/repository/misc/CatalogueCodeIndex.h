#pragma once

#include "platform/PdfTextLine.h"
#include "repository/misc/CatalogueCodeFind.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <vector>

// The words of a catalogue's text, indexed once by their exact text, so that every catalogue
// code is looked up instead of searched for in every line.
//
// The finds are those of the plain rule (for each item in catalogue order, each line containing
// its code, each word of that line equal to the code): a code is found only where a word's text
// equals it exactly (case-sensitive, no trimming), once per such word, ordered by catalogue
// position first and position in the document second; items with equal codes each find every
// place.
class CatalogueCodeIndex
{
public:
    // Indexes the words of `lines`, which must outlive the index (it refers to their texts).
    explicit CatalogueCodeIndex(const std::vector<PdfTextLine>& lines);

    // The code looked for on the pages: the item code with every occurrence of the brand prefix
    // removed, the prefix taken as literal text (an empty prefix removes nothing).
    static QString searchCode(const QString& itemCode, const QString& brandPrefix);

    // The finds of `searchCodes`, given in catalogue order.
    std::vector<CatalogueCodeFind> locate(const QStringList& searchCodes) const;

private:
    // One word, chained to the next word with the same text.
    struct WordPlace
    {
        const PdfTextLine* line = nullptr;
        const PdfTextWord* word = nullptr;
        qsizetype next = -1;
    };
    struct Chain
    {
        qsizetype first = -1;
        qsizetype last = -1;
    };

    // Every word in document order; a word's text leads to the first and last of its chain.
    std::vector<WordPlace> m_places;
    QHash<QStringView, Chain> m_chains;
};
