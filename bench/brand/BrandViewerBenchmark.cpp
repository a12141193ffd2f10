// The PDF brand viewer on the generated catalogue of the PDF benchmarks (300 pages, 20,000
// catalogue items), prepared once, in a 1400 x 900 window on the offscreen platform. Prints:
// - "viewer open ms": from making the viewer page until its first page is drawn sharp and its hit
//   areas are ready, best of three; "viewer open ratio": that over the bare engine reading the
//   words of every page of the same file on one thread (best of three, measured in the same run);
// - "thumbnails ms": from asking the page's thumbnails to open the file until all 300 arrived,
//   best of three; "thumbnails ratio": that over the bare engine opening the file and drawing
//   every page 104 pixels wide on one thread (best of three);
// - "longest UI stall ms": the longest gap between ticks of the UI thread's event loop while the
//   viewer opened, the thumbnails were made and a tap on a code opened the items panel.

#include "BenchmarkCatalogue.h"
#include "BenchmarkOptions.h"
#include "StallWatch.h"
#include "content/WishlistBook.h"
#include "core/AppContext.h"
#include "core/ServiceLocator.h"
#include "pages/brand/CatalogueThumbnails.h"
#include "pages/brand/WishlistPdfBrandViewerPage.h"
#include "pages/items/WishlistPdfItemPage.h"
#include "pdf/catalogue/BrandCatalogueParser.h"
#include "pdf/engine/PdfDocument.h"
#include "pdf/viewer/PdfThumbnailSize.h"
#include "repository/Repository.h"
#include "ui/pdfviewer/PdfPageView.h"
#include "ui/pdfviewer/PdfViewer.h"
#include "ui/shell/AppLocalization.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>
#include <QUuid>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <limits>
#include <optional>
#include <stdexcept>

