#include "pdf/catalogue/BrandCatalogueParser.h"

#include "core/async/HandOffQueue.h"
#include "core/async/WorkerTask.h"
#include "pdf/catalogue/CatalogueCodeIndex.h"
#include "pdf/catalogue/CatalogueFindsFile.h"
#include "pdf/catalogue/PreparedCatalogueFinds.h"
#include "pdf/engine/PdfDocument.h"
#include "pdf/engine/PdfHighlightWriter.h"

#include <QObject>
#include <QThread>
#include <algorithm>
#include <future>
#include <mutex>
#include <optional>

namespace {

// What the worker needs, copied from the caller's items so that the worker shares nothing the UI
// thread may change meanwhile.
struct ParseJob
{
    QString brandPrefix;
    QString name;
    QString cataloguePath;
    QString parsedCopyPath;
    QString findsPath;
    QStringList itemCodes;
    QStringList itemNames;
};

// The boxes to highlight on one page.
struct PageBoxes
{
    int pageIndex = 0;
    std::vector<QRectF> boxes;
};

// Pages [first, end).
struct PageRange
{
    int first = 0;
    int end = 0;
};

// The pages split into at most `parts` contiguous ranges of nearly equal size; one empty range
// when there is no page.
std::vector<PageRange> pageRanges(int pageCount, int parts)
{
    parts = std::clamp(parts, 1, std::max(1, pageCount));
    std::vector<PageRange> ranges;
    for (int part = 0; part < parts; ++part)
        ranges.push_back(PageRange { pageCount * part / parts, pageCount * (part + 1) / parts });
    return ranges;
}

// Counts the pages done by every thread, and reports each new count in order.
class PageProgress
{
public:
    PageProgress(int pagesTotal, BrandCatalogueParser::Progress report)
        : m_pagesTotal(pagesTotal)
        , m_report(std::move(report))
    { }

