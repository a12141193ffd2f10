#pragma once

#include "pdf/engine/PdfTextWord.h"

#include <QString>
#include <vector>

// One line of a PDF page's text, as the PDF engine segments it, in reading order.
struct PdfTextLine
{
    // Zero-based index of the page the line is on.
    int pageIndex = 0;
    std::vector<PdfTextWord> words;

    // The words joined with a space wherever the page has one between them.
    QString text() const;

    bool operator==(const PdfTextLine&) const = default;
};
