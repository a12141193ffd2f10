// Measures the local store against the floor of what SQLite itself needs for the same work: a
// bare prepared statement run over the same 100,000 rows in one transaction, measured in the
// same run on a file with the same schema and settings. Prints "name: value" lines.

#include "BenchmarkOptions.h"
#include "core/AppContext.h"
#include "store/DocumentDatabaseRepository.h"
#include "store/ItemDatabaseRepository.h"
#include "store/ObjectStore.h"
#include "store/StoreScope.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLoggingCategory>
#include <QProcess>
#include <QTemporaryDir>
#include <QUuid>
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <functional>
#include <vector>

// The store the measured repositories work in.
static StoreScope benchScope;

namespace {

int itemCount = 100000;
int runs = 3;
int wishlistRows = 1000;
// With this argument and a store directory the program measures only the read's peak memory; main
// starts itself again that way.
constexpr char peakArgument[] = "--measure-read-peak";

// Codes are unique, while names repeat every 977 items and groups every 40: item 1000 gets
// IT-001000, model 23 and group G0. The same list feeds the store and the bare insert, so both
// write equal data.
std::vector<std::shared_ptr<ItemModel>> catalogue()
{
    std::vector<std::shared_ptr<ItemModel>> items;
    items.reserve(itemCount);
    for (int i = 0; i < itemCount; ++i) {
        items.push_back(std::make_shared<ItemModel>(
            ItemModel { .itemCode = QStringLiteral("IT-%1").arg(i, 6, 10, QChar(u'0')),
                .itemName = QStringLiteral("Presser foot for lockstitch machine, model %1").arg(i % 977),
                .productGroupCode = QStringLiteral("G%1").arg(i % 40),
                .productGroupName = QStringLiteral("Product group %1").arg(i % 40) }));
    }
    return items;
}

double milliseconds(const std::function<void()>& work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return double(timer.nsecsElapsed()) / 1e6;
}

// Processor time of this process, which other processes on a busy machine do not inflate.
double processorMilliseconds()
{
    timespec now {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// Takes its own copy, so sorting leaves the caller's order alone. The list must not be empty; of 3
// values it answers index 1.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// A connection to a store file set up as the store sets up its own.
SQLite::Database bareConnection(const QString& filePath)
{
    SQLite::Database database(filePath.toStdString(), SQLite::OPEN_READWRITE);
    database.exec("PRAGMA synchronous = NORMAL");
    database.exec("PRAGMA foreign_keys = ON");
    return database;
}

void bareInsert(const QString& filePath, const std::vector<std::shared_ptr<ItemModel>>& items)
{
    SQLite::Database database = bareConnection(filePath);
    // Without a transaction around the loop each row would be committed on its own. If an insert
    // throws, the destructor rolls everything back.
    SQLite::Transaction transaction(database);
    SQLite::Statement insert(database,
        "INSERT INTO \"ItemModel\" (\"itemCode\", \"itemName\", \"productGroupCode\", \"productGroupName\") "
        "VALUES (?, ?, ?, ?)");
    for (const auto& item : items) {
        insert.bind(1, item->itemCode.toStdString());
        insert.bind(2, item->itemName.toStdString());
        insert.bind(3, item->productGroupCode.toStdString());
        insert.bind(4, item->productGroupName.toStdString());
        insert.exec();
        // A statement that has run must be reset before new values can be bound to it.
        insert.reset();
    }
    transaction.commit();
}

QString text(const SQLite::Column& column)
{
    // The bytes belong to SQLite and last only until the statement moves on, so they are copied
    // into the QString. The length is asked after the text, as fetching the text may convert the
    // value.
    const char* value = column.getText();
    return QString::fromUtf8(value, column.getBytes());
}

// Builds complete ItemModel values, so the floor includes converting the texts and filling a
// vector, not just stepping through the rows. Opening the connection is part of its time too.
std::vector<ItemModel> bareSelect(const QString& filePath)
{
    SQLite::Database database = bareConnection(filePath);
    SQLite::Statement select(database,
        "SELECT \"id\", \"itemCode\", \"itemName\", \"productGroupCode\", \"productGroupName\" FROM "
        "\"ItemModel\" "
        "ORDER BY \"id\"");
    std::vector<ItemModel> items;
    while (select.executeStep()) {
        items.push_back({ select.getColumn(0).getInt64(), text(select.getColumn(1)),
            text(select.getColumn(2)), text(select.getColumn(3)), text(select.getColumn(4)) });
    }
    return items;
}

// Every row gets two photo entries that carry just a name; no picture file is written. The round
// trip relies on this count of two when it checks what it read.
std::shared_ptr<WishlistModel> wishlistWithPhotos()
{
    auto wishlist = std::make_shared<WishlistModel>(
        WishlistModel { .uuid = QUuid::createUuid().toString(QUuid::WithoutBraces),
            .createdAt = QDateTime::currentDateTime() });
    for (int i = 0; i < wishlistRows; ++i) {
        auto row = std::make_shared<WishlistItemModel>(
            WishlistItemModel { .uuidRow = QUuid::createUuid().toString(QUuid::WithoutBraces),
                .itemCode = QStringLiteral("C-%1").arg(i),
                .itemName = QStringLiteral("Custom row %1").arg(i),
                .itemQuantity = i + 1,
                .isCustom = true });
        for (int photo = 0; photo < 2; ++photo) {
            row->wishlistImages.add(std::make_shared<WishlistImageModel>(
                WishlistImageModel { .photoName = QUuid::createUuid().toString(QUuid::WithoutBraces) }));
        }
        wishlist->wishlistItems.add(std::move(row));
    }
    return wishlist;
}

// Milliseconds of the same work by two clocks. Processor time adds up all threads of the process
// and leaves out waiting, so it can be above or below the wall time.
struct Duration
{
    double wall;
    double processor;
};

// Stores the wishlist and reads it back with every row and photo loaded.
Duration wishlistRoundTrip(const QString& directory)
{
    // Opening the store and building the wishlist come before both clocks start, and the store is
    // released after both are read.
    benchScope.store = ObjectStore::open(directory);
    // Wishlists belong to the signed-in account: the operations see only that account's.
    benchScope.account = QStringLiteral("bench@example.com");
    const auto wishlist = wishlistWithPhotos();
    std::size_t photos = 0;
    const DocumentDatabaseRepository repository(benchScope);
    const double processorBefore = processorMilliseconds();
    const double elapsed = milliseconds([&] {
        repository.putWishlistUpload({ wishlist });
        // Counting the photos row by row reaches every image list within the measured time, and
        // the sum proves afterwards that nothing was lost: 1000 rows must give 2000 photos.
        for (const auto& read : repository.getWishlistUpload()) {
            for (const auto& row : read->wishlistItems)
                photos += row->wishlistImages.size();
        }
    });
    const double processor = processorMilliseconds() - processorBefore;
    benchScope.store.reset();
    if (photos != 2 * std::size_t(wishlistRows))
        throw std::runtime_error("the wishlist did not read back whole");
    return { elapsed, processor };
}

// Finds the line that starts with the field and a colon and takes the first word behind it:
// "VmRSS:    51200 kB" gives 51200. Answers -1 if the file cannot be opened or has no such field.
qint64 statusKilobytes(const QByteArray& field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(field + ':'))
            return line.mid(field.size() + 1).trimmed().split(' ').front().toLongLong();
    }
    return -1;
}

// Run in a fresh process, so that the heap of the other measurements does not hide the read's.
int measureReadPeak(const QString& directory)
{
    QLoggingCategory::setFilterRules(QStringLiteral("veltra.*.debug=false"));
    benchScope.store = ObjectStore::open(directory);
    // Writing 5 resets the peak resident size (VmHWM) to the current one.
    QFile clearRefs(QStringLiteral("/proc/self/clear_refs"));
    if (!clearRefs.open(QIODevice::WriteOnly) || clearRefs.write("5") != 1)
        return 1;
    // QFile buffers the write, so the 5 reaches the kernel at the latest here. The baseline must
    // be read after this, or the peak could still be the one from starting up.
    clearRefs.close();
    const qint64 baseline = statusKilobytes("VmRSS");
    const auto items = ItemDatabaseRepository(benchScope).getItems();
    const qint64 peak = statusKilobytes("VmHWM");
    // The growth in MB comes first, then the number of items; the parent process reads the first
    // word. A baseline of 51200 kB and a peak of 92160 kB print 40.0.
    std::printf("%.1f %zu\n", double(peak - baseline) / 1024.0, items.size());
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    // Decided before the options are parsed and before any test data is built, so the child starts
    // with a small heap.
    if (argc == 3 && qstrcmp(argv[1], peakArgument) == 0)
        return measureReadPeak(QString::fromLocal8Bit(argv[2]));
    QCoreApplication application(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("veltra.*.debug=false"));
    const BenchmarkOptions options = BenchmarkOptions::parse(argc, argv);
    // The sizes must be set before catalogue() below, which reads itemCount.
    itemCount = options.itemsOr(100'000, 2'000);
    runs = options.rounds(3);
    wishlistRows = options.quick ? 20 : 1000;
    QTemporaryDir root;
    const auto items = catalogue();
    // Made while the scope holds no store yet: it works in whichever store the scope holds at the
    // time of a call, so the runs below can exchange the store under it.
    const ItemDatabaseRepository repository(benchScope);

    std::vector<double> ours;
    std::vector<double> floor;
    QString filledDirectory;
    for (int run = 0; run < runs; ++run) {
        // A new directory for each run, so that every insert goes into an empty store. Opening it,
        // which creates the schema, stays outside the measured time.
        const QString ourDirectory = root.filePath(QStringLiteral("ours-%1").arg(run));
        benchScope.store = ObjectStore::open(ourDirectory);
        ours.push_back(milliseconds([&] { repository.putItems(items); }));
        benchScope.store.reset();
        filledDirectory = ourDirectory;

        // The same schema and file settings, written by a bare statement.
        const QString floorDirectory = root.filePath(QStringLiteral("floor-%1").arg(run));
        // The store is opened just to create the file with its schema; the returned handle is gone
        // by the end of this statement, before the bare insert opens the file itself.
        const QString floorFile = ObjectStore::open(floorDirectory)->filePath();
        floor.push_back(milliseconds([&] { bareInsert(floorFile, items); }));
    }
    std::printf("putItems ms: %.1f ms\nputItems floor ms: %.1f ms\nputItems ratio: %.2f\n", median(ours),
        median(floor), median(ours) / median(floor));

    // The store of the last write run already holds all the items, so both reads below use this
    // one file.
    const QString filledFile = filledDirectory + u'/' + ObjectStore::fileName;
    benchScope.store = ObjectStore::open(filledDirectory);
    ours.clear();
    floor.clear();
    for (int run = 0; run < runs; ++run) {
        std::size_t read = 0;
        // The first read sets the count and the second adds to it, so 100,000 items must give
        // 200,000. The store stays open across the runs.
        ours.push_back(milliseconds([&] { read = repository.getItems().size(); }));
        floor.push_back(milliseconds([&] { read += bareSelect(filledFile).size(); }));
        if (read != 2 * std::size_t(itemCount))
            throw std::runtime_error("the items did not read back whole");
    }
    // Released before the child process opens the same directory.
    benchScope.store.reset();
    std::printf("getItems ms: %.1f ms\ngetItems floor ms: %.1f ms\ngetItems ratio: %.2f\n", median(ours),
        median(floor), median(ours) / median(floor));

    std::vector<double> wishlist;
    std::vector<double> wishlistProcessor;
    for (int run = 0; run < runs; ++run) {
        // Each run starts with an empty store; otherwise the wishlists of earlier runs would be
        // read back too and the photo count would not match.
        const Duration duration = wishlistRoundTrip(root.filePath(QStringLiteral("wishlist-%1").arg(run)));
        wishlist.push_back(duration.wall);
        wishlistProcessor.push_back(duration.processor);
    }
    std::printf("wishlist put ms: %.1f\nwishlist put processor ms: %.1f\n", median(wishlist),
        median(wishlistProcessor));

    QProcess peak;
    peak.start(
        QCoreApplication::applicationFilePath(), { QString::fromLatin1(peakArgument), filledDirectory });
    // Waits up to a minute. A child that does not start or finish in time fails here, as does one
    // that could not reset its peak and returned 1.
    if (!peak.waitForFinished(60000) || peak.exitCode() != 0) {
        std::fprintf(stderr, "measuring the read's peak failed\n");
        return 1;
    }
    std::printf("getItems peak MB: %s\n", peak.readAllStandardOutput().split(' ').front().constData());
    return 0;
}
