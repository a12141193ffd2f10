/*
 * Derives a catalogue's file name and paths from its title and extension. With hash H and
 * extension "pdf" they are H.pdf and H_parsed.pdf in the brand directory.
 */
#include "page/wishlist/pdf/BrandCatalogueFiles.h"

#include "repository/misc/DocumentExtension.h"
#include "util/misc/Md5.h"

#include <stdexcept>

BrandCatalogueFiles BrandCatalogueFiles::of(const DocumentModel& document, const QString& brandDirectory)
{
    // Checked before any path is built, because a separator in the extension would change the
    // directory.
    if (!isPlainDocumentExtension(document.documentExtension))
        throw std::invalid_argument("The catalogue's file extension is not plain letters and digits");
    const QString name = generateMd5(document.documentTitle);
    const QString stem = brandDirectory + QLatin1Char('/') + name;
    return {
        .name = name,
        .downloadPath = stem + QLatin1Char('.') + document.documentExtension,
        .parsedCopyCheckPath = stem + QStringLiteral("_parsed.") + document.documentExtension,
    };
}
