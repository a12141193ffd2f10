/*
 * Turns the finds into a catalogue record, leaving out their bounds and keeping page, code and
 * name.
 */
#include "pdf/catalogue/ParsedCatalogue.h"

#include <memory>

PdfBrandModel ParsedCatalogue::toPdfBrandModel() const
{
    PdfBrandModel brand;
    brand.name = name;
    brand.path = path;
    for (const CatalogueFind& find : finds)
        brand.items.add(
            std::make_shared<ItemPdfModel>(ItemPdfModel { 0, find.pageIndex, find.itemCode, find.itemName }));
    return brand;
}
