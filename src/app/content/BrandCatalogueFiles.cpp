/*
 * Derives a catalogue's paths from its document and the brand folder: the title is hashed into a
 * base name that both paths share.
 */
#include "content/BrandCatalogueFiles.h"

#include "core/Md5.h"
#include "pdf/catalogue/BrandCatalogueParser.h"
#include "pdf/catalogue/DocumentExtension.h"

#include <stdexcept>

BrandCatalogueFiles BrandCatalogueFiles::of(const DocumentModel& document, const QString& brandDirectory)
{
    // Checked before any path is built, because the extension enters both paths unhashed, unlike
    // the title.
    if (!isPlainDocumentExtension(document.documentExtension))
        throw std::invalid_argument("The catalogue's file extension is not plain letters and digits");
    const QString name = generateMd5(document.documentTitle);
    return {
        .name = name,
        .downloadPath
        = BrandCatalogueParser::catalogueFilePath(brandDirectory, name, document.documentExtension),
        .parsedCopyCheckPath
        = BrandCatalogueParser::parsedCopyFilePath(brandDirectory, name, document.documentExtension),
    };
}
