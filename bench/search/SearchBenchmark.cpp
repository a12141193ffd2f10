// The search over everything (Ctrl+K) on what a large client holds: 100,000 stored items and 50
// prepared catalogues of 300 pages with 20,000 printed codes each (--items N for the items; the
// quick mode has 2,000 items and 5 catalogues). The page reads the store and the finds files as it
// does in the client, then a code is typed a key at a time. Prints "name: value unit" lines:
// - "keystroke stall ms": the longest time the UI thread could not answer while the keys were
//   typed and their answers streamed in (target 16 ms);
// - "complete ms": the slowest time from a key to its complete answer shown (target 100 ms), and
//   "complete ratio" against the bare scan: a loop testing the lowered code and name of every find
//   and every item for the same text, on prepared texts, with nothing shown;
// - "complete "<text>" ms" for each text typed, with the rows of its answer.

#include "BenchmarkOptions.h"
#include "SampleCatalogue.h"
#include "StallWatch.h"
#include "content/WishlistBook.h"
#include "core/AppContext.h"
#include "core/Md5.h"
#include "pages/brand/SearchEverywherePage.h"
#include "pages/brand/SearchResultModel.h"
#include "pdf/catalogue/BrandCatalogueParser.h"
#include "pdf/catalogue/CatalogueFindsFile.h"
#include "repository/Repository.h"
#include "store/ObjectStore.h"
#include "ui/shell/App.h"
#include "ui/shell/AppRouter.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace {

constexpr int pagesPerCatalogue = 300;
const QStringList typedTexts { QStringLiteral("1"), QStringLiteral("10"), QStringLiteral("100"),
    QStringLiteral("1004"), QStringLiteral("10042") };

void print(const char* name, double value, const char* unit)
{
    std::printf("%s: %.2f %s\n", name, value, unit);
}

double millisecondsSince(const QElapsedTimer& timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

struct Held
{
    std::vector<std::shared_ptr<ItemModel>> items;
    // Per catalogue, its finds.
    std::vector<std::vector<CatalogueFind>> catalogues;
};

// The items of the reference portal's generated catalogue; each catalogue prints a stretch of them
// (the codes without their brand prefix, as the catalogues print them), overlapping its neighbours'.
Held heldData(int itemCount, int catalogueCount, int codesPerCatalogue)
{
    Held held;
    held.items.reserve(std::size_t(itemCount));
    for (int id = 1; id <= itemCount; ++id) {
        const portal::SampleItem item = portal::SampleCatalogue::item(id);
        held.items.push_back(std::make_shared<ItemModel>(
            ItemModel { 0, QString::fromStdString(item.code), QString::fromStdString(item.name),
                QString::fromStdString(item.groupCode), QString::fromStdString(item.groupName) }));
    }
    for (int catalogue = 0; catalogue < catalogueCount; ++catalogue) {
        std::vector<CatalogueFind> finds;
        finds.reserve(std::size_t(codesPerCatalogue));
        for (int code = 0; code < codesPerCatalogue; ++code) {
            const ItemModel& item
                = *held.items[std::size_t((catalogue * codesPerCatalogue / 2 + code) % itemCount)];
            QString printed = item.itemCode;
            while (!printed.isEmpty() && printed.front().isLetter())
                printed.remove(0, 1);
            finds.push_back(CatalogueFind { code % pagesPerCatalogue, QRectF(), printed, item.itemName });
        }
        held.catalogues.push_back(std::move(finds));
    }
    return held;
}

// What the search must do at least: test every find's and item's lowered code and name.
double bareScan(const Held& held, const QString& text)
{
    std::vector<std::pair<QString, QString>> lowered;
    for (const auto& item : held.items)
        lowered.emplace_back(item->itemCode.toLower(), item->itemName.toLower());
    for (const auto& finds : held.catalogues) {
        for (const CatalogueFind& find : finds)
            lowered.emplace_back(find.itemCode.toLower(), find.itemName.toLower());
    }
    const QString wanted = text.toLower();
    QElapsedTimer timer;
    timer.start();
    std::size_t matches = 0;
    for (const auto& [code, name] : lowered)
        matches += (code.contains(wanted) || name.contains(wanted)) ? 1 : 0;
    const double elapsed = millisecondsSince(timer);
    if (matches == std::size_t(-1))
        std::printf("unreachable\n");
    return elapsed;
}

void writeHeld(const Held& held, Repository& repository, const QString& brandFolder)
{
    repository.itemDatabaseRepository.putItems(held.items);
    std::vector<std::shared_ptr<DocumentModel>> documents;
    for (std::size_t index = 0; index < held.catalogues.size(); ++index) {
        auto document = std::make_shared<DocumentModel>();
        document->documentTitle = QStringLiteral("Catalogue %1").arg(index + 1);
        document->documentName = document->documentTitle + QStringLiteral(".pdf");
        document->documentExtension = QStringLiteral("pdf");
        document->kind = QStringLiteral("brand");
        const QString name = generateMd5(document->documentTitle);
        CatalogueFindsFile::write(CatalogueFindsFile::pathOf(brandFolder, name), held.catalogues[index]);
        // The pictures are not measured: an empty parsed copy only marks the catalogue prepared.
        QFile parsed(BrandCatalogueParser::parsedCopyFilePath(brandFolder, name, QStringLiteral("pdf")));
        if (!parsed.open(QIODevice::WriteOnly))
            throw std::runtime_error("The parsed copy cannot be written");
        documents.push_back(std::move(document));
    }
    repository.documentDatabaseRepository.putDocuments(documents);
}

} // namespace

