/*
 * Finds a brand's item codes in its catalogue PDF and writes a copy with the finds highlighted.
 * extractText copies what it needs from the items on the calling thread, then awaits parse on a
 * worker. There the text lines are read, the codes located, and each find goes both into the
 * result and into the highlights for the written copy. Page progress travels back to the calling
 * thread as queued calls.
 */
#include "repository/misc/BrandCatalogueParser.h"

#include "platform/PdfDocument.h"
#include "platform/PdfHighlightWriter.h"
#include "platform/WorkerTask.h"
#include "repository/misc/CatalogueCodeIndex.h"

#include <QObject>

namespace {

// What the worker needs, copied from the caller's items so that the worker shares nothing the UI
// thread may change meanwhile.
struct ParseJob
{
    QString brandPrefix;
    QString name;
    QString cataloguePath;
    QString parsedCopyPath;
    // Runs parallel to itemNames: the same index means the same item.
    QStringList itemCodes;
    QStringList itemNames;
};

ParsedCatalogue parse(const ParseJob& job, const BrandCatalogueParser::Progress& onPageDone)
{
    // Read once: the same bytes serve the text search and the highlighted copy.
    const QByteArray catalogue = PdfDocument::readFile(job.cataloguePath);
    const std::vector<PdfTextLine> lines
        = PdfDocument::open(catalogue, job.cataloguePath)->textLines(onPageDone);

    QStringList searchCodes;
    searchCodes.reserve(job.itemCodes.size());
    // One search code per item in the same order, so a find's itemIndex fits both searchCodes and
    // job.itemNames.
    for (const QString& itemCode : job.itemCodes)
        searchCodes.append(CatalogueCodeIndex::searchCode(itemCode, job.brandPrefix));

    ParsedCatalogue parsed { job.name, job.parsedCopyPath, {} };
    PdfPageHighlights highlights;
    for (const CatalogueCodeFind& find : CatalogueCodeIndex(lines).locate(searchCodes)) {
        // The first find on a page creates its entry; pages without finds get none.
        highlights[find.pageIndex].push_back(find.bounds);
        parsed.finds.push_back(CatalogueFind { find.pageIndex, find.bounds,
            searchCodes[qsizetype(find.itemIndex)], job.itemNames[qsizetype(find.itemIndex)] });
    }
    // Runs even without finds, giving a copy with no marks. If writing throws, the finds are not
    // returned either.
    PdfHighlightWriter::write(catalogue, job.cataloguePath, highlights, job.parsedCopyPath);
    return parsed;
}

} // namespace

BrandCatalogueParser::BrandCatalogueParser(QString brandDirectory)
    : m_brandDirectory(std::move(brandDirectory))
{ }

QCoro::Task<ParsedCatalogue> BrandCatalogueParser::extractText(QString brandPrefix, QString catalogueName,
    std::vector<std::shared_ptr<ItemModel>> items, Progress onProgress) const
{
    ParseJob job { brandPrefix, catalogueName, cataloguePath(catalogueName), parsedCopyPath(catalogueName),
        {}, {} };
    job.itemCodes.reserve(qsizetype(items.size()));
    job.itemNames.reserve(qsizetype(items.size()));
    for (const auto& item : items) {
        job.itemCodes.append(item->itemCode);
        job.itemNames.append(item->itemName);
    }

    // Progress crosses to this thread as queued calls on an object of this frame; the frame
    // outlives the worker, and calls still queued when it ends are dropped with the object.
    QObject progressReceiver;
    // Stays empty when the caller wants no progress.
    Progress reportPage;
    if (onProgress) {
        reportPage = [&progressReceiver, onProgress](int done, int total) {
            QMetaObject::invokeMethod(
                &progressReceiver, [onProgress, done, total] { onProgress(done, total); },
                Qt::QueuedConnection);
        };
    }
    // The worker's callable owns the job, so the worker does not depend on the items.
    auto parsing = [job = std::move(job), reportPage] { return parse(job, reportPage); };
    // Awaiting here, instead of passing the task on, keeps this frame and progressReceiver alive
    // until the worker has finished.
    co_return co_await runOnWorker(std::move(parsing));
}

QString BrandCatalogueParser::cataloguePath(const QString& catalogueName) const
{
    return m_brandDirectory + u'/' + catalogueName + QStringLiteral(".pdf");
}

QString BrandCatalogueParser::parsedCopyPath(const QString& catalogueName) const
{
    // Lies beside the source: "spring" gives "spring.pdf" and "spring_parsed.pdf" in the brand
    // directory.
    return m_brandDirectory + u'/' + catalogueName + QStringLiteral("_parsed.pdf");
}
