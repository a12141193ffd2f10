// The item list over 100,000 stored catalogue items (--items N for another size), each figure beside what the
// same work needs at least, measured in the same run. Prints "name: value unit" lines:
// - "open ms": from showing the page until its rows are drawn, with the catalogue read from the
//   store (in a window of its own: the router's slide would hide the page's time); "open ratio"
//   against the bare ItemDatabaseRepository::getItems of the same items (best of four each, each
//   going first in turn); "open UI stall ms": the longest time the UI thread could not answer
//   during the openings;
// - "first keystroke ms": a key typed as soon as the rows show, whether or not the search texts
//   are lowered yet;
// - "keystroke ms": the slowest of four keystrokes typed into the search in "contains" mode, from
//   the key to the list drawn again (typing starts 300 ms after the rows show, as a user's would);
//   "keystroke ratio": the four keystrokes' total against a bare loop that tests every row's
//   lowered code and name for each prefix of the text;
// - "scroll stall ms": the longest time the UI thread's event loop could not answer while the list
//   scrolls from top to bottom;
// - "peak MB" and "resident MB": the most resident memory the page added while it opened and
//   answered a keystroke, and what it still held then, measured in a fresh process of this
//   program (a heap warmed by the other measurements would hide it).

#include "BenchmarkOptions.h"
#include "SampleCatalogue.h"
#include "StallWatch.h"
#include "content/WishlistBook.h"
#include "core/AppContext.h"
#include "core/ServiceLocator.h"
#include "pages/items/ItemRowListView.h"
#include "pages/items/WishlistItemPlainPage.h"
#include "repository/Repository.h"
#include "store/ObjectStore.h"
#include "ui/shell/App.h"
#include "ui/shell/AppRouter.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QProcess>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <vector>

namespace {

int itemCount = 100'000;
int rounds = 4;
constexpr char pageMemoryArgument[] = "--page-memory";
const QString typedText = QStringLiteral("need");

void print(const char* name, double value, const char* unit)
{
    std::printf("%s: %.2f %s\n", name, value, unit);
}

double millisecondsSince(const QElapsedTimer& timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

// The reference portal's generated catalogue: a dozen kinds of part in ten variants over five
// brands.
std::vector<std::shared_ptr<ItemModel>> catalogue()
{
    std::vector<std::shared_ptr<ItemModel>> items;
    items.reserve(itemCount);
    for (int id = 1; id <= itemCount; ++id) {
        const portal::SampleItem item = portal::SampleCatalogue::item(id);
        items.push_back(std::make_shared<ItemModel>(
            ItemModel { 0, QString::fromStdString(item.code), QString::fromStdString(item.name),
                QString::fromStdString(item.groupCode), QString::fromStdString(item.groupName) }));
    }
    return items;
}

// A line of the kernel's status file for this process, in megabytes.
double statusMegabytes(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(int(qstrlen(field))).trimmed().split(' ').first().toDouble() / 1024;
    }
    return 0;
}

// Starts the kernel's count of the peak resident memory afresh.
void resetPeakMemory()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

class BenchWindow
{
public:
    BenchWindow()
    {
        auto* layout = new QVBoxLayout(&m_window);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(new App(
            m_router, [] { return QLocale(QLocale::English); }, &m_window));
        m_window.resize(1000, 700);
        m_window.show();
        if (!QTest::qWaitForWindowExposed(&m_window))
            throw std::runtime_error("The window was not shown");
    }
    AppRouter& router() { return m_router; }

private:
    AppRouter m_router;
    QWidget m_window;
};

// Notes the moment the item list first draws all of the catalogue's rows.
class RowsPainted : public QObject
{
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !m_painted) {
            auto* view = qobject_cast<ItemRowListView*>(watched->parent());
            if (view && view->viewport() == watched && view->model()->rowCount() == itemCount)
                m_painted = true;
        }
        return false;
    }
    bool painted() const { return m_painted; }

private:
    bool m_painted = false;
};

// The longest time the UI thread could not answer while a page opened.
double openStallMs = 0;

double bareGetItems()
{
    QElapsedTimer timer;
    timer.start();
    const auto items = ServiceLocator::instance().get<Repository>().itemDatabaseRepository.getItems();
    const double elapsed = millisecondsSince(timer);
    if (int(items.size()) != itemCount)
        throw std::runtime_error("The store holds " + std::to_string(items.size()) + " items");
    return elapsed;
}

