#pragma once

#include "entity/ItemModel.h"
#include "pdf/catalogue/ParsedCatalogue.h"

#include <QCoroTask>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

// Prepares a brand's catalogue for picking items on its pages: reads the catalogue copy N + ".pdf"
// from the brand folder, finds on its pages the printed codes of the catalogue items, and writes
// the parsed copy N + "_parsed.pdf", with every find marked by a translucent yellow box.
//
// Extraction and location run on worker threads (the pages split between them), the writing on
// one more alongside; the calling (UI) thread only awaits.
class BrandCatalogueParser
{
public:
    // Hears (pages done, pages total) on the calling thread while the pages' text is extracted.
    using Progress = std::function<void(int pagesDone, int pagesTotal)>;

    explicit BrandCatalogueParser(QString brandDirectory);

    // Locates the codes of `items` (each item code without the brand prefix, as a whole word) in
    // the catalogue N = `catalogueName`. Raises PdfDocumentError when the catalogue copy cannot
    // be read or is no PDF document (no parsed copy is written then), or when the parsed copy
    // cannot be written (an older one stays as it was).
    QCoro::Task<ParsedCatalogue> extractText(QString brandPrefix, QString catalogueName,
        std::vector<std::shared_ptr<ItemModel>> items, Progress onProgress = {}) const;

    // The ".pdf" forms the parse reads and writes.
    QString cataloguePath(const QString& catalogueName) const;
    QString parsedCopyPath(const QString& catalogueName) const;

    // A catalogue's files with any extension: the copy N + "." + extension and the parsed copy
    // N + "_parsed." + extension in `brandDirectory`.
    static QString catalogueFilePath(
        const QString& brandDirectory, const QString& catalogueName, const QString& extension);
    static QString parsedCopyFilePath(
        const QString& brandDirectory, const QString& catalogueName, const QString& extension);

private:
    QString m_brandDirectory;
};