int main(int argc, char* argv[])
{
    useOffscreenPlatform();
    QApplication application(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("veltra.*.debug=false"));
    const BenchmarkOptions options = BenchmarkOptions::parse(argc, argv);
    const int itemCount = options.itemsOr(100'000, 2'000);
    const int catalogueCount = options.quick ? 5 : 50;
    const int codesPerCatalogue = options.quick ? 1'000 : 20'000;
    try {
        QTemporaryDir folder;
        AppContext& context = appContext();
        context.directoryPath = folder.path();
        Repository repository(context.settings, context.prefs, context.directoryPath);
        repository.storeScope.store = ObjectStore::open(context.pathOf(QStringLiteral("store")));
        const QString brandFolder = context.pathOf(QStringLiteral("brand"));
        QDir().mkpath(brandFolder);
        const Held held = heldData(itemCount, catalogueCount, codesPerCatalogue);
        writeHeld(held, repository, brandFolder);
        std::printf("held: %d items, %d catalogues of %d pages with %d codes each\n", itemCount,
            catalogueCount, pagesPerCatalogue, codesPerCatalogue);

        WishlistBook book(repository);
        AppRouter router;
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(new App(
            router, [] { return QLocale(QLocale::English); }, &window));
        window.resize(1000, 700);
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            throw std::runtime_error("The window was not shown");
        // A window of its own: the router's slide would hide the page's time.
        auto* page = new SearchEverywherePage(repository, book, nullptr);
        page->resize(1000, 700);
        page->show();
        if (!runEventLoopUntil([page] { return page->model()->corpus() != nullptr; }, 120'000))
            throw std::runtime_error("The search did not read what the client holds");

        double slowestComplete = 0;
        StallWatch stalls;
        for (const QString& text : typedTexts) {
            QElapsedTimer sinceKey;
            sinceKey.start();
            QTest::keyClick(page->field(), text.back().toLatin1());
            if (!runEventLoopUntil([page] { return page->isSettled(); }))
                throw std::runtime_error("The search did not answer");
            // Shown: the rows inserted are laid out and drawn.
            QCoreApplication::processEvents();
            slowestComplete = std::max(slowestComplete, millisecondsSince(sinceKey));
            std::printf("complete \"%s\" ms: %.2f ms (%d rows)\n", qPrintable(text),
                millisecondsSince(sinceKey), page->model()->rowCount());
        }
        const double stall = stalls.longestStallMs();
        double bare = 0;
        for (const QString& text : typedTexts)
            bare = std::max(bare, bareScan(held, text));
        print("keystroke stall ms", stall, "ms");
        print("complete ms", slowestComplete, "ms");
        print("bare scan ms", bare, "ms");
        std::printf("complete ratio: %.2f\n", slowestComplete / std::max(bare, 0.001));
        delete page;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "bench_search failed: %s\n", error.what());
        return 1;
    }
    return 0;
}
