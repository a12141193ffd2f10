#pragma once

#include <QRectF>
#include <cstddef>

// One place where a catalogue item's search code is printed as a whole word.
struct CatalogueCodeFind
{
    // Position of the item in the catalogue list that was searched.
    std::size_t itemIndex = 0;
    // Zero-based page index.
    int pageIndex = 0;
    // The word's bounds in page display coordinates.
    QRectF bounds;

    bool operator==(const CatalogueCodeFind&) const = default;
};