    void pageDone()
    {
        const std::scoped_lock lock(m_mutex);
        ++m_pagesDone;
        if (m_report)
            m_report(m_pagesDone, m_pagesTotal);
    }

private:
    std::mutex m_mutex;
    const int m_pagesTotal;
    int m_pagesDone = 0;
    const BrandCatalogueParser::Progress m_report;
};

// What the threads of one parse share.
struct ParseState
{
    const ParseJob& job;
    const QByteArray& catalogue;
    const CatalogueCodeIndex& index;
    HandOffQueue<PageBoxes>& highlights;
    PageProgress& progress;
};

// The finds on `pages` in document order, each page's boxes handed on for highlighting as soon as
// the page is done. Stops early once the highlighting has been cancelled.
std::vector<CatalogueCodeFind> locateOnPages(const PdfDocument& document, PageRange pages, ParseState& state)
{
    std::vector<CatalogueCodeFind> finds;
    for (int pageIndex = pages.first; pageIndex < pages.end; ++pageIndex) {
        const std::size_t foundBefore = finds.size();
        document.forEachWord(pageIndex, [&](const QString& text, const QRectF& bounds) {
            state.index.scanWord(pageIndex, text, bounds, finds);
        });
        PageBoxes page { pageIndex, {} };
        for (std::size_t find = foundBefore; find < finds.size(); ++find)
            page.boxes.push_back(finds[find].bounds);
        if (!state.highlights.give(std::move(page)))
            break;
        state.progress.pageDone();
    }
    return finds;
}

// The finds on every page, in catalogue order then document order. Extraction takes longest, so
// the pages are split between threads, one per processor core: this thread takes the first range
// with `document`, each other thread opens its own copy (a document serves one thread at a time).
std::vector<CatalogueCodeFind> locateOnAllPages(const PdfDocument& document, ParseState& state)
{
    const std::vector<PageRange> ranges = pageRanges(document.pageCount(), QThread::idealThreadCount());
    std::vector<std::future<std::vector<CatalogueCodeFind>>> otherRanges;
    try {
        for (std::size_t range = 1; range < ranges.size(); ++range) {
            otherRanges.push_back(std::async(std::launch::async, [&state, pages = ranges[range]] {
                const std::unique_ptr<PdfDocument> copy
                    = PdfDocument::open(state.catalogue, state.job.cataloguePath);
                return locateOnPages(*copy, pages, state);
            }));
        }
        std::vector<CatalogueCodeFind> finds = locateOnPages(document, ranges.front(), state);
        for (auto& other : otherRanges) {
            const std::vector<CatalogueCodeFind> more = other.get();
            finds.insert(finds.end(), more.begin(), more.end());
        }
        CatalogueCodeIndex::sortInCatalogueOrder(finds);
        return finds;
    } catch (...) {
        // The other threads stop at their next page; `otherRanges` waits for them as it goes.
        state.highlights.cancel();
        throw;
    }
}

// Highlights the boxes of each page on a copy of the catalogue as they arrive, and writes the
// copy once every page has arrived.
void writeHighlightedCopy(const ParseJob& job, const QByteArray& catalogue, HandOffQueue<PageBoxes>& pages)
{
    try {
        PdfHighlightWriter copy(catalogue, job.cataloguePath);
        while (const std::optional<PageBoxes> page = pages.take()) {
            if (!page->boxes.empty())
                copy.highlightPage(page->pageIndex, page->boxes);
        }
        copy.write(job.parsedCopyPath);
    } catch (...) {
        pages.cancel();
        throw;
    }
}

ParsedCatalogue parse(const ParseJob& job, const BrandCatalogueParser::Progress& onPageDone)
{
    QStringList searchCodes;
    searchCodes.reserve(job.itemCodes.size());
    for (const QString& itemCode : job.itemCodes)
        searchCodes.append(CatalogueCodeIndex::searchCode(itemCode, job.brandPrefix));
    const CatalogueCodeIndex index(searchCodes);
    const QByteArray catalogue = PdfDocument::readFile(job.cataloguePath);
    const std::unique_ptr<PdfDocument> document = PdfDocument::open(catalogue, job.cataloguePath);

    // The copy is highlighted on a thread of its own, page by page while the pages are read, so
    // that little is left to do once the last page is read.
    HandOffQueue<PageBoxes> highlights;
    std::future<void> copyWritten
        = std::async(std::launch::async, [&] { writeHighlightedCopy(job, catalogue, highlights); });
    PageProgress progress(document->pageCount(), onPageDone);
    ParseState state { job, catalogue, index, highlights, progress };
    ParsedCatalogue parsed { job.name, job.parsedCopyPath, {} };
    try {
        const std::vector<CatalogueCodeFind> finds = locateOnAllPages(*document, state);
        highlights.close();
        parsed.finds.reserve(finds.size());
        for (const CatalogueCodeFind& find : finds)
            parsed.finds.push_back(CatalogueFind { find.pageIndex, find.bounds,
                searchCodes[qsizetype(find.itemIndex)], job.itemNames[qsizetype(find.itemIndex)] });
    } catch (...) {
        // No copy is written; `copyWritten` waits for its thread to stop as it goes.
        highlights.cancel();
        throw;
    }
    // The copy's error, when it failed, is the one to report: the pages stopped because of it.
    copyWritten.get();
    CatalogueFindsFile::write(job.findsPath, parsed.finds);
    PreparedCatalogueFinds::remember(parsed);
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
        CatalogueFindsFile::pathOf(m_brandDirectory, catalogueName), {}, {} };
    job.itemCodes.reserve(qsizetype(items.size()));
    job.itemNames.reserve(qsizetype(items.size()));
    for (const auto& item : items) {
        job.itemCodes.append(item->itemCode);
        job.itemNames.append(item->itemName);
    }

    // Progress crosses to this thread as queued calls on an object of this frame; the frame
    // outlives the worker, and calls still queued when it ends are dropped with the object.
    QObject progressReceiver;
    Progress reportPage;
    if (onProgress) {
        reportPage = [&progressReceiver, onProgress](int done, int total) {
            QMetaObject::invokeMethod(
                &progressReceiver, [onProgress, done, total] { onProgress(done, total); },
                Qt::QueuedConnection);
        };
    }
    auto parsing = [job = std::move(job), reportPage] { return parse(job, reportPage); };
    co_return co_await runOnWorker(std::move(parsing));
}

QString BrandCatalogueParser::cataloguePath(const QString& catalogueName) const
{
    return catalogueFilePath(m_brandDirectory, catalogueName, QStringLiteral("pdf"));
}

QString BrandCatalogueParser::parsedCopyPath(const QString& catalogueName) const
{
    return parsedCopyFilePath(m_brandDirectory, catalogueName, QStringLiteral("pdf"));
}

QString BrandCatalogueParser::catalogueFilePath(
    const QString& brandDirectory, const QString& catalogueName, const QString& extension)
{
    return brandDirectory + u'/' + catalogueName + u'.' + extension;
}

QString BrandCatalogueParser::parsedCopyFilePath(
    const QString& brandDirectory, const QString& catalogueName, const QString& extension)
{
    return brandDirectory + u'/' + catalogueName + QStringLiteral("_parsed.") + extension;
}
