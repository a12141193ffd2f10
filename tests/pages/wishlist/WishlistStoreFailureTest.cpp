// What the user sees when the store refuses a change of a wishlist: the change clicked on the news
// sheet, the items panel of a catalogue page, the chart and the list, against a real store made to
// fail (its connection switched to read-only, or the wishlist tables dropped). Each time the snack
// bar says so, what the page shows and the wishlists in memory stay as the store holds them, the
// store itself keeps what it held, and the client goes on.
#include "ClientFixture.h"
#include "PageTestWindow.h"
#include "PortalProcess.h"
#include "WishlistScript.h"
#include "content/WishlistBook.h"
#include "pages/chrome/CommonRoutes.h"
#include "pages/items/WishlistPdfItemPage.h"
#include "pages/news/NewsDetailPage.h"
#include "pages/wishlist/WishlistListPage.h"
#include "pages/wishlist/WishlistListView.h"
#include "repository/Repository.h"
#include "store/ObjectStore.h"
#include "ui/kit/QuestionDialog.h"
#include "ui/wishlist/WishlistQuantityField.h"

#include <QAbstractButton>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace WishlistScript;

namespace {

enum class Failure { ReadOnly, DroppedTables };

enum class Action {
    NewsSheetPlus,
    NewsSheetSave,
    ItemsPanelPlus,
    ChartPlus,
    ChartTypedZero,
    ListAdd,
    ListDelete,
};

void breakStore(ObjectStore& store, Failure failure)
{
    SQLite::Database& database = store.database();
    if (failure == Failure::ReadOnly) {
        database.exec("PRAGMA query_only = ON");
        return;
    }
    // With foreign keys enforced, SQLite deletes a table's rows before dropping it, which could
    // run into references between these tables.
    database.exec("PRAGMA foreign_keys = OFF");
    database.exec("DROP TABLE \"WishlistModel_wishlistItems\"");
    database.exec("DROP TABLE \"WishlistItemModel\"");
    database.exec("DROP TABLE \"WishlistModel\"");
}

// Every stored wishlist with its rows ("name: code=quantity, ..."), read afresh.
QStringList storedWishlists(const Repository& repository)
{
    QStringList texts;
    for (const auto& wishlist : repository.documentDatabaseRepository.getWishlistUpload()) {
        QStringList rows;
        for (const auto& row : wishlist->wishlistItems)
            rows.append(
                row->itemCode.value_or(QString()) + u'=' + QString::number(row->itemQuantity.value_or(0)));
        // The wishlist made by openPage reads "KEPT: AL10000=2". A missing quantity reads as 0, so
        // the two look alike in this text.
        texts.append(wishlist->name + u": "_s + rows.join(u", "_s));
    }
    return texts;
}

// Answers null for a null parent, so a wait can poll it before a page is there.
QAbstractButton* buttonIn(QWidget* parent, const QString& name)
{
    return parent ? parent->findChild<QAbstractButton*>(name) : nullptr;
}

// Each call makes a new object with the same uuid, so a wishlist given the uuid from one call
// belongs to the post made by another.
std::shared_ptr<NewsModel> postWithOneItem()
{
    auto post = std::make_shared<NewsModel>();
    post->uuid = u"post-with-needle-plate"_s;
    post->title = u"Needle plates are back"_s;
    post->newsItems.add(std::make_shared<NewsItemModel>(NewsItemModel {
        .uuidRow = u"news-row-1"_s, .itemCode = u"AL10000"_s, .itemName = u"Needle plate"_s }));
    return post;
}

} // namespace

// One test runs over the actions and failures of its data table. openPage prepares the page while
// the store works, press makes the one change that must fail, and expectUnchanged compares the
// page and the book with the state before. The portal lives as long as the class, the client only
// for one data row.
class WishlistStoreFailureTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void failedChangeIsShownAndLeavesWhatTheStoreHolds_data();
    void failedChangeIsShownAndLeavesWhatTheStoreHolds();

private:
    // Opens the page of `action` over a stored wishlist "KEPT" holding AL10000 at 2; answers the
    // control to press once the store is broken (null when the page did not come).
    QWidget* openPage(PageTestWindow& window, Action action);
    void press(PageTestWindow& window, Action action, QWidget* page);
    // What the page and the book show after the failure.
    void expectUnchanged(PageTestWindow& window, Action action, QWidget* page);

    PortalProcess m_portal;
    std::unique_ptr<ClientFixture> m_client;
    // openPage replaces the wishlist it stored with the one the book answers, so later checks see
    // the book's own state.
    std::shared_ptr<WishlistModel> m_kept;
};

