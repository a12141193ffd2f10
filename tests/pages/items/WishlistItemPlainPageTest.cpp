// The item list against the real portal and store: where the catalogue comes from (the store
// within a day, the portal after two), the sync button, a failed download, the quantity controls
// with the mouse and the keyboard, the sheets of the search mode and the product group, the rows
// at 0 dropped from the wishlist once the page has gone, the count and the no-match state, the
// order by code, the choices kept for the run, and the row's context menu.

#include "pages/items/WishlistItemPlainPage.h"

#include "ClientFixture.h"
#include "PageTestWindow.h"
#include "PortalProcess.h"
#include "content/WishlistBook.h"
#include "core/AppContext.h"
#include "core/DetachedTask.h"
#include "core/ServiceLocator.h"
#include "pages/chrome/CommonRoutes.h"
#include "pages/items/ItemChoiceSheet.h"
#include "pages/items/ItemRowDelegate.h"
#include "pages/items/ItemRowListView.h"
#include "repository/Repository.h"
#include "ui/kit/AppEmptyState.h"
#include "ui/kit/AppIconButton.h"
#include "ui/kit/ThemedLabel.h"
#include "ui/shell/AppRouter.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QUuid>
#include <map>

using namespace Qt::StringLiterals;

namespace {

// The size of the portal's catalogue, handed to the portal process below. The tests count rows
// against it, but countAndNoMatchState() spells the number out in its texts, so a new value has to
// be changed there too.
constexpr int portalItems = 60;

// Builds a row that belongs to no wishlist until a test adds it. An empty quantity and 0 are
// different cases: on leaving the page, a row without a quantity stays and a row at 0 goes.
std::shared_ptr<WishlistItemModel> wishlistRow(const QString& code, std::optional<qint64> quantity)
{
    auto row = std::make_shared<WishlistItemModel>();
    row->uuidRow = QUuid::createUuid().toString(QUuid::WithoutBraces);
    row->itemCode = code;
    row->itemName = u"name of "_s + code;
    row->itemQuantity = quantity;
    row->isCustom = false;
    return row;
}

// Starts without rows, so the first row a test adds or the page appends is wishlistItems[0].
std::shared_ptr<WishlistModel> newWishlist()
{
    auto wishlist = std::make_shared<WishlistModel>();
    wishlist->uuid = QUuid::createUuid().toString(QUuid::WithoutBraces);
    wishlist->createdAt = QDateTime::currentDateTime();
    return wishlist;
}

// Gives the first row with the code, or null when there is none. Callers use the result at once,
// so a code that is not in the catalogue ends in a null access and not in a failed comparison.
std::shared_ptr<WishlistItemModel> rowWithCode(
    const std::vector<std::shared_ptr<WishlistItemModel>>& rows, const QString& code)
{
    for (const auto& row : rows) {
        if (row->itemCode == code)
            return row;
    }
    return nullptr;
}

// Keeps the order of the rows and turns a missing code into an empty string, so the list has as
// many entries as there are rows and can be compared for order as well as content.
QStringList codesOf(const std::vector<std::shared_ptr<WishlistItemModel>>& rows)
{
    QStringList codes;
    for (const auto& row : rows)
        codes.append(row->itemCode.value_or(QString()));
    return codes;
}

// The quantities the wishlist holds, as "code=quantity" ("code=-" without one), in its order.
QStringList quantitiesOf(const WishlistModel& wishlist)
{
    QStringList quantities;
    for (const auto& row : wishlist.wishlistItems)
        quantities.append(row->itemCode.value_or(QString()) + u'='
            + (row->itemQuantity ? QString::number(*row->itemQuantity) : u"-"_s));
    return quantities;
}

// Shows the item list as the brand page does; `left` turns true once it has gone.
QCoro::Task<> pickItems(AppRouter& router, std::shared_ptr<WishlistModel> wishlist, bool* left)
{
    ServiceLocator& services = ServiceLocator::instance();
    // The coroutine owns its share of the wishlist from here on and resumes only when the page's
    // pickItems() has finished.
    co_await WishlistItemPlainPage::pickItems(
        router, services.get<Repository>(), services.get<WishlistBook>(), std::move(wishlist));
    // Set last, so a test that sees `left` true may read the wishlist in its final state. The
    // caller's bool has to live until then.
    if (left)
        *left = true;
}

// The choice sheet on top once it has risen to its resting place; null when none came.
ItemChoiceSheet* waitForChoiceSheet(PageTestWindow& window)
{
    ItemChoiceSheet* sheet = nullptr;
    // qWaitFor() runs the event loop between polls, which lets the sheet be pushed and its
    // animation move. The top of the router is read again on each poll because the sheet may not
    // be there yet at first.
    const bool risen = QTest::qWaitFor(
        [&] {
            sheet = qobject_cast<ItemChoiceSheet*>(window.router().top());
            // A QRect's bottom() is its last pixel row, hence the + 1. A sheet 300 px high at y =
            // 400 in a parent 700 px high has bottom() 699, and 699 + 1 == 700 means it rests.
            // Clicking earlier could hit a list that is still moving.
            return sheet && sheet->isVisible()
                && sheet->geometry().bottom() + 1 == sheet->parentWidget()->height();
        },
        10'000);
    // After a timeout `sheet` may point to a sheet that never came to rest, so the result of the
    // wait decides and not the pointer.
    return risen ? sheet : nullptr;
}

// Clicks entry `row` of the sheet's list.
void clickEntry(ItemChoiceSheet* sheet, int row)
{
    // visualRect() is in the viewport's coordinates, so the click goes to the viewport and not to
    // the list. The entry must be in view, or the point lies outside it.
    QListView* list = sheet->list();
    QTest::mouseClick(
        list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(row, 0)).center());
}

} // namespace

