#pragma once

#include "entity/ItemPdfModel.h"
#include "pdf/catalogue/CatalogueFind.h"

#include <QString>
#include <vector>

// The finds of a prepared catalogue, kept beside its parsed copy: the store holds the record of
// the catalogue prepared last only, and a search over every prepared catalogue must not read their
// PDFs' words again. Each find keeps its page, code and name (the boxes stay in the parsed copy).
namespace CatalogueFindsFile {

// N + "_finds.dat" in `brandDirectory`.
QString pathOf(const QString& brandDirectory, const QString& catalogueName);

// Replaces the file as a whole (an older one stays when writing fails); raises LocalFileError.
void write(const QString& path, const std::vector<CatalogueFind>& finds);

// The finds in the order written; raises LocalFileError when the file cannot be read or is not
// a finds file of this client.
std::vector<ItemPdfModel> read(const QString& path);

} // namespace CatalogueFindsFile