void WishlistStoreFailureTest::initTestCase()
{
    QVERIFY2(m_portal.start(), qPrintable(m_portal.errorString()));
}

// Runs before each data row, so a store broken for one row belongs to a client that is already
// gone when the next begins.
void WishlistStoreFailureTest::init()
{
    m_client = std::make_unique<ClientFixture>(m_portal);
    m_client->openStore();
    m_client->storeSession(m_portal.demoEmail(), m_portal.demoPassword());
}

void WishlistStoreFailureTest::cleanup()
{
    m_kept.reset();
    m_client.reset();
}

void WishlistStoreFailureTest::failedChangeIsShownAndLeavesWhatTheStoreHolds_data()
{
    QTest::addColumn<Action>("action");
    QTest::addColumn<Failure>("failure");
    const std::pair<Action, const char*> actions[] = {
        { Action::NewsSheetPlus, "news sheet plus" },
        { Action::NewsSheetSave, "news sheet save" },
        { Action::ItemsPanelPlus, "items panel plus" },
        { Action::ChartPlus, "chart plus" },
        { Action::ChartTypedZero, "chart typed 0" },
        { Action::ListAdd, "list add" },
        { Action::ListDelete, "list delete" },
    };
    const std::pair<Failure, const char*> failures[] = {
        { Failure::ReadOnly, "read-only store" },
        { Failure::DroppedTables, "dropped tables" },
    };
    // Seven actions times two failures make 14 rows, with names such as "chart typed 0, dropped
    // tables".
    for (const auto& [action, actionName] : actions) {
        for (const auto& [failure, failureName] : failures)
            QTest::addRow("%s, %s", actionName, failureName) << action << failure;
    }
}

void WishlistStoreFailureTest::failedChangeIsShownAndLeavesWhatTheStoreHolds()
{
    QFETCH(Action, action);
    QFETCH(Failure, failure);
    PageTestWindow window;
    QVERIFY(reachHome(window));
    QWidget* page = openPage(window, action);
    QVERIFY2(page, "the page opened");
    // Taken after the page is open and just before the break, so it includes whatever opening the
    // page has written.
    const QStringList storedBefore = storedWishlists(m_client->repository());

    ObjectStore& store = *m_client->repository().storeScope.store;
    breakStore(store, failure);
    press(window, action, page);

    QTRY_VERIFY2(!window.snackBarText().isEmpty(), "the failure shows in the snack bar");
    expectUnchanged(window, action, page);
    if (failure == Failure::ReadOnly) {
        store.database().exec("PRAGMA query_only = OFF");
        QCOMPARE(storedWishlists(m_client->repository()), storedBefore);
    }
}

