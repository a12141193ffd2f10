#pragma once

#include <QRectF>
#include <QString>

// A catalogue item found on a page of a brand's catalogue.
struct CatalogueFind
{
    // Zero-based page index.
    int pageIndex = 0;
    // The word's bounds in page display coordinates; the parsed copy marks them.
    QRectF bounds;
    // The code as matched on the page: the item code without the brand prefix.
    QString itemCode;
    QString itemName;

    bool operator==(const CatalogueFind&) const = default;
};
