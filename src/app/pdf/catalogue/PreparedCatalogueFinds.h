#pragma once

#include "pdf/catalogue/CatalogueFind.h"
#include "pdf/catalogue/ParsedCatalogue.h"

#include <QString>
#include <memory>
#include <vector>

// The finds, with their word bounds, of the catalogue prepared last in this run, kept by the path
// of its parsed copy: the viewer that opens that copy next makes its hit areas from them instead
// of reading the whole document's words again. They stand for the file only while it is the one
// they were found for (same size and modification time). Safe to use from any thread.
class PreparedCatalogueFinds
{
public:
    static void remember(const ParsedCatalogue& parsed);
    // Null when the last prepared catalogue is another one or its parsed copy changed since.
    static std::shared_ptr<const std::vector<CatalogueFind>> of(const QString& parsedCopyPath);
};
