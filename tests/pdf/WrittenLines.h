#pragma once

#include "pdf/engine/PdfTextLine.h"

#include <QStringList>
#include <vector>

// Text lines written out for a test: "<page index>|<words separated by '/'>". Word w of line l
// gets the bounds (100 w, 50 l, 40, 10), so a find or an area tells which word it came from.
std::vector<PdfTextLine> writtenLines(const QStringList& written);
