// The news list over 100,000 stored posts (--items N for another size), read from the store as
// when the portal cannot be reached, each figure beside what the same work needs at least,
// measured in the same run. Prints "name: value unit" lines:
// - "first cards ms": from showing the page until its grid first draws cards, best of three
//   openings; "first cards ratio" against the bare NewsDatabaseRepository::getNewestNews of the
//   posts the page shows first, on the UI thread's connection (the least the page must wait for);
// - "all cards ms": until the grid holds the cards of every post; "all cards ratio" against the
//   bare NewsDatabaseRepository::getNews of every post on the UI thread's connection;
// - "open UI stall ms": the longest time the UI thread could not answer during the openings, from
//   showing the page until every card is in;
//   "idle UI stall ms": the same watch over an idle event loop for as long, the floor of the
//   platform and the watch itself; "open UI stall ratio" between the two;
// - "scroll stall ms": the longest time the UI thread could not answer while the grid scrolls
//   from top to bottom in twenty steps.

#include "BenchmarkOptions.h"
#include "StallWatch.h"
#include "core/AppContext.h"
#include "pages/news/NewsListPage.h"
#include "repository/Repository.h"
#include "store/NewsDatabaseRepository.h"
#include "store/ObjectStore.h"
#include "ui/kit/CardGridView.h"
#include "ui/shell/App.h"
#include "ui/shell/AppRouter.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <vector>

namespace {

int postCount = 100'000;

void print(const char* name, double value, const char* unit)
{
    std::printf("%s: %.2f %s\n", name, value, unit);
}

double millisecondsSince(const QElapsedTimer& timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

// Posts over three years, stored in an order unlike the newest-first the page shows. Their
// pictures' addresses are not ones the image cache fetches, so no network takes part.
std::vector<std::shared_ptr<NewsModel>> posts()
{
    std::vector<std::shared_ptr<NewsModel>> made;
    made.reserve(std::size_t(postCount));
    const QDateTime start(QDate(2023, 1, 1), QTime(9, 0), Qt::UTC);
    for (int index = 0; index < postCount; ++index) {
        auto post = std::make_shared<NewsModel>();
        post->uuid = QStringLiteral("post-%1").arg(index);
        post->title = QStringLiteral("New needle plates for the LS-%1 series").arg(index % 900 + 100);
        post->description = QStringLiteral("The plates fit every machine of the series.");
        post->newsDate = start.addSecs(qint64(index * 7919 % postCount) * 900);
        post->imageUrl = QStringLiteral("file:///pictures/post-%1.jpg").arg(index);
        made.push_back(std::move(post));
    }
    return made;
}

// The root view installs the theme and the translations the page draws with.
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

private:
    AppRouter m_router;
    QWidget m_window;
};

// Notes the moment the news grid first draws with cards in it.
class CardsPainted : public QObject
{
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !m_painted) {
            auto* view = qobject_cast<CardGridView*>(watched->parent());
            if (view && view->viewport() == watched && view->cardCount() > 0)
                m_painted = true;
        }
        return false;
    }
    bool painted() const { return m_painted; }

private:
    bool m_painted = false;
};

struct BareReads
{
    double newestMs = 0;
    double allMs = 0;
};

BareReads bareReads(Repository& repository)
{
    const NewsDatabaseRepository& news = repository.newsDatabaseRepository;
    QElapsedTimer timer;
    timer.start();
    const auto newest = news.getNewestNews(NewsListPage::firstPostsShown);
    const double newestMs = millisecondsSince(timer);
    timer.restart();
    const auto stored = news.getNews();
    const double allMs = millisecondsSince(timer);
    if (int(stored.size()) != postCount)
        throw std::runtime_error("The store holds " + std::to_string(stored.size()) + " posts");
    if (newest.size() != std::min(stored.size(), std::size_t(NewsListPage::firstPostsShown)))
        throw std::runtime_error("The newest posts read " + std::to_string(newest.size()) + " posts");
    return { newestMs, allMs };
}

struct Opening
{
    double firstCardsMs = 0;
    double allCardsMs = 0;
    double stallMs = 0;
};

