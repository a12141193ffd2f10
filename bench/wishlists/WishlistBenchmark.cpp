// The wishlist tab and the chart's note field over a large local store, and the export of a long
// wishlist with photos as PDF, each beside what the same work needs at least, measured in the same
// run. Prints "name: value unit" lines.

#include "BenchmarkOptions.h"
#include "StallWatch.h"
#include "content/WishlistBook.h"
#include "content/WishlistOutbox.h"
#include "content/WishlistSheet.h"
#include "content/WishlistSheetFiles.h"
#include "core/AppContext.h"
#include "core/ServiceLocator.h"
#include "core/WishlistPhotoFiles.h"
#include "pages/chrome/CommonRoutes.h"
#include "pages/wishlist/WishlistChartPage.h"
#include "pages/wishlist/WishlistListFilter.h"
#include "pages/wishlist/WishlistListPage.h"
#include "pages/wishlist/WishlistListView.h"
#include "repository/Repository.h"
#include "store/ObjectStore.h"
#include "ui/kit/AppFormField.h"
#include "ui/shell/App.h"
#include "ui/shell/AppRouter.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QLocale>
#include <QLoggingCategory>
#include <QPainter>
#include <QPdfWriter>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QUuid>
#include <QVBoxLayout>
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// main overwrites these defaults from the options before it fills the store. The list size is both
// what fillStore writes and what bareRead and FirstRowsPainted expect to find, so changing it once
// the store is filled makes the bare read throw and the wait for the first rows fail.
int wishlistCount = 1000;
constexpr int rowsPerWishlist = 50;
int rounds = 3;
int noteKeystrokes = 40;
const QString account = QStringLiteral("bench@veltra.example");

void print(const char* name, double value, const char* unit)
{
    std::printf("%s: %.2f %s\n", name, value, unit);
}

// Each wishlist is dated 600 seconds before the previous one, so index 999 lies 599,400 seconds
// back, just under seven days. No note is set, and longestNoteKeystroke relies on that when it
// compares the stored note's length with the number of keys typed.
std::shared_ptr<WishlistModel> wishlist(int index)
{
    auto model = std::make_shared<WishlistModel>(
        WishlistModel { .uuid = QUuid::createUuid().toString(QUuid::WithoutBraces),
            .name = QStringLiteral("WISHLIST %1").arg(index),
            .createdAt = QDateTime::currentDateTime().addSecs(-index * 600) });
    // Quantities cycle through 0 to 6. Fifty rows hold seven full cycles of 21 plus one row of 0,
    // so every wishlist sums to 147. Item codes repeat from one wishlist to the next, while the
    // row ids are unique.
    for (int row = 0; row < rowsPerWishlist; ++row) {
        model->wishlistItems.add(std::make_shared<WishlistItemModel>(
            WishlistItemModel { .uuidRow = QUuid::createUuid().toString(QUuid::WithoutBraces),
                .itemCode = QStringLiteral("AL%1").arg(10000 + row),
                .itemName = QStringLiteral("Needle plate %1").arg(row),
                .itemQuantity = row % 7,
                .isCustom = false }));
    }
    return model;
}

// Builds all the wishlists in memory and hands them over in one call. The repository must be
// registered and the account chosen first, because bareRead later looks for the records under that
// same account.
void fillStore()
{
    std::vector<std::shared_ptr<WishlistModel>> wishlists;
    for (int index = 0; index < wishlistCount; ++index)
        wishlists.push_back(wishlist(index));
    ServiceLocator::instance().get<Repository>().documentDatabaseRepository.putWishlistUpload(wishlists);
}

// Passes the byte count along with the pointer, so the length does not depend on a terminating
// zero. A NULL column becomes an empty string.
QString text(const SQLite::Column& column)
{
    return QString::fromUtf8(column.getText(), column.getBytes());
}

