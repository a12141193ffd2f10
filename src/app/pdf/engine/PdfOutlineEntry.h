#pragma once

#include <QString>
#include <vector>

// One bookmark of a PDF document's outline, with the bookmarks nested under it.
struct PdfOutlineEntry
{
    QString title;
    // Zero-based index of the page the bookmark leads to; -1 when it leads to no page of the
    // document (an external link, a broken destination).
    int pageIndex = -1;
    std::vector<PdfOutlineEntry> children;

    bool operator==(const PdfOutlineEntry&) const = default;
};