// Shows a new page in a window of its own (the router's slide would hide the page's own time) and
// answers the time until its cards are drawn.
Opening openPage(Repository& repository, std::unique_ptr<QWidget>& host, NewsListPage*& page)
{
    host.reset();
    CardsPainted watch;
    qApp->installEventFilter(&watch);
    QElapsedTimer timer;
    timer.start();
    StallWatch stalls;
    host = std::make_unique<QWidget>();
    auto* layout = new QVBoxLayout(host.get());
    layout->setContentsMargins(0, 0, 0, 0);
    page = new NewsListPage(repository);
    layout->addWidget(page);
    host->resize(1000, 700);
    host->show();
    if (!runEventLoopUntil([&] { return watch.painted(); }))
        throw std::runtime_error("The news list showed no cards");
    const double firstCardsMs = millisecondsSince(timer);
    qApp->removeEventFilter(&watch);
    if (!runEventLoopUntil(
            [&] { return !page->isLoading() && page->grid() && page->grid()->cardCount() == postCount; }))
        throw std::runtime_error("The news list did not show every post");
    return { firstCardsMs, millisecondsSince(timer), stalls.longestStallMs() };
}

double idleStall(double forMs)
{
    StallWatch stalls;
    QElapsedTimer timer;
    timer.start();
    runEventLoopUntil([&] { return millisecondsSince(timer) >= forMs; });
    return stalls.longestStallMs();
}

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

double scrollStall(NewsListPage& page)
{
    CardGridView& grid = *page.grid();
    QScrollBar* bar = grid.verticalScrollBar();
    PaintCount paints;
    grid.viewport()->installEventFilter(&paints);
    StallWatch stalls;
    constexpr int steps = 20;
    for (int step = 1; step <= steps; ++step) {
        const int before = paints.count;
        bar->setValue(bar->maximum() * step / steps);
        if (!runEventLoopUntil([&] { return paints.count > before; }))
            throw std::runtime_error("The grid did not draw after scrolling");
    }
    const double stall = stalls.longestStallMs();
    grid.viewport()->removeEventFilter(&paints);
    return stall;
}

} // namespace

int main(int argc, char* argv[])
{
    useOffscreenPlatform();
    QApplication application(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("veltra.*.debug=false"));
    const BenchmarkOptions options = BenchmarkOptions::parse(argc, argv);
    postCount = options.itemsOr(100'000, 2'000);
    const int rounds = options.rounds(3);
    try {
        QTemporaryDir folder;
        AppContext& context = appContext();
        context.directoryPath = folder.path();
        // No host to look up: the portal cannot be reached and the page shows the stored posts.
        context.settings.reachabilityHost = QStringLiteral("veltra-bench.invalid");
        auto repository
            = std::make_shared<Repository>(context.settings, context.prefs, context.directoryPath);
        repository->storeScope.store = ObjectStore::open(context.pathOf(QStringLiteral("store")));
        repository->newsDatabaseRepository.putNews(posts());
        std::printf("news: %d posts\n", postCount);

        BenchWindow window;
        std::unique_ptr<QWidget> host;
        NewsListPage* page = nullptr;
        std::vector<double> firstCards;
        std::vector<double> allCards;
        std::vector<BareReads> bare;
        double openStall = 0;
        double longestOpening = 0;
        for (int round = 0; round < rounds; ++round) {
            // Both start without a page and take turns going first.
            host.reset();
            if (round % 2 == 0)
                bare.push_back(bareReads(*repository));
            const Opening opening = openPage(*repository, host, page);
            firstCards.push_back(opening.firstCardsMs);
            allCards.push_back(opening.allCardsMs);
            openStall = std::max(openStall, opening.stallMs);
            longestOpening = std::max(longestOpening, opening.allCardsMs);
            if (round % 2 == 1) {
                host.reset();
                bare.push_back(bareReads(*repository));
            }
        }
        const auto best = [](const std::vector<double>& figures) {
            return *std::min_element(figures.begin(), figures.end());
        };
        std::vector<double> bareNewest;
        std::vector<double> bareAll;
        for (const BareReads& reads : bare) {
            bareNewest.push_back(reads.newestMs);
            bareAll.push_back(reads.allMs);
        }
        print("bare newest posts ms", best(bareNewest), "ms");
        print("first cards ms", best(firstCards), "ms");
        std::printf("first cards ratio: %.2f\n", best(firstCards) / best(bareNewest));
        print("bare getNews ms", best(bareAll), "ms");
        print("all cards ms", best(allCards), "ms");
        std::printf("all cards ratio: %.2f\n", best(allCards) / best(bareAll));
        const double idle = idleStall(longestOpening);
        print("open UI stall ms", openStall, "ms");
        print("idle UI stall ms", idle, "ms");
        std::printf("open UI stall ratio: %.2f\n", openStall / idle);
        print("scroll stall ms", scrollStall(*page), "ms");
        host.reset();
        repository->storeScope.store.reset();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "bench_news failed: %s\n", error.what());
        return 1;
    }
    return 0;
}