// What SQLite itself needs to hand over what the list shows: every wishlist record of the account
// and, per wishlist, its row count and the sum of its quantities.
double bareRead(const QString& storeFile)
{
    struct Wishlist
    {
        qint64 id;
        QString uuid;
        QString name;
        qint64 createdAt;
        bool closed;
        bool synced;
        QString newsUuid;
        qint64 rows = 0;
        qint64 quantities = 0;
    };
    // The timer starts before the database is opened, so connecting and preparing both statements
    // count towards the bare time.
    QElapsedTimer timer;
    timer.start();
    SQLite::Database database(storeFile.toStdString(), SQLite::OPEN_READONLY);
    SQLite::Statement wishlists(database,
        "SELECT \"id\", \"uuid\", \"name\", \"createdAt\", \"closed\", \"synced\", \"newsUuid\" "
        "FROM \"WishlistModel\" WHERE \"account\" = ? ORDER BY \"id\"");
    // The inner joins give no group for a wishlist without rows, which then keeps the zeros its
    // record starts with. COALESCE turns the sum of a group whose quantities are all NULL into 0.
    SQLite::Statement tallies(database,
        "SELECT l.\"sourceId\", COUNT(*), COALESCE(SUM(i.\"itemQuantity\"), 0) "
        "FROM \"WishlistModel_wishlistItems\" l JOIN \"WishlistModel\" w ON w.\"id\" = l.\"sourceId\" "
        "JOIN \"WishlistItemModel\" i ON i.\"id\" = l.\"targetId\" WHERE w.\"account\" = ? "
        "GROUP BY l.\"sourceId\"");
    wishlists.bind(1, account.toStdString());
    tallies.bind(1, account.toStdString());
    std::vector<Wishlist> read;
    // The tallies come in no promised order, so each one finds its wishlist by id. Positions are
    // stored rather than pointers because the vector moves its elements as it grows.
    QHash<qint64, std::size_t> positions;
    while (wishlists.executeStep()) {
        // Must come before the push_back: the size at this moment is the index the new record is
        // about to get.
        positions.insert(wishlists.getColumn(0).getInt64(), read.size());
        read.push_back(
            { wishlists.getColumn(0).getInt64(), text(wishlists.getColumn(1)), text(wishlists.getColumn(2)),
                wishlists.getColumn(3).getInt64(), wishlists.getColumn(4).getInt() != 0,
                wishlists.getColumn(5).getInt() != 0, text(wishlists.getColumn(6)) });
    }
    while (tallies.executeStep()) {
        // Both statements filter on the same account, so a counted id has already been given a
        // position. An unknown id would yield position 0 and overwrite the first wishlist's tally.
        Wishlist& counted = read[positions.value(tallies.getColumn(0).getInt64())];
        counted.rows = tallies.getColumn(1).getInt64();
        counted.quantities = tallies.getColumn(2).getInt64();
    }
    const double elapsed = double(timer.nsecsElapsed()) / 1e6;
    // Checked after the time is taken, so that a fast but incomplete read is not reported. The
    // size is compared first, which keeps front() from being called on an empty result.
    if (read.size() != std::size_t(wishlistCount) || read.front().rows != rowsPerWishlist)
        throw std::runtime_error("The bare read found " + std::to_string(read.size()) + " wishlists");
    return elapsed;
}

// Notes the moment a view of the wishlist list first draws rows.
class FirstRowsPainted : public QObject
{
public:
    // Installed on the application, so it sees the events of every widget. A scroll area paints
    // through its viewport, hence the look at the parent and the comparison with viewport(), which
    // rules out the view's other children such as scroll bars. The row count rules out a painting
    // of the still empty list. The flag is set as the paint event arrives, before the view handles
    // it, and returning false lets the painting go on.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !m_painted) {
            auto* view = qobject_cast<WishlistListView*>(watched->parent());
            if (view && view->viewport() == watched && view->model()->rowCount() == wishlistCount)
                m_painted = true;
        }
        return false;
    }
    bool painted() const { return m_painted; }

private:
    bool m_painted = false;
};