// The sheet and the list return from their own case. The items panel and the chart leave the
// switch and share the wait for a plus button below.
QWidget* WishlistStoreFailureTest::openPage(PageTestWindow& window, Action action)
{
    m_kept = newWishlist(u"KEPT"_s);
    m_kept->wishlistItems.add(catalogueRow(u"AL10000"_s, u"Needle plate"_s, 2));
    // A plus on the sheet writes only into a stored wishlist: here the post's own.
    if (action == Action::NewsSheetPlus)
        m_kept->newsUuid = postWithOneItem()->uuid;
    store(m_kept);
    WishlistBook& book = m_client->book();
    // The book is filled after the store is written, so its first and only wishlist is KEPT.
    book.fill();
    m_kept = book.wishlists().front();
    AppRouter& router = window.router();
    QWidget* page = nullptr;
    switch (action) {
    case Action::NewsSheetPlus:
    case Action::NewsSheetSave: {
        router.pushPage(new NewsDetailPage(book, postWithOneItem()));
        if (!window.waitForTransitions())
            return nullptr;
        window.click(u"newsItemsButton"_s);
        if (!QTest::qWaitFor([&] { return window.topName() == u"sheet"_s; }, 10'000))
            return nullptr;
        // From here the page is the sheet on top, not the news page under it, so the buttons are
        // looked up inside the sheet.
        page = router.top();
        // The row goes into the post's new wishlist while the store still works.
        if (action == Action::NewsSheetSave)
            QTest::mouseClick(buttonIn(page, u"plusButton"_s), Qt::LeftButton);
        return page;
    }
    case Action::ItemsPanelPlus: {
        auto find = std::make_shared<ItemPdfModel>();
        find->itemCode = u"AL10000"_s;
        find->itemName = u"Needle plate"_s;
        // The item has the code of KEPT's row, so its quantity field starts at 2 and a plus would
        // make it 3.
        page = new WishlistPdfItemPage(book, { find }, true, m_kept);
        router.pushPage(page);
        break;
    }
    case Action::ChartPlus:
    case Action::ChartTypedZero:
        router.push(AppRoute(WishlistChartRouteArgs { .wishlistModel = m_kept }));
        break;
    case Action::ListAdd:
    case Action::ListDelete:
        router.replaceStack(AppRoute(CommonRoutes::wishlistList));
        if (!QTest::qWaitFor(
                [&] { return window.topName() == u"WishlistListRoute"_s && router.depth() == 1; }, 10'000))
            return nullptr;
        return router.top();
    }
    // The store may be broken only after this wait: the page has its controls and no transition is
    // running.
    if (!QTest::qWaitFor([&] { return buttonIn(router.top(), u"plusButton"_s) != nullptr; }, 10'000)
        || !window.waitForTransitions())
        return nullptr;
    return router.top();
}

void WishlistStoreFailureTest::press(PageTestWindow& window, Action action, QWidget* page)
{
    switch (action) {
    case Action::NewsSheetPlus:
    case Action::ItemsPanelPlus:
    case Action::ChartPlus:
        QTest::mouseClick(buttonIn(page, u"plusButton"_s), Qt::LeftButton);
        return;
    case Action::NewsSheetSave:
        QTest::mouseClick(buttonIn(page, u"saveButton"_s), Qt::LeftButton);
        return;
    case Action::ChartTypedZero: {
        auto* field = page->findChild<WishlistQuantityField*>(u"quantityField"_s);
        QVERIFY(field);
        field->setFocus();
        // Selecting all first makes the typed 0 replace the 2. Without it the digit would join the
        // old text, giving 20 or 02.
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(field, u"0"_s);
        return;
    }
    case Action::ListAdd:
        window.click(u"addWishlist"_s);
        return;
    case Action::ListDelete: {
        WishlistListView* view = qobject_cast<WishlistListPage*>(page)->listView();
        QVERIFY(view);
        view->setFocus();
        view->setCurrentIndex(view->model()->index(0, 0));
        QTest::keyClick(view, Qt::Key_Delete);
        // The key brings up a question, and the deletion goes on only through its Delete button.
        QuestionDialog* question = window.waitForDialog();
        QVERIFY(question);
        QVERIFY(PageTestWindow::pressDialogButton(question, u"Delete"_s));
        return;
    }
    }
}

void WishlistStoreFailureTest::expectUnchanged(PageTestWindow& window, Action action, QWidget* page)
{
    const WishlistBook& book = m_client->book();
    switch (action) {
    case Action::NewsSheetSave:
        // The sheet must stay open, and the wishlist it was making for the post must not join KEPT
        // in the book.
        QCOMPARE(window.topName(), u"sheet"_s);
        QCOMPARE(book.wishlists().size(), std::size_t(1));
        return;
    case Action::NewsSheetPlus:
    case Action::ItemsPanelPlus:
    case Action::ChartPlus:
    case Action::ChartTypedZero:
        QCOMPARE(book.wishlists().size(), std::size_t(1));
        // A plus would show 3 and the typed digit 0, so the field has to return to the stored 2.
        // The wait gives it time to do so.
        QTRY_COMPARE(page->findChild<WishlistQuantityField*>(u"quantityField"_s)->text(), u"2"_s);
        // The object in memory is checked apart from the field: typing 0 must neither remove the
        // row nor change its quantity.
        QCOMPARE(m_kept->wishlistItems.size(), std::size_t(1));
        QCOMPARE(m_kept->wishlistItems[0]->itemQuantity, std::optional<qint64>(2));
        return;
    case Action::ListAdd:
        QCOMPARE(window.topName(), u"WishlistListRoute"_s);
        QCOMPARE(book.wishlists().size(), std::size_t(1));
        // The model is asked as well as the book, so a row shown for a wishlist that was never
        // stored would be found.
        QCOMPARE(qobject_cast<WishlistListPage*>(page)->listView()->model()->rowCount(), 1);
        return;
    case Action::ListDelete:
        QTRY_COMPARE(window.topName(), u"WishlistListRoute"_s);
        QCOMPARE(book.wishlists().size(), std::size_t(1));
        QCOMPARE(qobject_cast<WishlistListPage*>(page)->listView()->model()->rowCount(), 1);
        return;
    }
}

QTEST_MAIN(WishlistStoreFailureTest)

#include "WishlistStoreFailureTest.moc"
