// Prepares a generated brand catalogue (300 pages, 20,000 catalogue items) and prints:
// - the whole preparation (read, extract, locate, write the parsed copy) against the bare
//   extraction of the same file with Poppler's textList() on one thread, alternately, best of
//   five each, in wall-clock time and in process CPU time (the preparation reads the pages on one
//   thread per processor core, printed as "extraction threads", so its CPU time is that of all
//   of them);
// - the indexed code location against the plain rule (every item against every line: a
//   substring test, then word comparisons), on the same extracted lines. The plain search runs on
//   every 50th item and its time is scaled to all items; its finds must equal the indexed finds
//   of those items, and the preparation must find as many as the indexed location;
// - the longest gap between ticks of the UI thread's event loop while the preparations ran,
//   beside the longest gap of the idle loop over as long.

#include "BenchmarkCatalogue.h"
#include "BenchmarkOptions.h"
#include "StallWatch.h"
#include "pdf/catalogue/BrandCatalogueParser.h"
#include "pdf/catalogue/CatalogueCodeIndex.h"
#include "pdf/engine/PdfDocument.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <limits>
#include <optional>
#include <poppler-qt6.h>
#include <stdexcept>

namespace {

int kRounds = 5;
// The plain search runs on every kSampleStep-th item.
constexpr int kSampleStep = 50;
const QString kName = QStringLiteral("8f14e45fceea167a5a36dedd4bea2543");

double millisecondsSince(const QElapsedTimer& timer)
{
    return timer.nsecsElapsed() / 1e6;
}

// CPU time of the whole process (every thread), which other programs on the machine do not inflate.
double processCpuMilliseconds()
{
    timespec now {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// Wall-clock and CPU time of the best run of a piece of work.
struct BestTimes
{
    double wallMs = std::numeric_limits<double>::max();
    double cpuMs = std::numeric_limits<double>::max();

    template <typename Work> void measure(Work&& work)
    {
        QElapsedTimer wall;
        const double cpuStart = processCpuMilliseconds();
        wall.start();
        work();
        wallMs = std::min(wallMs, millisecondsSince(wall));
        cpuMs = std::min(cpuMs, processCpuMilliseconds() - cpuStart);
    }
};

// Poppler's own extraction of every page's words: the floor any preparation stands on.
std::size_t bareExtraction(const QString& path)
{
    const QByteArray bytes = PdfDocument::readFile(path);
    const std::unique_ptr<Poppler::Document> document = Poppler::Document::loadFromData(bytes);
    if (!document)
        throw std::runtime_error("Poppler cannot open the catalogue");
    std::size_t words = 0;
    for (int page = 0; page < document->numPages(); ++page)
        words += document->page(page)->textList().size();
    return words;
}

// The plain rule: for each item, each line containing its code, each word equal to it. The line
// texts are made once, with the extraction, and shared by all items.
std::vector<CatalogueCodeFind> plainSearch(const std::vector<PdfTextLine>& lines,
    const QStringList& lineTexts, const QStringList& searchCodes, const std::vector<std::size_t>& itemIndexes)
{
    std::vector<CatalogueCodeFind> finds;
    for (const std::size_t itemIndex : itemIndexes) {
        const QString& code = searchCodes[qsizetype(itemIndex)];
        for (std::size_t lineIndex = 0; lineIndex < lines.size(); ++lineIndex) {
            if (!lineTexts[qsizetype(lineIndex)].contains(code))
                continue;
            const PdfTextLine& line = lines[lineIndex];
            for (const PdfTextWord& word : line.words) {
                if (word.text == code)
                    finds.push_back(CatalogueCodeFind { itemIndex, line.pageIndex, word.bounds });
            }
        }
    }
    return finds;
}

QCoro::Task<> finish(QCoro::Task<ParsedCatalogue> task, std::optional<ParsedCatalogue>& result,
    std::exception_ptr& error, QEventLoop& loop)
{
    try {
        result = co_await std::move(task);
    } catch (...) {
        error = std::current_exception();
    }
    loop.quit();
}

// One preparation awaited on this thread's event loop, as a page awaits it; `longestStallMs`
// grows to the longest stall of the loop seen so far.
ParsedCatalogue prepare(const BrandCatalogueParser& parser,
    const std::vector<std::shared_ptr<ItemModel>>& items, double& longestStallMs)
{
    QEventLoop loop;
    StallWatch watch;
    std::optional<ParsedCatalogue> result;
    std::exception_ptr error;
    auto finishing
        = finish(parser.extractText(BenchmarkCatalogue::prefix, kName, items), result, error, loop);
    if (!result && !error)
        loop.exec();
    longestStallMs = std::max(longestStallMs, watch.longestStallMs());
    if (error)
        std::rethrow_exception(error);
    return std::move(*result);
}

// The longest stall of an idle event loop over `milliseconds`: what the machine alone costs.
double idleStallMs(int milliseconds)
{
    QEventLoop loop;
    StallWatch watch;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
    return watch.longestStallMs();
}

void print(const char* name, double value, const char* unit = "")
{
    std::printf("%s: %.3f%s\n", name, value, unit);
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    const BenchmarkOptions options = BenchmarkOptions::parse(argc, argv);
    kRounds = options.rounds(5);

    QLoggingCategory::setFilterRules(QStringLiteral("veltra.*.debug=false"));
    try {
        QTemporaryDir folder;
        const BrandCatalogueParser parser(folder.path());
        const std::vector<std::shared_ptr<ItemModel>> items = BenchmarkCatalogue::items();

        QElapsedTimer timer;
        timer.start();
        BenchmarkCatalogue::write(parser.cataloguePath(kName));
        std::printf("catalogue: %d pages, %d items, generated in %.0f ms\n", BenchmarkCatalogue::pages,
            BenchmarkCatalogue::itemCount, millisecondsSince(timer));

        // Whole preparation against bare extraction, alternately, best of each.
        BestTimes bare;
        BestTimes preparation;
        std::size_t words = 0;
        std::size_t preparedFinds = 0;
        double longestStallMs = 0;
        for (int round = 0; round < kRounds; ++round) {
            bare.measure([&] { words = bareExtraction(parser.cataloguePath(kName)); });
            preparation.measure([&] { preparedFinds = prepare(parser, items, longestStallMs).finds.size(); });
        }
        std::printf("extraction threads: %d\n", QThread::idealThreadCount());
        std::printf("words: %zu\n", words);
        std::printf("finds: %zu\n", preparedFinds);
        print("bare extraction", bare.wallMs, " ms");
        print("extractText", preparation.wallMs, " ms");
        print("extract ratio", preparation.wallMs / bare.wallMs);
        print("bare extraction cpu", bare.cpuMs, " ms");
        print("extractText cpu", preparation.cpuMs, " ms");
        print("extract cpu ratio", preparation.cpuMs / bare.cpuMs);

        // Location alone, on the same extracted lines and search codes.
        const std::vector<PdfTextLine> lines
            = PdfDocument::openFile(parser.cataloguePath(kName))->textLines();
        QStringList searchCodes;
        for (const auto& item : items)
            searchCodes.append(CatalogueCodeIndex::searchCode(item->itemCode, BenchmarkCatalogue::prefix));
        BestTimes indexedLocation;
        std::vector<CatalogueCodeFind> indexed;
        for (int round = 0; round < kRounds; ++round)
            indexedLocation.measure([&] { indexed = CatalogueCodeIndex(searchCodes).locate(lines); });
        std::vector<std::size_t> sample;
        for (std::size_t i = 0; i < std::size_t(BenchmarkCatalogue::itemCount); i += kSampleStep)
            sample.push_back(i);
        BestTimes plainLocation;
        std::vector<CatalogueCodeFind> plain;
        QStringList lineTexts;
        for (const PdfTextLine& line : lines)
            lineTexts.append(line.text());
        plainLocation.measure([&] { plain = plainSearch(lines, lineTexts, searchCodes, sample); });
        const double scale = BenchmarkCatalogue::itemCount / double(sample.size());
        std::vector<CatalogueCodeFind> indexedOfSample;
        std::copy_if(indexed.begin(), indexed.end(), std::back_inserter(indexedOfSample),
            [](const CatalogueCodeFind& find) { return find.itemIndex % kSampleStep == 0; });

        std::printf("lines: %zu\n", lines.size());
        print("indexed locate", indexedLocation.wallMs, " ms");
        std::printf("literal sample items: %zu of %d (time scaled to all items)\n", sample.size(),
            BenchmarkCatalogue::itemCount);
        print("literal locate", plainLocation.wallMs * scale, " ms");
        print("locate ratio", indexedLocation.wallMs / (plainLocation.wallMs * scale));
        print("locate cpu ratio", indexedLocation.cpuMs / (plainLocation.cpuMs * scale));
        std::printf("sample finds: %zu\n", plain.size());
        std::printf("identical finds: %s\n",
            plain == indexedOfSample && indexed.size() == preparedFinds ? "yes" : "no");

        print("longest UI stall ms", longestStallMs);
        print("idle UI stall ms", idleStallMs(int(preparation.wallMs)));
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "bench_pdf failed: %s\n", error.what());
        return 1;
    }
}
