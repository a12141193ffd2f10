// The outbox of a signed-in client: the CPU time of the client idle with nothing waiting and with
// one finalised wishlist waiting while the portal is down, each beside a bare event loop idle for
// the same time in the same run; and the longest stall of the event loop while 50 finalised
// wishlists of 50 rows are sent to the reference portal. Prints "name: value unit" lines.
// `--quick` runs each part briefly with small wishlists, so that the test run sees it work.

#include "ClientFixture.h"
#include "PortalProcess.h"
#include "StallWatch.h"
#include "content/WishlistBook.h"
#include "content/WishlistOutbox.h"
#include "core/AppContext.h"
#include "repository/Repository.h"

#include <QApplication>
#include <QCoroTask>
#include <QDir>
#include <QLoggingCategory>
#include <QTcpServer>
#include <QUuid>
#include <cstdio>
#include <cstring>
#include <sys/resource.h>

namespace {

struct Sizes
{
    int idleMs;
    int wishlists;
    int rows;
};

double cpuSeconds()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) { return double(time.tv_sec) + double(time.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// The CPU time this process spends while its event loop runs for `ms` doing whatever is set up.
double idleCpuSeconds(int ms)
{
    const double before = cpuSeconds();
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
    return cpuSeconds() - before;
}

int closedPort()
{
    QTcpServer server;
    server.listen(QHostAddress::LocalHost, 0);
    return server.serverPort();
}

std::shared_ptr<WishlistModel> finalisedWishlist(int rows)
{
    auto wishlist = WishlistBook::newWishlist();
    wishlist->name = QStringLiteral("BENCH");
    for (int row = 0; row < rows; ++row) {
        wishlist->wishlistItems.add(std::make_shared<WishlistItemModel>(
            WishlistItemModel { .uuidRow = QUuid::createUuid().toString(QUuid::WithoutBraces),
                .itemCode = QStringLiteral("AL%1").arg(10000 + row),
                .itemName = QStringLiteral("Part %1").arg(row),
                .itemQuantity = row + 1,
                .isCustom = false }));
    }
    wishlist->closed = true;
    return wishlist;
}

void print(const char* name, double value, const char* unit)
{
    std::printf("%s: %.3f %s\n", name, value, unit);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("veltra.*.debug=false"));
    const bool quick = argc > 1 && std::strcmp(argv[1], "--quick") == 0;
    const Sizes sizes = quick ? Sizes { 1000, 5, 5 } : Sizes { 30'000, 50, 50 };
    try {
        PortalProcess portal;
        if (!portal.start())
            throw std::runtime_error(portal.errorString().toStdString());
        ClientFixture client(portal);
        client.openStore();
        client.storeSession(portal.demoEmail(), portal.demoPassword());
        QDir().mkpath(appContext().pathOf(QStringLiteral("zip")));
        WishlistBook& book = client.book();
        WishlistOutbox& outbox = client.outbox();

        const double floor = idleCpuSeconds(sizes.idleMs);
        print("bare loop idle cpu", floor, "s");

        // Signed in, nothing waiting.
        book.fill();
        const double nothing = idleCpuSeconds(sizes.idleMs);
        print("idle, nothing waiting cpu", nothing, "s");
        std::printf("idle, nothing waiting timer set: %d\n", outbox.isRetrySet() ? 1 : 0);

        // One finalised wishlist waiting while the portal does not answer.
        const BuildSettings online = appContext().settings;
        appContext().settings.serverBaseUrl
            = QStringLiteral("https://127.0.0.1:%1/mobile/").arg(closedPort());
        book.store(finalisedWishlist(3));
        const double waiting = idleCpuSeconds(sizes.idleMs);
        print("idle, one waiting, portal down cpu", waiting, "s");
        std::printf("idle cpu ratio: %.2f\n", nothing / std::max(floor, 1e-3));
        appContext().settings = online;
        while (outbox.isSending())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);

        // Many wishlists leave at once.
        for (int index = 0; index < sizes.wishlists; ++index)
            book.store(finalisedWishlist(sizes.rows));
        StallWatch watch;
        bool done = false;
        std::exception_ptr failure;
        auto send = [&]() -> QCoro::Task<> {
            try {
                co_await outbox.sendNow();
            } catch (...) {
                failure = std::current_exception();
            }
            done = true;
        };
        auto task = send();
        if (!runEventLoopUntil([&] { return done; }, 120'000))
            throw std::runtime_error("the send did not end");
        if (failure)
            std::rethrow_exception(failure);
        if (book.waitingCount() != 0)
            throw std::runtime_error("wishlists still wait after the send");
        std::printf("send: %d wishlists of %d rows\n", sizes.wishlists, sizes.rows);
        print("send longest stall", watch.longestStallMs(), "ms");
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "bench_outbox failed: %s\n", error.what());
        return 1;
    }
}
