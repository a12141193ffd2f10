#pragma once

#include "entity/DocumentModel.h"

#include <QString>

// Where a brand catalogue's files live: every name is the MD5 text of the document's title, so
// nothing the server sends chooses a folder. The download keeps the server's extension; the parse
// step always reads N + ".pdf" and writes N + "_parsed.pdf" (the same files for a PDF document).
struct BrandCatalogueFiles
{
    // N: the name of every file of the catalogue.
    QString name;
    // The catalogue copy the download writes: N + "." + extension.
    QString downloadPath;
    // The parsed copy as looked for before deciding to download: N + "_parsed." + extension.
    QString parsedCopyCheckPath;

    // Raises std::invalid_argument when the document's extension is not plain letters and digits,
    // which keeps a name from the server out of every path.
    static BrandCatalogueFiles of(const DocumentModel& document, const QString& brandDirectory);
};