// Holds the objects the two pages need and the window they appear in. The member order matters:
// the outbox is built from the book, and destruction runs in reverse, so the window and the App
// inside it go first, while the router, the query, the outbox and the book they use still exist.
class BenchWindow
{
public:
    BenchWindow()
        : m_book(ServiceLocator::instance().get<Repository>())
        , m_outbox(m_book)
    {
        // Only the pages measured: the real start-up pages would sign in and move on by themselves.
        m_router.registerRoute(CommonRoutes::wishlistList,
            [this](const AppRoute&) { return new WishlistListPage(m_book, m_outbox, m_query); });
        m_router.registerRoute(CommonRoutes::wishlistChart, [this](const AppRoute& route) {
            return new WishlistChartPage(
                m_book, m_outbox, route.argsAs<WishlistChartRouteArgs>().wishlistModel);
        });
        auto* layout = new QVBoxLayout(&m_window);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(new App(
            m_router, [] { return QLocale(QLocale::English); }, &m_window));
        m_window.resize(1000, 700);
        m_window.show();
        // Waiting here keeps the window's first appearance out of the first timed list opening.
        if (!QTest::qWaitForWindowExposed(&m_window))
            throw std::runtime_error("The window was not shown");
    }
    AppRouter& router() { return m_router; }
    WishlistBook& book() { return m_book; }

private:
    WishlistBook m_book;
    WishlistOutbox m_outbox;
    WishlistListQuery m_query;
    AppRouter m_router;
    QWidget m_window;
};

// The filter goes in before the route changes, so the first painting cannot be missed, and the
// book is cleared before the timer starts, so clearing is not counted. The time runs from
// replacing the stack to the end of the wait for the first painting with all wishlists in the
// model.
double listOpen(BenchWindow& window)
{
    FirstRowsPainted watch;
    qApp->installEventFilter(&watch);
    window.book().clear();
    QElapsedTimer timer;
    timer.start();
    window.router().replaceStack(AppRoute(CommonRoutes::wishlistList));
    if (!runEventLoopUntil([&] { return watch.painted(); }))
        throw std::runtime_error("The wishlist list showed no rows");
    const double elapsed = double(timer.nsecsElapsed()) / 1e6;
    qApp->removeEventFilter(&watch);
    // The rows follow on a worker: the next round starts once they are in.
    if (!runEventLoopUntil([&] { return window.book().allRowsRead(); }))
        throw std::runtime_error("The wishlists' rows were not read");
    return elapsed;
}

