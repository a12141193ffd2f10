#pragma once

#include <QString>

// One occurrence of an item code found on a page of a brand's PDF catalogue.
struct ItemPdfModel
{
    qint64 id = 0;
    // Zero-based index of the catalogue page.
    qint64 pageNumber = 0;
    // The code as printed on the page.
    QString itemCode;
    QString itemName;
};
