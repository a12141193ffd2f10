#pragma once

#include "entity/ItemPdfModel.h"
#include "entity/ToMany.h"

#include <QString>

// A brand catalogue after the item codes on its pages were located.
struct PdfBrandModel
{
    qint64 id = 0;
    // Unique. Prepared catalogues leave it "", so storing one replaces any other stored brand.
    QString uuid;
    // The MD5 text that names the catalogue's files.
    QString name;
    // Path of the parsed catalogue file.
    QString path;
    ToMany<ItemPdfModel> items;
};