// Needs a book that already holds wishlists, because it takes the first one; main therefore calls
// it after the listOpen rounds. It returns the slowest single key, not an average, so one slow
// save or layout shows up.
double longestNoteKeystroke(BenchWindow& window)
{
    const std::shared_ptr<WishlistModel> shown = window.book().wishlists().front();
    window.router().push(AppRoute(WishlistChartRouteArgs { .wishlistModel = shown }));
    AppFormField* note = nullptr;
    // Looks the field up again on each poll, because the page on top may not be the chart yet or
    // may not have shown the field.
    if (!QTest::qWaitFor(
            [&] {
                note = window.router().top()->findChild<AppFormField*>(QStringLiteral("wishlistNote"));
                return note && note->isVisible();
            },
            30'000))
        throw std::runtime_error("The chart showed no note field");
    QWidget* editor = note->editor();
    editor->setFocus();
    double longest = 0;
    const QString typed = QStringLiteral("Deliver to the second plant, gate 4. ");
    for (int key = 0; key < noteKeystrokes; ++key) {
        // The sentence has 37 characters and starts over when it runs out: 40 keys type it once
        // and then "Del", while the 5 keys of quick mode type "Deliv".
        const QChar character = typed.at(key % typed.size());
        QElapsedTimer timer;
        timer.start();
        // The key events are delivered synchronously, so the time covers what the editor's
        // handlers do directly. Work they leave to the event loop is not part of it.
        QTest::keyClick(editor, character.toLatin1());
        longest = std::max(longest, double(timer.nsecsElapsed()) / 1e6);
    }
    // Read back straight after the last key with no wait in between, so the note must already be
    // in the repository by then. The length matches because the note started out empty; a second
    // run on the same wishlist would find the earlier text in the way.
    const auto stored
        = ServiceLocator::instance().get<Repository>().documentDatabaseRepository.getWishlistUpload();
    const auto same = std::find_if(
        stored.begin(), stored.end(), [&](const auto& candidate) { return candidate->uuid == shown->uuid; });
    if (same == stored.end() || (*same)->note.value_or(QString()).size() != noteKeystrokes)
        throw std::runtime_error("The note was not stored with every keystroke");
    window.router().pop();
    return longest;
}

// A wishlist of `rowCount` rows, one in ten of them custom with photos, `photoCount` photos in all,
// whose photo and thumbnail files are real JPEG pictures under the application folder.
std::shared_ptr<WishlistModel> wishlistWithPhotos(int rowCount, int photoCount)
{
    const WishlistPhotoFiles files(appContext().directoryPath);
    // The made-up id serves to learn which folder such a file belongs in. Saving an image does not
    // create missing folders, so both must exist before the loop writes into them.
    QDir().mkpath(QFileInfo(files.photoPath(QUuid::createUuid().toString(QUuid::WithoutBraces))).path());
    QDir().mkpath(QFileInfo(files.thumbnailPath(QUuid::createUuid().toString(QUuid::WithoutBraces))).path());
    auto model = std::make_shared<WishlistModel>(
        WishlistModel { .uuid = QUuid::createUuid().toString(QUuid::WithoutBraces),
            .name = QStringLiteral("PRESS LINE 4"),
            .createdAt = QDateTime::currentDateTime(),
            .note = QStringLiteral("Deliver to the second plant, gate 4.") });
    // At least one row is custom, so the photos have somewhere to go even with fewer than ten
    // rows.
    const int customRows = std::max(1, rowCount / 10);
    int photos = 0;
    for (int row = 0; row < rowCount; ++row) {
        // The second condition matters when the row count is no multiple of ten: 55 rows give 5
        // custom rows (0, 10, 20, 30 and 40), and row 50 stays an ordinary one.
        const bool custom = row % 10 == 0 && row / 10 < customRows;
        auto item = std::make_shared<WishlistItemModel>(
            WishlistItemModel { .uuidRow = QUuid::createUuid().toString(QUuid::WithoutBraces),
                .itemCode = QStringLiteral("AL%1").arg(10000 + row),
                .itemName = QStringLiteral("Needle plate for the twin-needle lockstitch %1").arg(row),
                .itemQuantity = 1 + row % 7,
                .isCustom = custom });
        // Shares the photos still left among the custom rows still to come, so the total comes out
        // exact. For 7 photos over 5 custom rows the shares are 1, 1, 1, 2 and 2.
        const int rowPhotos = custom ? (photoCount - photos) / std::max(1, customRows - row / 10) : 0;
        for (int photo = 0; photo < rowPhotos; ++photo, ++photos) {
            const QString name = QUuid::createUuid().toString(QUuid::WithoutBraces);
            QImage picture(1280, 960, QImage::Format_RGB32);
            picture.fill(QColor(40 + photos % 200, 90, 160));
            // Keeps the 4:3 shape of the picture. The height of 180 is also the basis of the row
            // advance in barePdf.
            QImage thumbnail = picture.scaled(240, 180);
            if (!picture.save(files.photoPath(name), "JPG")
                || !thumbnail.save(files.thumbnailPath(name), "JPG"))
                throw std::runtime_error("Cannot write the benchmark's photos");
            item->wishlistImages.add(
                std::make_shared<WishlistImageModel>(WishlistImageModel { .photoName = name }));
        }
        model->wishlistItems.add(item);
    }
    return model;
}

WishlistSheetLabels sheetLabels()
{
    return { .company = QStringLiteral("Veltra"),
        .state = QStringLiteral("Draft"),
        .date = QLocale().toString(QDate::currentDate(), QLocale::LongFormat),
        .code = QStringLiteral("Code"),
        .name = QStringLiteral("Name"),
        .quantity = QStringLiteral("Quantity"),
        .custom = QStringLiteral("Custom"),
        .photos = QStringLiteral("Photos"),
        .note = QStringLiteral("Note"),
        .customMark = QStringLiteral("Yes") };
}

// The figures of one export round. measurePdfExport picks the total and the stall separately, so
// the two it prints may come from different rounds.
struct ExportFigure
{
    double totalMs;
    double longestStallMs;
};

// The export as the page runs it: the sheet taken from the wishlist on the UI thread, the file
// written on a worker, the event loop watched meanwhile.
ExportFigure pdfExport(const WishlistModel& wishlist, const QString& path)
{
    bool done = false;
    std::exception_ptr failure;
    QElapsedTimer timer;
    timer.start();
    StallWatch watch;
    // The lambda needs a name that outlives the export: a coroutine reaches its captures through
    // the lambda object, and a temporary would be gone by the time the coroutine resumes after
    // co_await.
    auto exporting = [&]() -> QCoro::Task<> {
        try {
            WishlistSheet sheet
                = WishlistSheet::of(wishlist, sheetLabels(), WishlistPhotoFiles(appContext().directoryPath));
            co_await WishlistSheetFiles::writePdf(std::move(sheet), path);
        } catch (...) {
            // Kept rather than let out, so that the flag below is still set and the waiting loop
            // ends at once. The caller rethrows it afterwards.
            failure = std::current_exception();
        }
        done = true;
    };
    // The task starts running at this call, so the sheet is built here on the UI thread, before
    // the event loop is entered. The stall watch already exists by then.
    QCoro::Task<> task = exporting();
    if (!runEventLoopUntil([&] { return done; }, 120'000))
        throw std::runtime_error("The PDF export did not end");
    // Taken before the checks below, so that looking at the file does not add to the time.
    const ExportFigure figure { double(timer.nsecsElapsed()) / 1e6, watch.longestStallMs() };
    if (failure)
        std::rethrow_exception(failure);
    if (QFileInfo(path).size() == 0)
        throw std::runtime_error("The PDF export wrote nothing");
    return figure;
}

// What writing the same rows and thumbnails to a PDF needs at least: every line and picture
// painted in place on a PDF writer, with no layout of a document.
double barePdf(const WishlistModel& wishlist, const QString& path)
{
    const WishlistPhotoFiles files(appContext().directoryPath);
    QElapsedTimer timer;
    timer.start();
    QPdfWriter writer(path);
    // Set before the painter opens, so that the font metrics and the page height are both in dots
    // at 300 per inch.
    writer.setResolution(300);
    QPainter painter(&writer);
    const int lineHeight = painter.fontMetrics().height() * 2;
    const int pageHeight = writer.height();
    // Text is placed by its baseline, so the first line starts one line height down; at 0 it would
    // lie above the page's edge.
    int y = lineHeight;
    // Starts a new page when a block of this height would cross the bottom edge. It moves y only
    // in that case; the caller adds the height after drawing.
    const auto advance = [&](int height) {
        if (y + height > pageHeight) {
            writer.newPage();
            y = lineHeight;
        }
    };
    for (const auto& row : wishlist.wishlistItems) {
        advance(lineHeight);
        painter.drawText(0, y,
            row->itemCode.value_or(QString()) + QStringLiteral("  ") + row->itemName.value_or(QString())
                + QStringLiteral("  ") + QString::number(row->itemQuantity.value_or(0)));
        y += lineHeight;
        int x = 0;
        for (const auto& image : row->wishlistImages) {
            // Loaded inside the timed part, so reading and decoding the JPEG files counts towards
            // the bare figure.
            const QImage thumbnail(files.thumbnailPath(image->photoName.value_or(QString())));
            const QSize drawn = thumbnail.size() * 2;
            advance(drawn.height());
            painter.drawImage(QRect(QPoint(x, y), drawn), thumbnail);
            x += drawn.width() + lineHeight;
        }
        // x has moved only if the row had pictures. 360 is the thumbnail height of 180 drawn at
        // twice its size, so it must change along with the size chosen in wishlistWithPhotos.
        if (x > 0)
            y += 360 + lineHeight;
    }
    // Finishes the PDF within the timed part; left to the destructor, that work would fall after
    // the time is read.
    painter.end();
    return double(timer.nsecsElapsed()) / 1e6;
}

void measurePdfExport(int rowCount, int photoCount)
{
    const std::shared_ptr<WishlistModel> exported = wishlistWithPhotos(rowCount, photoCount);
    const QString ours = appContext().pathOf(QStringLiteral("export.pdf"));
    const QString bare = appContext().pathOf(QStringLiteral("bare.pdf"));
    std::vector<ExportFigure> figures;
    std::vector<double> floors;
    // Both writers take turns on the same wishlist, so a slow spell of the machine is likely to
    // touch both. Creating the photos happens before and is not timed.
    for (int round = 0; round < rounds; ++round) {
        floors.push_back(barePdf(*exported, bare));
        figures.push_back(pdfExport(*exported, ours));
    }
    // The fastest round stands for the time, but the longest stall is taken over all rounds, so a
    // freeze in a slower round still shows.
    const auto best = std::min_element(figures.begin(), figures.end(),
        [](const ExportFigure& left, const ExportFigure& right) { return left.totalMs < right.totalMs; });
    double longestStall = 0;
    for (const ExportFigure& figure : figures)
        longestStall = std::max(longestStall, figure.longestStallMs);
    const double floor = *std::min_element(floors.begin(), floors.end());
    std::printf("pdf export: %d rows, %d photos\n", rowCount, photoCount);
    print("bare pdf ms", floor, "ms");
    print("pdf export ms", best->totalMs, "ms");
    std::printf("pdf export ratio: %.2f\n", best->totalMs / floor);
    print("pdf export longest stall ms", longestStall, "ms");
}

} // namespace

int main(int argc, char* argv[])
{
    // Must come before the QApplication, which picks its platform plugin while it is constructed.
    useOffscreenPlatform();
    QApplication application(argc, argv);
    const BenchmarkOptions options = BenchmarkOptions::parse(argc, argv);
    wishlistCount = options.quick ? 20 : 1000;
    rounds = options.rounds(3);
    noteKeystrokes = options.quick ? 5 : 40;

    QLoggingCategory::setFilterRules(QStringLiteral("veltra.*.debug=false"));
    try {
        QTemporaryDir folder;
        AppContext& context = appContext();
        // Set before the store path is derived and the repository is built, since both start from
        // this folder. The photos and the PDF files go below it too.
        context.directoryPath = folder.path();
        const QString storeFile = context.pathOf(QStringLiteral("store"));
        auto repository
            = std::make_shared<Repository>(context.settings, context.prefs, context.directoryPath);
        repository->storeScope.store = ObjectStore::open(storeFile);
        ServiceLocator::instance().registerSingleton<Repository>(repository);
        repository->documentDatabaseRepository.useAccount(account);
        fillStore();
        std::printf("store: %d wishlists of %d rows\n", wishlistCount, rowsPerWishlist);

        // Created after the repository is registered, because the window's constructor fetches it
        // from the locator.
        BenchWindow window;
        std::vector<double> ours;
        std::vector<double> bare;
        for (int round = 0; round < rounds; ++round) {
            bare.push_back(bareRead(repository->storeScope.store->filePath()));
            ours.push_back(listOpen(window));
        }
        const double bestOurs = *std::min_element(ours.begin(), ours.end());
        const double bestBare = *std::min_element(bare.begin(), bare.end());
        print("bare read ms", bestBare, "ms");
        print("list open ms", bestOurs, "ms");
        std::printf("list open ratio: %.2f\n", bestOurs / bestBare);
        print("note keystroke ms", longestNoteKeystroke(window), "ms");
        // Either size gives one photo per custom row: 500 rows have 50 custom rows for 50 photos,
        // and 50 rows have 5 for 5.
        measurePdfExport(options.quick ? 50 : 500, options.quick ? 5 : 50);
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "bench_wishlists failed: %s\n", error.what());
        return 1;
    }
}
