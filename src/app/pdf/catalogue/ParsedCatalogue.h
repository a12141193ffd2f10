#pragma once

#include "entity/PdfBrandModel.h"
#include "pdf/catalogue/CatalogueFind.h"

#include <QString>
#include <vector>

// A brand catalogue after its item codes were located and its parsed copy was written.
struct ParsedCatalogue
{
    // The name of the catalogue's files (the MD5 text of its title).
    QString name;
    // The parsed copy.
    QString path;
    // Every find, in catalogue order first and document order second.
    std::vector<CatalogueFind> finds;

    // The record of the catalogue: no uuid, and one ItemPdfModel per find, in order.
    PdfBrandModel toPdfBrandModel() const;
};