// One portal process serves the whole run, while the client and its store are built anew around
// each test. Qt Test calls the private slots as tests; a slot ending in _data fills the table for
// the test of the same name, which then runs once per table row.
class WishlistItemPlainPageTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void catalogueComesFromTheStoreWithinADay_data();
    void catalogueComesFromTheStoreWithinADay();
    void syncTwiceGivesEveryItemOnce();
    void failedDownloadShowsTheErrorAndTheStoredCatalogue();

    void rowsFillADesktopWindow_data();
    void rowsFillADesktopWindow();
    void leavingDropsExactlyTheRowsAtZero();
    void keyboardFindsAndSetsQuantities();
    void rowsAnnounceCodeNameAndQuantity();
    void rowSelectedByAnAssistiveToolTakesTheKeys();
    void assistiveActionsDoWhatTheClickDoes_data();
    void assistiveActionsDoWhatTheClickDoes();
    void searchBarButtonsCarryNames();
    void modeSheetChoosesAndDismissingKeepsTheMode();
    void productGroupSheetFiltersAndDismissingRemovesTheFilter();
    void resetKeepsTheModeAndClearsTheRest();
    void countAndNoMatchState();
    void byCodeOrdersTheShownRows();
    void choicesStayForTheRun();
    void rowMenuActs_data();
    void rowMenuActs();

private:
    // Reaches the home page, then shows the item list of `wishlist` as the brand page does and
    // waits until it has loaded; `left` turns true once the page has gone and the wishlist has
    // been cleaned.
    WishlistItemPlainPage* openPage(
        PageTestWindow& window, const std::shared_ptr<WishlistModel>& wishlist, bool* left = nullptr);
    // Takes null as a failure, so the result of a cast can be passed in unchecked.
    static bool waitUntilLoaded(WishlistItemPlainPage* page);
    void storeCatalogue(const QStringList& codes) const;

    // Lives as long as the test object, so its request counts add up over the tests. It is
    // declared before m_client, which is built from it, so that the client is destroyed first even
    // if cleanup() has not run.
    PortalProcess m_portal { portalItems };
    std::unique_ptr<ClientFixture> m_client;
};

// Runs once before the first test. When the portal does not start, the failure here keeps Qt Test
// from running the tests at all.
void WishlistItemPlainPageTest::initTestCase()
{
    QVERIFY2(m_portal.start(), qPrintable(m_portal.errorString()));
}

void WishlistItemPlainPageTest::init()
{
    // Faults live in the shared portal, so one that a failed test left unused would otherwise hit
    // the next test's requests.
    m_portal.clearFaults();
    m_client = std::make_unique<ClientFixture>(m_portal);
    // The store is opened before the session is put in, and both are done before a test creates
    // its window, which is expected to arrive at the home page.
    m_client->openStore();
    m_client->storeSession(m_portal.demoEmail(), m_portal.demoPassword());
}

// Runs after each test, failed ones included. The test windows are locals of the test functions
// and are already gone by now, so no page outlives the client.
void WishlistItemPlainPageTest::cleanup()
{
    m_client.reset();
}