// Shows a new page in a window of its own and answers the time until its rows are drawn. The
// window has no router: the router's 220 ms slide would hide the page's own time (the page loads
// while it slides).
double pageOpen(std::unique_ptr<QWidget>& host, WishlistItemPlainPage*& page)
{
    host.reset();
    appContext().items.clear();
    RowsPainted watch;
    qApp->installEventFilter(&watch);
    QElapsedTimer timer;
    timer.start();
    StallWatch stalls;
    host = std::make_unique<QWidget>();
    auto* layout = new QVBoxLayout(host.get());
    layout->setContentsMargins(0, 0, 0, 0);
    Repository& repository = ServiceLocator::instance().get<Repository>();
    static WishlistBook book(repository);
    page = new WishlistItemPlainPage(repository, book, std::make_shared<WishlistModel>());
    layout->addWidget(page);
    host->resize(1000, 700);
    host->show();
    if (!runEventLoopUntil([&] { return watch.painted(); }))
        throw std::runtime_error("The item list showed no rows");
    const double elapsed = millisecondsSince(timer);
    openStallMs = std::max(openStallMs, stalls.longestStallMs());
    qApp->removeEventFilter(&watch);
    return elapsed;
}

struct Keystrokes
{
    double slowestMs = 0;
    double totalMs = 0;
};

// Counts the paint events of one widget.
class PaintCount : public QObject
{
public:
    int count = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        return false;
    }
};

// The first key typed as soon as the rows show, from the key to the list drawn again.
double firstKeystroke(WishlistItemPlainPage& page)
{
    auto* field = page.findChild<QLineEdit*>(QStringLiteral("itemSearchField"));
    field->setFocus();
    QElapsedTimer timer;
    timer.start();
    QTest::keyClick(field, typedText.front().toLatin1());
    QCoreApplication::processEvents();
    page.listView()->viewport()->repaint();
    const double elapsed = millisecondsSince(timer);
    // The search refines once its texts are lowered: the list then holds every match.
    if (!runEventLoopUntil([&] { return page.listView()->model()->rowCount() > 0; }))
        throw std::runtime_error("The first keystroke found nothing");
    page.clearSearch();
    QCoreApplication::processEvents();
    return elapsed;
}

Keystrokes typeSearch(WishlistItemPlainPage& page)
{
    auto* field = page.findChild<QLineEdit*>(QStringLiteral("itemSearchField"));
    QWidget* rows = page.listView()->viewport();
    PaintCount paints;
    rows->installEventFilter(&paints);
    field->setFocus();
    Keystrokes figures;
    for (const QChar character : typedText) {
        QElapsedTimer timer;
        timer.start();
        paints.count = 0;
        QTest::keyClick(field, character.toLatin1());
        // The view lays the new rows out from the event loop, then draws them.
        QCoreApplication::processEvents();
        if (paints.count == 0)
            rows->repaint();
        const double elapsed = millisecondsSince(timer);
        figures.slowestMs = std::max(figures.slowestMs, elapsed);
        figures.totalMs += elapsed;
    }
    rows->removeEventFilter(&paints);
    if (page.listView()->model()->rowCount() == 0 || page.filters().searchText != typedText)
        throw std::runtime_error("The search found nothing");
    return figures;
}

// Tests every row's lowered code and name for each prefix of the typed text, from scratch.
double bareSearch(const std::vector<std::shared_ptr<ItemModel>>& items)
{
    std::vector<std::pair<QString, QString>> lowered;
    lowered.reserve(items.size());
    for (const auto& item : items)
        lowered.emplace_back(item->itemCode.toLower(), item->itemName.toLower());
    QElapsedTimer timer;
    timer.start();
    std::size_t found = 0;
    for (qsizetype length = 1; length <= typedText.size(); ++length) {
        const QString prefix = typedText.left(length);
        std::vector<int> matches;
        for (std::size_t row = 0; row < lowered.size(); ++row) {
            if (lowered[row].first.contains(prefix) || lowered[row].second.contains(prefix))
                matches.push_back(int(row));
        }
        found += matches.size();
    }
    const double elapsed = millisecondsSince(timer);
    if (found == 0)
        throw std::runtime_error("The bare search found nothing");
    return elapsed;
}

// Scrolls the list from top to bottom in 400 steps, one every 5 ms.
double scrollStall(WishlistItemPlainPage& page)
{
    constexpr int steps = 400;
    QScrollBar* bar = page.listView()->verticalScrollBar();
    bar->setValue(0);
    // Scrolling starts from a settled list: the view lays out the rows of the last filter change
    // from the event loop.
    QTest::qWait(100);
    const int stride = std::max(1, bar->maximum() / steps + 1);
    StallWatch watch;
    QTimer step;
    QObject::connect(&step, &QTimer::timeout, [&] { bar->setValue(bar->value() + stride); });
    step.start(5);
    if (!runEventLoopUntil([&] { return bar->value() == bar->maximum(); }))
        throw std::runtime_error("The list did not reach its end");
    step.stop();
    return watch.longestStallMs();
}

} // namespace