namespace {

int rounds = 3;
const QString catalogueName = QStringLiteral("benchmark");
const QSize windowSize(1400, 900);
constexpr int waitLimitMs = 40'000;

void print(const char* name, double value, const char* unit)
{
    std::printf("%s: %.2f %s\n", name, value, unit);
    std::fflush(stdout);
}

void printRatio(const char* name, double ours, double reference)
{
    std::printf("%s ratio: %.2f\n", name, ours / reference);
    std::fflush(stdout);
}

// Runs the event loop until `done` holds; throws when it does not within the limit.
void waitUntil(const std::function<bool()>& done, const char* what)
{
    if (!runEventLoopUntil(done, waitLimitMs))
        throw std::runtime_error(std::string("timed out waiting for ") + what);
}

QCoro::Task<> prepare(ParsedCatalogue& parsed, bool& done)
{
    const BrandCatalogueParser parser(appContext().pathOf(QStringLiteral("brand")));
    parsed
        = co_await parser.extractText(BenchmarkCatalogue::prefix, catalogueName, BenchmarkCatalogue::items());
    done = true;
}

std::shared_ptr<PdfBrandModel> prepareCatalogue()
{
    const QString brandFolder = appContext().pathOf(QStringLiteral("brand"));
    BenchmarkCatalogue::write(brandFolder + QLatin1Char('/') + catalogueName + QStringLiteral(".pdf"));
    ParsedCatalogue parsed;
    bool done = false;
    auto preparing = prepare(parsed, done);
    waitUntil([&] { return done; }, "the preparation");
    return std::make_shared<PdfBrandModel>(parsed.toPdfBrandModel());
}

double bareExtractionMs(const QString& path)
{
    QElapsedTimer timer;
    timer.start();
    const std::unique_ptr<PdfDocument> document = PdfDocument::openFile(path);
    std::size_t words = 0;
    for (int pageIndex = 0; pageIndex < document->pageCount(); ++pageIndex) {
        for (const PdfTextLine& line : document->pageTextLines(pageIndex))
            words += line.words.size();
    }
    if (words == 0)
        throw std::runtime_error("the catalogue has no words");
    return double(timer.nsecsElapsed()) / 1e6;
}

double bareThumbnailsMs(const QString& path)
{
    QElapsedTimer timer;
    timer.start();
    const std::unique_ptr<PdfDocument> document = PdfDocument::openFile(path);
    QList<double> widths;
    QList<double> heights;
    for (int pageIndex = 0; pageIndex < document->pageCount(); ++pageIndex) {
        widths.append(document->pageSize(pageIndex).width());
        heights.append(document->pageSize(pageIndex).height());
    }
    for (int pageIndex = 0; pageIndex < document->pageCount(); ++pageIndex) {
        const int height = PdfThumbnailSize::thumbnailHeight(widths, heights, pageIndex + 1);
        if (document->renderPage(pageIndex, QSize(PdfThumbnailSize::width, height)).isNull())
            throw std::runtime_error("a page could not be drawn");
    }
    return double(timer.nsecsElapsed()) / 1e6;
}

// Opens the viewer page in `window`; answers the time until its first page is sharp and its hit
// areas are ready, then opens the items panel of page 1 as a tap on its first code does.
double viewerOpenMs(QWidget& window, const std::shared_ptr<PdfBrandModel>& brand)
{
    auto wishlist = std::make_shared<WishlistModel>();
    wishlist->uuid = QUuid::createUuid().toString(QUuid::WithoutBraces);
    QElapsedTimer timer;
    timer.start();
    static WishlistBook book(ServiceLocator::instance().get<Repository>());
    auto* page = new WishlistPdfBrandViewerPage(book, brand, wishlist);
    window.layout()->addWidget(page);
    bool firstPageSharp = false;
    QObject::connect(page->viewer()->findChild<PdfPageView*>(QStringLiteral("pdfPages")),
        &PdfPageView::pageRendered, page,
        [&](int pageIndex) { firstPageSharp = firstPageSharp || pageIndex == 0; });
    waitUntil([&] { return firstPageSharp && page->hitAreasReady(); }, "the viewer to open");
    const double openMs = double(timer.nsecsElapsed()) / 1e6;
    if (page->hitAreas().empty())
        throw std::runtime_error("no hit areas were indexed");

    const PdfItemHitArea& first = page->hitAreas().begin()->second.front();
    Q_EMIT page->viewer()->tapped(page->hitAreas().begin()->first, first.rect.center());
    if (!page->itemsPanel())
        throw std::runtime_error("the tap opened no panel");
    waitUntil([&] { return page->itemsPanel()->isVisible(); }, "the panel to show");
    QEventLoop settle;
    QTimer::singleShot(100, &settle, &QEventLoop::quit);
    settle.exec();
    delete page;
    return openMs;
}

double thumbnailsMs(const QString& path)
{
    QElapsedTimer timer;
    timer.start();
    CatalogueThumbnails thumbnails(std::make_unique<PdfPageRenderer>());
    int arrived = 0;
    QObject::connect(&thumbnails, &CatalogueThumbnails::thumbnailArrived, [&] { ++arrived; });
    // The pane asks for every page's thumbnail as it draws its buttons; here all of them at once.
    QObject::connect(&thumbnails, &CatalogueThumbnails::opened, [&] {
        for (int pageNumber = 1; pageNumber <= thumbnails.pageCount(); ++pageNumber)
            thumbnails.thumbnail(pageNumber);
    });
    thumbnails.open(path);
    waitUntil([&] { return thumbnails.isReady() && arrived == thumbnails.pageCount(); }, "the thumbnails");
    if (arrived != BenchmarkCatalogue::pages)
        throw std::runtime_error("not every page got a thumbnail");
    return double(timer.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char** argv)
{
    useOffscreenPlatform();
    QApplication application(argc, argv);
    const BenchmarkOptions options = BenchmarkOptions::parse(argc, argv);
    rounds = options.rounds(3);

    AppLocalization().install(QLocale(QLocale::English, QLocale::UnitedStates));
    QTemporaryDir root;
    appContext().directoryPath = root.filePath(QStringLiteral("app"));
    QDir().mkpath(appContext().pathOf(QStringLiteral("brand")));
    ServiceLocator::instance().registerSingleton(
        std::make_shared<Repository>(appContext().settings, appContext().prefs, appContext().directoryPath));

    try {
        const std::shared_ptr<PdfBrandModel> brand = prepareCatalogue();
        QWidget window;
        window.resize(windowSize);
        new QVBoxLayout(&window);
        window.show();

        double bestOpen = std::numeric_limits<double>::max();
        double bestExtraction = bestOpen;
        double bestThumbnails = bestOpen;
        double bestRenders = bestOpen;
        double longestStall = 0;
        for (int round = 0; round < rounds; ++round) {
            bestExtraction = std::min(bestExtraction, bareExtractionMs(brand->path));
            bestRenders = std::min(bestRenders, bareThumbnailsMs(brand->path));
            StallWatch watch;
            bestOpen = std::min(bestOpen, viewerOpenMs(window, brand));
            bestThumbnails = std::min(bestThumbnails, thumbnailsMs(brand->path));
            longestStall = std::max(longestStall, watch.longestStallMs());
        }
        print("viewer open ms", bestOpen, "ms");
        printRatio("viewer open", bestOpen, bestExtraction);
        print("thumbnails ms", bestThumbnails, "ms");
        printRatio("thumbnails", bestThumbnails, bestRenders);
        print("longest UI stall ms", longestStall, "ms");
    } catch (const std::exception& error) {
        std::fprintf(stderr, "bench_brand_viewer failed: %s\n", error.what());
        return 1;
    }
    return 0;
}