bool WishlistItemPlainPageTest::waitUntilLoaded(WishlistItemPlainPage* page)
{
    // Waiting runs the event loop, without which the download's answer would not be handled. A
    // null page gives false at once and does not use up the 20 seconds.
    return page && QTest::qWaitFor([&] { return !page->isLoading(); }, 20'000);
}

// Returns null when any step fails, so callers check the page before they use it. It can be called
// again in the same window once the home page is the only one left, as choicesStayForTheRun()
// does.
WishlistItemPlainPage* WishlistItemPlainPageTest::openPage(
    PageTestWindow& window, const std::shared_ptr<WishlistModel>& wishlist, bool* left)
{
    if (!window.waitForOnlyPage(CommonRoutes::home))
        return nullptr;
    // The task is not awaited: it ends only when the page has gone, long after this method has
    // returned.
    runDetached(pickItems(window.router(), wishlist, left), "Picking items in a test");
    // The top is read without a wait, so this relies on pickItems() having pushed the page before
    // it first suspends. If another page is on top, the cast gives null and the check below fails.
    auto* page = qobject_cast<WishlistItemPlainPage*>(window.router().top());
    // The transition is awaited first, so that tests click on a page that has stopped moving, and
    // then the loading of the rows.
    if (!window.waitForTransitions() || !waitUntilLoaded(page))
        return nullptr;
    return page;
}

// Writes straight to the client's store and leaves lastItemsDownload alone, so each test decides
// for itself whether opening the page reads these items or asks the portal.
void WishlistItemPlainPageTest::storeCatalogue(const QStringList& codes) const
{
    std::vector<std::shared_ptr<ItemModel>> items;
    for (const QString& code : codes)
        items.push_back(
            std::make_shared<ItemModel>(ItemModel { 0, code, u"stored "_s + code, u"G"_s, u"Group"_s }));
    m_client->repository().itemDatabaseRepository.putItems(items);
}

void WishlistItemPlainPageTest::catalogueComesFromTheStoreWithinADay_data()
{
    QTest::addColumn<int>("hoursSinceDownload"); // -1: never downloaded
    // The rows at 36 and 48 hours enclose the limit: after a day and a half the store is still
    // used, after two full days the portal is asked.
    QTest::addColumn<bool>("downloads");
    QTest::newRow("never downloaded") << -1 << true;
    QTest::newRow("an hour ago") << 1 << false;
    QTest::newRow("a day and a half ago") << 36 << false;
    QTest::newRow("two days ago") << 48 << true;
    QTest::newRow("a week ago") << 24 * 7 << true;
}

void WishlistItemPlainPageTest::catalogueComesFromTheStoreWithinADay()
{
    QFETCH(int, hoursSinceDownload);
    QFETCH(bool, downloads);
    // Stored in descending order on purpose: the page is expected to list S1 before S2, so it
    // cannot simply follow the order of storing.
    storeCatalogue({ u"S2"_s, u"S1"_s });
    // -1 leaves the time unset, which stands for a client that has never downloaded. Otherwise the
    // time is moved back, by 36 * 3600 = 129600 seconds for the 36 hour row.
    if (hoursSinceDownload >= 0)
        appContext().lastItemsDownload = QDateTime::currentDateTime().addSecs(-3600LL * hoursSinceDownload);
    // The portal has counted the requests of earlier tests too, so only the difference from here
    // says what this opening asked for.
    const int requestsBefore = countRequests(m_portal, u"getItems"_s);
    const QDateTime opened = QDateTime::currentDateTime();

    PageTestWindow window;
    WishlistItemPlainPage* page = openPage(window, newWishlist());
    QVERIFY(page);
    // Exactly one request is expected for a download, so asking twice fails as well as not asking.
    QCOMPARE(countRequests(m_portal, u"getItems"_s) - requestsBefore, downloads ? 1 : 0);
    if (downloads) {
        // The portal's catalogue merged into the store's, and the time of the download recorded.
        QCOMPARE(int(page->allRows().size()), portalItems);
        // The second of slack accepts a time that was recorded without its fraction: opened at
        // 12:00:00.700 and recorded as 12:00:00 still passes.
        QVERIFY(appContext().lastItemsDownload && *appContext().lastItemsDownload >= opened.addSecs(-1));
        QVERIFY(m_client->storedValue(u"LAST_DOWNLOAD_ITEM"_s).has_value());
    } else {
        QCOMPARE(codesOf(page->allRows()), QStringList({ u"S1"_s, u"S2"_s }));
        // The test set the time only in the context, so a value in the store could only have come
        // from a download.
        QVERIFY(!m_client->storedValue(u"LAST_DOWNLOAD_ITEM"_s).has_value());
    }
    // Without a filter the page shows each row it has, whichever source filled it.
    QCOMPARE(page->shownRows().size(), page->allRows().size());
}

void WishlistItemPlainPageTest::syncTwiceGivesEveryItemOnce()
{
    // A fresh download time makes the opening read the store, so the syncs below are the first
    // downloads of this test.
    appContext().lastItemsDownload = QDateTime::currentDateTime();
    // The portal has this code too. It must end up as one row and keep the quantity 2 from the
    // wishlist.
    storeCatalogue({ u"AL10000"_s });
    auto wishlist = newWishlist();
    wishlist->wishlistItems.add(wishlistRow(u"AL10000"_s, 2));
    PageTestWindow window;
    WishlistItemPlainPage* page = openPage(window, wishlist);
    QVERIFY(page);
    const QDateTime recorded = *appContext().lastItemsDownload;
    // The kind of what the router showed on top, each time its stack changed.
    QStringList tops;
    // Goes before `tops`: the window's router changes its stack again as the window goes.
    QObject listening;
    connect(&window.router(), &AppRouter::stackChanged, &listening, [&] {
        tops << QString::fromLatin1(
            window.router().top() ? window.router().top()->metaObject()->className() : "");
    });
    for (int round = 0; round < 2; ++round) {
        // Cleared before each click, so that the first entry belongs to this round and not to the
        // previous dialog closing.
        tops.clear();
        window.click(u"syncButton"_s);
        // Checked without a wait: loading has to begin within the click. Otherwise
        // waitUntilLoaded() would return at once and the checks below would look at the old state.
        QVERIFY(page->isLoading());
        QVERIFY(waitUntilLoaded(page));
        // The download's dialog stood over the page until the catalogue was stored.
        QCOMPARE(tops.value(0), u"ProgressDialog"_s);
        // The dialog may leave the stack a little after loading has ended, so the page is given
        // time to be on top again before the next click.
        QTRY_COMPARE(QString::fromLatin1(window.router().top()->metaObject()->className()),
            u"WishlistItemPlainPage"_s);
    }
    const QStringList codes = codesOf(page->allRows());
    QCOMPARE(codes.size(), portalItems);
    // The set drops repeated codes. Of 60 rows with one code twice it would hold 59, so equal
    // sizes mean that no item came in twice.
    QCOMPARE(QSet<QString>(codes.begin(), codes.end()).size(), portalItems);
    // The stored row keeps its quantity; the sync does not renew the time of the last download.
    QCOMPARE(rowWithCode(page->allRows(), u"AL10000"_s)->itemQuantity, 2);
    QCOMPARE(*appContext().lastItemsDownload, recorded);
    // The context was set by hand and is unchanged, so this stored value was written by the syncs.
    QVERIFY(m_client->storedValue(u"LAST_DOWNLOAD_ITEM"_s).has_value());
}

void WishlistItemPlainPageTest::failedDownloadShowsTheErrorAndTheStoredCatalogue()
{
    storeCatalogue({ u"S1"_s });
    // Has to be in place before the page opens, because a client that never downloaded asks the
    // portal right then. Only one request fails; the portal answers normally afterwards.
    m_portal.injectFault({ { "endpoint", "getItems" }, { "status", 500 }, { "times", 1 } });
    PageTestWindow window;
    WishlistItemPlainPage* page = openPage(window, newWishlist());
    QVERIFY(page);
    // The message may appear after loading has ended, so it gets its own wait.
    QVERIFY(QTest::qWaitFor([&] { return !window.snackBarText().isEmpty(); }, 5'000));
    QCOMPARE(codesOf(page->shownRows()), QStringList({ u"S1"_s }));
    // The failed download counts as a download: the next opening within a day reads the store.
    QVERIFY(appContext().lastItemsDownload.has_value());
}

void WishlistItemPlainPageTest::rowsFillADesktopWindow_data()
{
    QTest::addColumn<QSize>("windowSize");
    QTest::addColumn<int>("leastWholeRows");
    // The counts are lower limits for whole rows. At the greatest row height allowed below, 56 px,
    // 9 rows take 504 of the 700 px and 16 rows take 896 of 1080, which leaves the rest for the
    // bars around the list.
    QTest::newRow("default window") << QSize(1000, 700) << 9;
    QTest::newRow("full HD") << QSize(1920, 1080) << 16;
}

void WishlistItemPlainPageTest::rowsFillADesktopWindow()
{
    QFETCH(QSize, windowSize);
    QFETCH(int, leastWholeRows);
    PageTestWindow window;
    WishlistItemPlainPage* page = openPage(window, newWishlist());
    QVERIFY(page);
    window.window().resize(windowSize);
    ItemRowListView* list = page->listView();
    const QRect viewport = list->viewport()->rect();
    // Reads the viewport anew on each call, because the layout follows the resize only later. A
    // row counts when its whole rectangle lies inside, so one cut off at the lower edge does not.
    const auto wholeRows = [&] {
        int count = 0;
        for (int row = 0; row < list->model()->rowCount(); ++row) {
            if (list->viewport()->rect().contains(list->visualRect(list->model()->index(row, 0))))
                ++count;
        }
        return count;
    };
    QTRY_VERIFY2(wholeRows() >= leastWholeRows,
        qPrintable(
            u"%1 whole rows in a viewport %2 px high"_s.arg(wholeRows()).arg(list->viewport()->height())));
    QVERIFY(!viewport.isEmpty());
    const QRect first = list->visualRect(list->model()->index(0, 0));
    QVERIFY2(first.height() <= 56, qPrintable(u"a one-line row is %1 px high"_s.arg(first.height())));
}

void WishlistItemPlainPageTest::leavingDropsExactlyTheRowsAtZero()
{
    auto wishlist = newWishlist();
    wishlist->wishlistItems.add(wishlistRow(u"CUSTOM"_s, std::nullopt)); // no quantity: stays
    wishlist->wishlistItems.add(wishlistRow(u"BR-40000"_s, 0)); // at 0 already: goes
    PageTestWindow window;
    bool left = false;
    WishlistItemPlainPage* page = openPage(window, wishlist, &left);
    QVERIFY(page);
    // Looks the row up on each use among all rows of the page, so no filter can hide it.
    const auto rowOf = [&](const QString& code) { return rowWithCode(page->allRows(), code); };

    // The item whose only wishlist row is at 0 starts again at 0 with a row of its own.
    QCOMPARE(rowOf(u"BR-40000"_s)->itemQuantity, 0);
    // The page's row differs from the wishlist's row at index 1, so leaving has to remove the old
    // one although the page never changed it.
    QVERIFY(rowOf(u"BR-40000"_s)->uuidRow != wishlist->wishlistItems[1]->uuidRow);

    // The first change of a quantity appends the page's row to the wishlist, so the order expected
    // below is the order in which the rows were first touched.
    page->increment(rowOf(u"AL10000"_s)); // 1: stays
    page->increment(rowOf(u"CV50000"_s));
    page->decrement(rowOf(u"CV50000"_s)); // back to 0: goes
    page->quantityTyped(rowOf(u"DN60000"_s), u"7"_s);
    page->quantityTyped(rowOf(u"DN60000"_s), u""_s); // emptied: 0, goes
    page->quantityTyped(rowOf(u"ES70000"_s), u"12"_s); // stays
    // While the page is open the rows at 0 are still in the wishlist. BR-40000 appears once,
    // because the page's own row for it was not touched.
    QCOMPARE(quantitiesOf(*wishlist),
        QStringList({ u"CUSTOM=-"_s, u"BR-40000=0"_s, u"AL10000=1"_s, u"CV50000=0"_s, u"DN60000=0"_s,
            u"ES70000=12"_s }));
    QVERIFY(window.find<QPushButton>(u"chartAction"_s)->isVisible());

    window.router().pop();
    // The wishlist is cleaned only after the page has gone, so reading it right after pop() would
    // be too early.
    QVERIFY(QTest::qWaitFor([&] { return left; }, 5'000));
    QCOMPARE(quantitiesOf(*wishlist), QStringList({ u"CUSTOM=-"_s, u"AL10000=1"_s, u"ES70000=12"_s }));
}

void WishlistItemPlainPageTest::keyboardFindsAndSetsQuantities()
{
    auto wishlist = newWishlist();
    PageTestWindow window;
    WishlistItemPlainPage* page = openPage(window, wishlist);
    QVERIFY(page);
    ItemRowListView* list = page->listView();

    // Ctrl+F reaches the search; the typed text narrows the rows at once.
    list->setFocus();
    QTest::keyClick(list, Qt::Key_F, Qt::ControlModifier);
    auto* field = window.find<QLineEdit>(u"itemSearchField"_s);
    QVERIFY(field->hasFocus());
    // Typed in lower case although the codes are in capitals, which shows that the search ignores
    // case.
    QTest::keyClicks(field, u"br-4000"_s);
    QCOMPARE(page->filters().searchText, u"br-4000"_s);
    // The first answer covers the rows whose texts are ready; the page refines it on its own.
    QTRY_VERIFY(!page->shownRows().empty());
    // Holds for the first, partial answer too: it may lack rows, but each row in it has to match.
    for (const auto& row : page->shownRows())
        QVERIFY(row->itemCode->startsWith(u"BR-4000"_s));

    // Down moves on to the first row; + and - step it; digits type its quantity.
    QTest::keyClick(field, Qt::Key_Down);
    QVERIFY(list->hasFocus());
    // Held as a shared pointer, because the shown rows change with the filter while this row is
    // still compared.
    const std::shared_ptr<WishlistItemModel> first = page->shownRows().front();
    QTest::keyClick(list, Qt::Key_Plus);
    QTest::keyClick(list, Qt::Key_Plus);
    QTest::keyClick(list, Qt::Key_Minus);
    QCOMPARE(first->itemQuantity, 1);
    // The digit opens the editor and becomes its first character. It replaces the 1 that was
    // there, so 4 and 2 give 42 and not 142.
    QTest::keyClick(list, Qt::Key_4);
    auto* editor = list->findChild<QLineEdit*>(u"quantityEditor"_s);
    QVERIFY(editor && editor->hasFocus());
    QTest::keyClick(editor, Qt::Key_2);
    // Checked before Return: the quantity follows each typed digit and does not wait for the
    // editor to close.
    QCOMPARE(first->itemQuantity, 42);
    // Stepping and typing changed the same row several times, yet it was added to the wishlist
    // only once.
    QCOMPARE(wishlist->wishlistItems.size(), 1U);
    QCOMPARE(wishlist->wishlistItems[0]->itemQuantity, 42);
    QTest::keyClick(editor, Qt::Key_Return);
    QTRY_VERIFY(list->hasFocus());
    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(list->currentIndex().row(), 1);

    // Escape empties the search first, then leaves the page.
    QTest::keyClick(list, Qt::Key_Escape);
    QVERIFY(page->filters().searchText.isEmpty());
    QCOMPARE(field->text(), QString());
    QCOMPARE(int(page->shownRows().size()), portalItems);
    QTest::keyClick(list, Qt::Key_Escape);
    // Only the pointer is compared. The page may already be deleted here and must not be used.
    QTRY_VERIFY(window.router().top() != page);
}

void WishlistItemPlainPageTest::rowsAnnounceCodeNameAndQuantity()
{
    auto wishlist = newWishlist();
    wishlist->wishlistItems.add(wishlistRow(u"AL10000"_s, 3));
    PageTestWindow window;
    WishlistItemPlainPage* page = openPage(window, wishlist);
    QVERIFY(page);
    page->setSearchText(u"AL10000"_s);
    // The search refines itself once the texts are all lowered.
    QTRY_COMPARE(page->shownRows().size(), 1U);
    // Taken after the search has settled, since a plain model index does not survive a change of
    // the rows. The steps below change only the data of row 0, so it stays usable.
    const QModelIndex index = page->listView()->model()->index(0, 0);
    const QString name = page->shownRows().front()->itemName.value_or(QString());
    QCOMPARE(index.data(Qt::AccessibleTextRole).toString(), u"AL10000, "_s + name + u", 3"_s);

    // A click on the painted plus and minus steps the row as the buttons would.
    const QRect rowRect = page->listView()->visualRect(index);
    // The buttons are painted and are not widgets of their own, so the delegate works out their
    // places from the row's rectangle and the click goes to the viewport.
    const QPoint plus = ItemRowDelegate::partArea(rowRect, ItemRowDelegate::Part::Plus).center();
    QTest::mouseClick(page->listView()->viewport(), Qt::LeftButton, {}, plus);
    QCOMPARE(index.data(Qt::AccessibleTextRole).toString(), u"AL10000, "_s + name + u", 4"_s);
    QCOMPARE(wishlist->wishlistItems[0]->itemQuantity, 4);
    const QPoint minus = ItemRowDelegate::partArea(rowRect, ItemRowDelegate::Part::Minus).center();
    QTest::mouseClick(page->listView()->viewport(), Qt::LeftButton, {}, minus);
    QCOMPARE(wishlist->wishlistItems[0]->itemQuantity, 3);
}

void WishlistItemPlainPageTest::rowSelectedByAnAssistiveToolTakesTheKeys()
{
    auto wishlist = newWishlist();
    PageTestWindow window;
    WishlistItemPlainPage* page = openPage(window, wishlist);
    QVERIFY(page);
    ItemRowListView* list = page->listView();
    page->setSearchText(u"BR-4000"_s);
    // The search answers the rows it has lowered so far at once, and every match once all are.
    QTRY_VERIFY(page->shownRows().size() > 2);

    // A screen reader chooses a row through its cell's toggle action, which selects it.
    QAccessibleInterface* rows = QAccessible::queryAccessibleInterface(list);
    QVERIFY2(rows && rows->childCount() > 2, "the item list shows assistive tools no rows");
    // The children of the list are its rows counted from 0, so this is the cell at model row 2.
    QAccessibleInterface* cell = rows->child(2);
    QVERIFY2(cell && cell->actionInterface(), "the third row offers no action");
    cell->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());

    // The keys act on the current row, so selecting through the cell has to move the current index
    // as well.
    QCOMPARE(list->currentIndex().row(), 2);
    // The test never gave the list the focus; the selection has to bring it, or the plus key would
    // go elsewhere.
    QVERIFY(list->hasFocus());
    QTest::keyClick(list, Qt::Key_Plus);
    QCOMPARE(page->shownRows()[2]->itemQuantity, 1);
    // The first row must stay at 0: it would have the 1 if the key had acted on the first row
    // instead of the selected one.
    QCOMPARE(page->shownRows()[0]->itemQuantity, 0);
}

void WishlistItemPlainPageTest::assistiveActionsDoWhatTheClickDoes_data()
{
    QTest::addColumn<QString>("control"); // a filter button's name, or the row's minus/quantity/plus
    QTest::addColumn<bool>("assistive"); // the assistive tool's action, else the pointer or keys
    // Each control gives two table rows, ten in all. The ending "Button" is what the test uses to
    // tell the filter buttons from the parts of a list row.
    for (const char* control : { "orderedOnlyButton", "productGroupButton", "minus", "quantity", "plus" }) {
        QTest::addRow("%s clicked", control) << QString::fromLatin1(control) << false;
        QTest::addRow("%s by an assistive tool", control) << QString::fromLatin1(control) << true;
    }
}

void WishlistItemPlainPageTest::assistiveActionsDoWhatTheClickDoes()
{
    QFETCH(QString, control);
    QFETCH(bool, assistive);
    auto wishlist = newWishlist();
    wishlist->wishlistItems.add(wishlistRow(u"AL10000"_s, 3));
    PageTestWindow window;
    WishlistItemPlainPage* page = openPage(window, wishlist);
    QVERIFY(page);

    if (control.endsWith(u"Button")) {
        auto* button = window.find<QPushButton>(control);
        if (assistive) {
            // Qt offers a checkable button as a check box whose one action toggles it.
            QAccessibleInterface* box = QAccessible::queryAccessibleInterface(button);
            QVERIFY2(box && box->actionInterface(), qPrintable(control + u" offers no action"_s));
            box->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        } else {
            window.click(control);
        }
        // The wishlist's only row is AL10000, so it is the only one left once the filter is on.
        if (control == u"orderedOnlyButton") {
            QVERIFY(page->filters().orderedOnly);
            QCOMPARE(codesOf(page->shownRows()), QStringList({ u"AL10000"_s }));
            QVERIFY2(button->isChecked(), "the button does not say that it filters");
        } else {
            // The sheet opens; the button is checked only once a group filters.
            QVERIFY(waitForChoiceSheet(window));
            QVERIFY2(!button->isChecked(), "the button says it filters before a group is chosen");
            QCOMPARE(button->accessibleDescription(), u"No brand chosen"_s);
        }
        return;
    }

    page->setSearchText(u"AL10000"_s);
    // The search refines itself once the texts are all lowered.
    QTRY_COMPARE(page->shownRows().size(), 1U);
    ItemRowListView* list = page->listView();
    const QModelIndex index = list->model()->index(0, 0);
    const QString name = page->shownRows().front()->itemName.value_or(QString());
    // Ties each part of a row to what both ways of using it need. Starting from 3, minus gives 2,
    // plus gives 4, and the quantity is set to 7, which neither step could reach.
    struct RowControl
    {
        ItemRowDelegate::Part part;
        int child; // its place among the row's controls
        QString caption;
        qint64 expected; // the quantity after it, from 3
    };
    const std::map<QString, RowControl> controls {
        { u"minus"_s, { ItemRowDelegate::Part::Minus, 0, u"One less"_s, 2 } },
        { u"quantity"_s, { ItemRowDelegate::Part::Quantity, 1, u"Quantity"_s, 7 } },
        { u"plus"_s, { ItemRowDelegate::Part::Plus, 2, u"One more"_s, 4 } },
    };
    // at() throws for a name that is not in the map, so a new control in the data table needs an
    // entry here as well.
    const RowControl& shownControl = controls.at(control);
    const ItemRowDelegate::Part part = shownControl.part;
    const qint64 expected = shownControl.expected;
    if (assistive) {
        QAccessibleInterface* row = QAccessible::queryAccessibleInterface(list)->child(0);
        QVERIFY2(row && row->childCount() == 3, "the row shows assistive tools no minus, quantity and plus");
        QAccessibleInterface* shown = row->child(shownControl.child);
        QVERIFY(shown);
        QCOMPARE(shown->text(QAccessible::Name), name + u", "_s + shownControl.caption);
        // The accessible rectangle is in screen coordinates and the delegate's area in the
        // viewport's, so the latter is mapped first. Only the centres are compared.
        QCOMPARE(shown->rect().center(),
            list->viewport()->mapToGlobal(ItemRowDelegate::partArea(list->visualRect(index), part).center()));
        // The quantity is offered as a value to set, the two steps as something to press, so each
        // needs a different interface.
        if (part == ItemRowDelegate::Part::Quantity) {
            QVERIFY2(shown->valueInterface(), "the quantity takes no value");
            QCOMPARE(shown->valueInterface()->currentValue().toInt(), 3);
            shown->valueInterface()->setCurrentValue(7);
        } else {
            QVERIFY2(shown->actionInterface(), "the step offers no press");
            shown->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        }
    } else if (part == ItemRowDelegate::Part::Quantity) {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
            ItemRowDelegate::partArea(list->visualRect(index), part).center());
        auto* editor = list->findChild<QLineEdit*>(u"quantityEditor"_s);
        QVERIFY(editor);
        // Without the selection the 7 could be added to the 3 already in the field instead of
        // replacing it.
        editor->selectAll();
        QTest::keyClick(editor, Qt::Key_7);
        QTest::keyClick(editor, Qt::Key_Return);
    } else {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
            ItemRowDelegate::partArea(list->visualRect(index), part).center());
    }
    // The wishlist's row and the shown row are both checked, so a change that reached only one of
    // them fails.
    QCOMPARE(wishlist->wishlistItems[0]->itemQuantity, expected);
    QCOMPARE(page->shownRows().front()->itemQuantity, expected);
}

void WishlistItemPlainPageTest::searchBarButtonsCarryNames()
{
    auto wishlist = newWishlist();
    PageTestWindow window;
    QVERIFY(openPage(window, wishlist));
    auto* field = window.find<QLineEdit>(u"itemSearchField"_s);
    // Finds the buttons by type, so those that QLineEdit creates for its own actions are checked
    // along with any the page adds.
    const QList<QToolButton*> buttons = field->findChildren<QToolButton*>();
    // Without a button the loop below would pass without having checked anything.
    QVERIFY(!buttons.isEmpty());
    for (QToolButton* button : buttons) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(button);
        QVERIFY2(!accessible->text(QAccessible::Name).isEmpty(), "a button of the search field has no name");
    }
}

void WishlistItemPlainPageTest::modeSheetChoosesAndDismissingKeepsTheMode()
{
    PageTestWindow window;
    WishlistItemPlainPage* page = openPage(window, newWishlist());
    QVERIFY(page);
    page->setSearchText(u"0001"_s);

    window.click(u"searchModeButton"_s);
    ItemChoiceSheet* sheet = waitForChoiceSheet(window);
    QVERIFY(sheet);
    QCOMPARE(sheet->list()->model()->rowCount(), 4);
    // Contains is current; Ends with is the third entry.
    QVERIFY(sheet->list()->model()->index(0, 0).data(Qt::AccessibleTextRole).toString().endsWith(u'✓'));
    clickEntry(sheet, 2);
    // The choice reaches the filter only after the sheet has answered, so the mode is waited for.
    QTRY_COMPARE(page->filters().searchMode, ItemSearchModes::endsWith);
    QCOMPARE(window.router().top(), page);
    // An empty result would let the loop below pass without proving that the mode works.
    QVERIFY(!page->shownRows().empty());
    for (const auto& row : page->shownRows())
        QVERIFY(row->itemCode->endsWith(u"0001"_s));

    window.click(u"searchModeButton"_s);
    // Opening again brings a new sheet, so the pointer is fetched anew; the first sheet may be
    // gone.
    sheet = waitForChoiceSheet(window);
    QVERIFY(sheet);
    QTest::keyClick(sheet->list(), Qt::Key_Escape);
    QTRY_COMPARE(window.router().top(), page);
    QCOMPARE(page->filters().searchMode, ItemSearchModes::endsWith);
}

void WishlistItemPlainPageTest::productGroupSheetFiltersAndDismissingRemovesTheFilter()
{
    PageTestWindow window;
    WishlistItemPlainPage* page = openPage(window, newWishlist());
    QVERIFY(page);
    auto* groupButton = window.find<QPushButton>(u"productGroupButton"_s);
    QVERIFY(!groupButton->isChecked());

    window.click(u"productGroupButton"_s);
    ItemChoiceSheet* sheet = waitForChoiceSheet(window);
    QVERIFY(sheet);
    QCOMPARE(sheet->list()->model()->rowCount(), int(appContext().itemsProduct.size()));
    clickEntry(sheet, 0);
    // Entry 0 has to be the first group of the context, so the sheet must list the groups in the
    // context's order.
    const std::shared_ptr<ItemProductModel> chosen = appContext().itemsProduct.front();
    // Compares the pointers: the filter must hold the very group object of the context, not an
    // equal copy.
    QTRY_COMPARE(page->filters().productGroup, chosen);
    QCOMPARE(window.router().top(), page);
    QVERIFY(groupButton->isChecked());
    QVERIFY(!page->shownRows().empty());
    for (const auto& row : page->shownRows())
        QCOMPARE(row->productGroupCode, chosen->code);

    // The sheet marks the current group; closing it without a choice removes the filter.
    window.click(u"productGroupButton"_s);
    sheet = waitForChoiceSheet(window);
    QVERIFY(sheet);
    QVERIFY(sheet->list()->model()->index(0, 0).data(Qt::AccessibleTextRole).toString().endsWith(u'✓'));
    // Taking the sheet off the router gives no choice. Here that clears the filter, unlike the
    // mode sheet, where dismissing leaves the mode as it was.
    window.router().pop();
    QTRY_VERIFY(!page->filters().productGroup);
    QCOMPARE(window.router().top(), page);
    QVERIFY(!groupButton->isChecked());
    QCOMPARE(int(page->shownRows().size()), portalItems);
}

void WishlistItemPlainPageTest::resetKeepsTheModeAndClearsTheRest()
{
    auto wishlist = newWishlist();
    // CV50001 is added before AL10001, so the order expected with the filter on is that of the
    // wishlist and not that of the codes.
    wishlist->wishlistItems.add(wishlistRow(u"CV50001"_s, 1));
    wishlist->wishlistItems.add(wishlistRow(u"AL10001"_s, 2));
    PageTestWindow window;
    WishlistItemPlainPage* page = openPage(window, wishlist);
    QVERIFY(page);
    page->setSearchMode(ItemSearchModes::startsWith);
    window.click(u"orderedOnlyButton"_s);
    QVERIFY(window.find<QPushButton>(u"orderedOnlyButton"_s)->isChecked());
    QCOMPARE(codesOf(page->shownRows()), QStringList({ u"CV50001"_s, u"AL10001"_s }));
    page->setSearchText(u"al"_s);
    QTRY_COMPARE(codesOf(page->shownRows()), QStringList({ u"AL10001"_s }));

    window.click(u"resetButton"_s);
    // Read without a wait: the reset has to change the filters, the field and the button within
    // the click.
    QVERIFY(!page->filters().orderedOnly);
    QVERIFY(page->filters().searchText.isEmpty());
    QCOMPARE(window.find<QLineEdit>(u"itemSearchField"_s)->text(), QString());
    QVERIFY(!window.find<QPushButton>(u"orderedOnlyButton"_s)->isChecked());
    QCOMPARE(page->filters().searchMode, ItemSearchModes::startsWith);
    QCOMPARE(int(page->shownRows().size()), portalItems);
}

void WishlistItemPlainPageTest::countAndNoMatchState()
{
    PageTestWindow window;
    WishlistItemPlainPage* page = openPage(window, newWishlist());
    QVERIFY(page);
    auto* count = window.find<ThemedLabel>(u"itemCount"_s);
    QCOMPARE(count->text(), u"60 of 60 items"_s);
    // A screen reader has to hear the same count that is shown.
    QCOMPARE(count->accessibleName(), count->text());

    page->setSearchText(u"no such part"_s);
    QTRY_COMPARE(count->text(), u"0 of 60 items"_s);
    auto* noMatch = window.find<AppEmptyState>(u"itemNoMatch"_s);
    QVERIFY(noMatch->isVisible());
    // The list gives way to the empty state, so the two are never expected to be visible together.
    QVERIFY(!page->listView()->isVisible());

    window.click(u"noMatchResetButton"_s);
    QTRY_COMPARE(count->text(), u"60 of 60 items"_s);
    QVERIFY(page->listView()->isVisible());
    QVERIFY(!noMatch->isVisible());
}

void WishlistItemPlainPageTest::byCodeOrdersTheShownRows()
{
    // The names and the codes sort differently: alpha, beta, gamma gives B2, C3, A1, while the
    // codes give A1, B2, C3. Each order can therefore be told from the other.
    const std::vector<std::shared_ptr<ItemModel>> items {
        std::make_shared<ItemModel>(ItemModel { 0, u"B2"_s, u"alpha"_s, u"G"_s, u"Group"_s }),
        std::make_shared<ItemModel>(ItemModel { 0, u"C3"_s, u"beta"_s, u"G"_s, u"Group"_s }),
        std::make_shared<ItemModel>(ItemModel { 0, u"A1"_s, u"gamma"_s, u"G"_s, u"Group"_s }),
    };
    m_client->repository().itemDatabaseRepository.putItems(items);
    // Makes the page read the store, so these three items are the whole catalogue and the portal's
    // do not join them.
    appContext().lastItemsDownload = QDateTime::currentDateTime();
    PageTestWindow window;
    WishlistItemPlainPage* page = openPage(window, newWishlist());
    QVERIFY(page);
    QCOMPARE(codesOf(page->shownRows()), QStringList({ u"B2"_s, u"C3"_s, u"A1"_s }));

    window.click(u"sortByCodeButton"_s);
    QTRY_COMPARE(codesOf(page->shownRows()), QStringList({ u"A1"_s, u"B2"_s, u"C3"_s }));
    QVERIFY(window.find<QPushButton>(u"sortByCodeButton"_s)->isChecked());
    // The order holds while the search narrows the rows.
    page->setSearchText(u"a"_s);
    QTRY_COMPARE(codesOf(page->shownRows()), QStringList({ u"A1"_s, u"B2"_s, u"C3"_s }));
    // Only "beta" contains "ta", so C3 is left. The "a" before it is in all three names, so that
    // search keeps the three rows and tests their order.
    page->setSearchText(u"ta"_s);
    QTRY_COMPARE(codesOf(page->shownRows()), QStringList({ u"C3"_s }));

    // A second click turns the sorting off; with the search emptied too, the order by name has to
    // return.
    window.click(u"sortByCodeButton"_s);
    page->setSearchText(QString());
    QTRY_COMPARE(codesOf(page->shownRows()), QStringList({ u"B2"_s, u"C3"_s, u"A1"_s }));
}

void WishlistItemPlainPageTest::choicesStayForTheRun()
{
    PageTestWindow window;
    {
        // The page lives only inside this block, since pop() ends it. The second page is a new
        // object, so whatever it shows again was kept outside the first one.
        WishlistItemPlainPage* page = openPage(window, newWishlist());
        QVERIFY(page);
        page->setSearchMode(ItemSearchModes::startsWith);
        page->setSearchText(u"AL"_s);
        window.click(u"sortByCodeButton"_s);
        QTRY_VERIFY(!page->shownRows().empty());
        QVERIFY(window.router().pop());
        // openPage() needs the home page alone on the stack, so the first page has to be fully
        // gone before the next is opened.
        QVERIFY(window.waitForOnlyPage(CommonRoutes::home));
    }
    WishlistItemPlainPage* page = openPage(window, newWishlist());
    QVERIFY(page);

    QCOMPARE(window.find<QLineEdit>(u"itemSearchField"_s)->text(), u"AL"_s);
    QCOMPARE(page->filters().searchMode, ItemSearchModes::startsWith);
    QVERIFY(page->filters().sortByCode);
    QVERIFY(window.find<QPushButton>(u"sortByCodeButton"_s)->isChecked());
    QTRY_VERIFY(!page->shownRows().empty());
    for (const QString& code : codesOf(page->shownRows()))
        QVERIFY2(code.startsWith(u"AL"_s), qPrintable(code));
}

void WishlistItemPlainPageTest::rowMenuActs_data()
{
    QTest::addColumn<int>("action"); // its place in the menu
    // %code and %name stand for the row's own values, filled in by the test, because the portal
    // decides which item comes first.
    QTest::addColumn<QString>("clipboard"); // what it copies; empty: it copies nothing
    QTest::addColumn<qint64>("quantity"); // the row's quantity after it
    QTest::newRow("copy code") << 0 << u"%code"_s << qint64(0);
    QTest::newRow("copy code and name") << 1 << u"%code\t%name"_s << qint64(0);
    QTest::newRow("add one") << 3 << QString() << qint64(1);
}

void WishlistItemPlainPageTest::rowMenuActs()
{
    QFETCH(int, action);
    QFETCH(QString, clipboard);
    QFETCH(qint64, quantity);
    PageTestWindow window;
    WishlistItemPlainPage* page = openPage(window, newWishlist());
    QVERIFY(page);
    ItemRowListView* list = page->listView();
    list->setFocus();
    list->setCurrentIndex(list->model()->index(0, 0));
    const std::shared_ptr<WishlistItemModel> first = page->shownRows().front();
    // A known text beforehand shows whether an action copied anything: after "add one" it must
    // still be there.
    QGuiApplication::clipboard()->setText(u"before"_s);

    QStringList entries;
    // The menu may hold up the sending of the event until it closes, so it is operated from a
    // timer, which also fires while a popup runs its own event loop.
    QTimer choose;
    connect(&choose, &QTimer::timeout, list, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        // No menu is up yet, so the timer keeps trying every 10 ms.
        if (!menu)
            return;
        // Stopped before the action runs, so that another timeout cannot trigger it a second time.
        choose.stop();
        for (QAction* entry : menu->actions())
            entries.append(entry->text());
        // The entry is triggered directly by its place, so moving an entry in the menu means
        // changing the numbers in the data table.
        menu->actions().at(action)->trigger();
        menu->close();
    });
    choose.start(10);
    // The Menu key asks for the current row's menu, as a right click on the row does.
    QContextMenuEvent request(QContextMenuEvent::Keyboard, QPoint(0, 0), list->mapToGlobal(QPoint(0, 0)));
    // The entries are compared right after this call without a wait, so the menu has to be opened,
    // used and closed before it returns.
    QCoreApplication::sendEvent(list, &request);

    QCOMPARE(
        entries, QStringList({ u"Copy code"_s, u"Copy code and name"_s, u"Set quantity…"_s, u"Add one"_s }));
    // For code A1 and name gamma the second table row becomes "A1", a tab and "gamma". An empty
    // pattern means that the text set before must be unchanged.
    const QString expected = clipboard.isEmpty()
        ? u"before"_s
        : QString(clipboard)
              .replace(u"%code"_s, first->itemCode.value_or(QString()))
              .replace(u"%name"_s, first->itemName.value_or(QString()));
    QCOMPARE(QGuiApplication::clipboard()->text(), expected);
    // The clipboard actions must leave the quantity at 0, and a row without a quantity counts as 0
    // here.
    QTRY_COMPARE(first->itemQuantity.value_or(0), quantity);
}

// Creates the application object and runs the tests. The class has Q_OBJECT and is defined in a
// source file, so its generated code must be included below it.
QTEST_MAIN(WishlistItemPlainPageTest)
#include "WishlistItemPlainPageTest.moc"
