#pragma once

#include <QRectF>
#include <QString>

// One word of a PDF page's text with its bounds in page display coordinates: points, origin at
// the top-left corner of the visible page, page rotation applied (the coordinates of a tap on the
// shown page).
struct PdfTextWord
{
    QString text;
    QRectF bounds;
    // Whether the page has a space between this word and the next one of its line.
    bool spaceAfter = false;

    bool operator==(const PdfTextWord&) const = default;
};