// Opens the page over the store in `directory` in this fresh process and prints what resident
// memory it added (at its peak and at the end), so that no heap warmed by earlier measurements
// hides it.
int measurePageMemory(const QString& directory)
{
    AppContext& context = appContext();
    auto repository = std::make_shared<Repository>(context.settings, context.prefs, directory);
    repository->storeScope.store = ObjectStore::open(directory);
    ServiceLocator::instance().registerSingleton<Repository>(repository);
    context.lastItemsDownload = QDateTime::currentDateTime();
    BenchWindow window;
    QCoreApplication::processEvents();
    const double before = statusMegabytes("VmRSS:");
    resetPeakMemory();
    std::unique_ptr<QWidget> host;
    WishlistItemPlainPage* page = nullptr;
    pageOpen(host, page);
    // The search texts are lowered meanwhile; a keystroke waits for none of it, the memory does.
    firstKeystroke(*page);
    std::printf("%.1f %.1f\n", statusMegabytes("VmHWM:") - before, statusMegabytes("VmRSS:") - before);
    return 0;
}

int main(int argc, char* argv[])
{
    useOffscreenPlatform();
    QApplication application(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("veltra.*.debug=false"));
    const BenchmarkOptions options = BenchmarkOptions::parse(argc, argv);
    itemCount = options.itemsOr(100'000, 2'000);
    rounds = options.rounds(4);
    try {
        if (argc >= 3 && qstrcmp(argv[argc - 2], pageMemoryArgument) == 0)
            return measurePageMemory(QString::fromLocal8Bit(argv[argc - 1]));
        QTemporaryDir folder;
        AppContext& context = appContext();
        context.directoryPath = folder.path();
        auto repository
            = std::make_shared<Repository>(context.settings, context.prefs, context.directoryPath);
        const QString storeDirectory = context.pathOf(QStringLiteral("store"));
        repository->storeScope.store = ObjectStore::open(storeDirectory);
        ServiceLocator::instance().registerSingleton<Repository>(repository);
        std::vector<std::shared_ptr<ItemModel>> items = catalogue();
        repository->itemDatabaseRepository.putItems(items);
        // Downloaded a moment ago: the page reads the store.
        context.lastItemsDownload = QDateTime::currentDateTime();
        std::printf("catalogue: %d items\n", itemCount);

        // The root view installs the theme and the translations the page draws with.
        BenchWindow window;
        std::unique_ptr<QWidget> host;
        std::vector<double> ours;
        std::vector<double> bare;
        WishlistItemPlainPage* page = nullptr;
        for (int round = 0; round < rounds; ++round) {
            // Both start from the same memory (no page, no items) and take turns going first.
            host.reset();
            context.items.clear();
            if (round % 2 == 0)
                bare.push_back(bareGetItems());
            ours.push_back(pageOpen(host, page));
            if (round % 2 == 1) {
                host.reset();
                context.items.clear();
                bare.push_back(bareGetItems());
            }
        }
        const double bestOurs = *std::min_element(ours.begin(), ours.end());
        const double bestBare = *std::min_element(bare.begin(), bare.end());
        print("bare getItems ms", bestBare, "ms");
        print("open ms", bestOurs, "ms");
        std::printf("open ratio: %.2f\n", bestOurs / bestBare);
        print("open UI stall ms", openStallMs, "ms");

        host.reset();
        context.items.clear();
        pageOpen(host, page);
        print("first keystroke ms", firstKeystroke(*page), "ms");

        // A user reads the list before typing; the texts are lowered meanwhile.
        QTest::qWait(300);
        const Keystrokes keystrokes = typeSearch(*page);
        print("keystroke ms", keystrokes.slowestMs, "ms");
        std::printf("keystroke ratio: %.2f\n", keystrokes.totalMs / bareSearch(items));

        page->clearSearch();
        QCoreApplication::processEvents();
        print("scroll stall ms", scrollStall(*page), "ms");
        host.reset();
        context.items.clear();
        items.clear();
        repository->storeScope.store.reset();

        QProcess fresh;
        fresh.start(QCoreApplication::applicationFilePath(),
            { QStringLiteral("--items"), QString::number(itemCount), QString::fromLatin1(pageMemoryArgument),
                storeDirectory });
        if (!fresh.waitForFinished(120'000) || fresh.exitCode() != 0)
            throw std::runtime_error("Measuring the page's memory in a fresh process failed: "
                + fresh.readAllStandardError().toStdString());
        const QList<QByteArray> memory = fresh.readAllStandardOutput().trimmed().split(' ');
        if (memory.size() != 2)
            throw std::runtime_error("The fresh process printed no memory figures");
        print("peak MB", memory[0].toDouble(), "MB");
        print("resident MB", memory[1].toDouble(), "MB");
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "bench_item_search failed: %s\n", error.what());
        return 1;
    }
}
