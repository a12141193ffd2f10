// The items sheet of a news post against the real portal and store: the rows shown (distinct
// code and name pairs, quantities of the post's wishlist), saving and reopening, closing after
// plus without saving, and Escape; the question before closing with unsaved quantities; a saved
// wishlist in the wishlist tab.

#include "pages/news/NewsItemPage.h"

#include "ClientFixture.h"
#include "NewsScript.h"
#include "PageTestWindow.h"
#include "PortalProcess.h"
#include "RunTask.h"
#include "content/WishlistBook.h"
#include "content/WishlistOutbox.h"
#include "pages/chrome/CommonRoutes.h"
#include "pages/wishlist/WishlistListModel.h"
#include "pages/wishlist/WishlistListView.h"
#include "repository/Repository.h"
#include "store/QueryProperty.h"
#include "ui/kit/AppIconButton.h"
#include "ui/kit/CardGridView.h"
#include "ui/kit/QuestionDialog.h"
#include "ui/kit/ResponsiveCardGrid.h"
#include "ui/shell/Translate.h"
#include "ui/wishlist/WishlistQuantityField.h"
#include "ui/wishlist/WishlistQuantityRow.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The scripted posts carry this uuid and storedWishlists() searches by it, so a wishlist found in
// the store belongs to the post the test opened.
const QString postUuid = u"6f1c2a9e-3d4b-4c5a-9e8f-7a6b5c4d3e2f"_s;

// Opens the only post and its items sheet; null when the sheet did not open.
NewsItemPage* openItems(PageTestWindow& window)
{
    if (!NewsScript::openNewsTab(window))
        return nullptr;
    // cardRect() is used in the viewport's coordinates, so the click goes to the viewport and not
    // to the grid itself.
    auto* grid = window.find<CardGridView>(u"newsGrid"_s);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->cardRect(0).center());
    // The route reaching the top is not enough: the transition has to end as well before the
    // button on the new page is clicked.
    if (!QTest::qWaitFor([&] { return window.topName() == u"NewsDetailRoute"_s; }, 10'000)
        || !window.waitForTransitions())
        return nullptr;
    window.click(u"newsItemsButton"_s);
    if (!QTest::qWaitFor([&] { return window.topName() == u"sheet"_s; }, 10'000))
        return nullptr;
    // The cast gives null when the sheet on top holds some other page, so callers check the result
    // with QVERIFY before they use it.
    return qobject_cast<NewsItemPage*>(window.router().top());
}

// Gives one line per row in the form "200 Hook = 2", so a single list comparison covers the rows,
// their order and their quantities. The labels are read through the "text" property, which needs
// no knowledge of their class; both must exist under these object names, since the found pointers
// are used unchecked.
QStringList shownRows(const NewsItemPage* sheet)
{
    QStringList rows;
    for (const WishlistQuantityRow* row : sheet->findChildren<WishlistQuantityRow*>())
        rows.append(row->findChild<QWidget*>(u"itemCode"_s)->property("text").toString() + u" "_s
            + row->findChild<QWidget*>(u"itemName"_s)->property("text").toString() + u" = "_s
            + row->quantityField()->text());
    return rows;
}

// value() returns null for an index past the last row instead of asserting. The tests use the
// result directly, so they pass only indexes of items they scripted.
WishlistQuantityRow* rowOf(const NewsItemPage* sheet, int index)
{
    return sheet->findChildren<WishlistQuantityRow*>().value(index);
}

} // namespace

// One portal process serves the whole class, while each test and each data row gets its own client
// from init() and gives it up in cleanup().
class NewsItemPageTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void rowsOfDistinctItems_data();
    void rowsOfDistinctItems();
    void savingStoresThePostsWishlistAndReopeningShowsIt();
    void savedWishlistShowsInTheWishlistTab();
    void sentWishlistStaysAsSentAndTheSheetStartsANewOne();
    void closingAfterPlusWithoutSavingStoresNothing_data();
    void closingAfterPlusWithoutSavingStoresNothing();
    void closingWithUnsavedQuantitiesAsks_data();
    void closingWithUnsavedQuantitiesAsks();
    void closingWithNothingUnsavedAsksNothing_data();
    void closingWithNothingUnsavedAsksNothing();

private:
    // Reads the post's wishlists back from the store, so a test sees what was saved and not what a
    // sheet holds in memory.
    std::vector<std::shared_ptr<WishlistModel>> storedWishlists() const;

    // Declared before the client because members are destroyed in reverse order: the client, built
    // on this portal, goes first.
    PortalProcess m_portal;
    std::unique_ptr<ClientFixture> m_client;
};

void NewsItemPageTest::initTestCase()
{
    // A failure here makes Qt Test skip the test functions, so none of them runs without a portal.
    QVERIFY2(m_portal.start(), qPrintable(m_portal.errorString()));
}

void NewsItemPageTest::init()
{
    // The portal runs on between tests, so faults left in it are cleared before the next client is
    // built.
    m_portal.clearFaults();
    m_client = std::make_unique<ClientFixture>(m_portal);
    // The store is opened before the session is put in, and both are done before a test creates
    // its window.
    m_client->openStore();
    m_client->storeSession(m_portal.demoEmail(), m_portal.demoPassword());
}

void NewsItemPageTest::cleanup()
{
    // Assigning a new fixture in init() would build it while the old one still lived. Resetting
    // here ends the old client first, so two clients never overlap.
    m_client.reset();
}

std::vector<std::shared_ptr<WishlistModel>> NewsItemPageTest::storedWishlists() const
{
    return m_client->repository().documentDatabaseRepository.getWishlistUpload(
        QueryProperty<WishlistModel>("newsUuid").equals(postUuid));
}

void NewsItemPageTest::rowsOfDistinctItems_data()
{
    // Each string is cut at the bar in the test, so an entry needs both parts and neither may
    // contain a bar.
    QTest::addColumn<QStringList>("items"); // "code|name"
    QTest::addColumn<QStringList>("rows");

    // Three items are sent, but the first two agree in code and name, so two rows are expected, in
    // the order in which the items first appear.
    QTest::newRow("same code and name twice") << QStringList { u"100|Needle"_s, u"100|Needle"_s,
        u"200|Hook"_s } << QStringList { u"100 Needle = 0"_s, u"200 Hook = 0"_s };
    // The code alone does not decide: 100 with two names has to stay two rows.
    QTest::newRow("same code, two names") << QStringList { u"100|Needle"_s, u"100|Needle set"_s }
                                          << QStringList { u"100 Needle = 0"_s, u"100 Needle set = 0"_s };
}

void NewsItemPageTest::rowsOfDistinctItems()
{
    QFETCH(QStringList, items);
    QFETCH(QStringList, rows);
    nlohmann::json post = NewsScript::post(postUuid, u"Offer"_s, u"2026-03-01"_s);
    // Numbers the items from 1, so even the doubled item arrives under two row ids, 1 and 2. Rows
    // that merge can therefore only do so by code and name.
    int rowId = 0;
    for (const QString& item : items) {
        const QStringList parts = item.split(u'|');
        // push_back() turns a null value into an array, so this works whether or not the scripted
        // post already has the field.
        post["newsItems"].push_back(NewsScript::item(QString::number(++rowId), parts[0], parts[1]));
    }
    // The answer must be in place before openItems() opens the news tab, which loads the posts.
    NewsScript::answerPosts(m_portal, nlohmann::json::array({ post }));
    // The window is a local, so it is destroyed before cleanup() takes away the client it works
    // with.
    PageTestWindow window;
    NewsItemPage* sheet = openItems(window);
    QVERIFY(sheet);

    QCOMPARE(shownRows(sheet), rows);
}

void NewsItemPageTest::savingStoresThePostsWishlistAndReopeningShowsIt()
{
    nlohmann::json post = NewsScript::post(postUuid, u"Offer"_s, u"2026-03-01"_s);
    post["newsItems"] = { NewsScript::item(u"r1"_s, u"100"_s, u"Needle"_s),
        NewsScript::item(u"r2"_s, u"200"_s, u"Hook"_s) };
    NewsScript::answerPosts(m_portal, nlohmann::json::array({ post }));
    PageTestWindow window;
    NewsItemPage* sheet = openItems(window);
    QVERIFY(sheet);
    QCOMPARE(shownRows(sheet), (QStringList { u"100 Needle = 0"_s, u"200 Hook = 0"_s }));

    // Only the second row is raised, from 0 to 2; the first stays at 0 to show later that
    // untouched rows come back unchanged.
    QTest::mouseClick(rowOf(sheet, 1)->plusButton(), Qt::LeftButton);
    QTest::mouseClick(rowOf(sheet, 1)->plusButton(), Qt::LeftButton);
    QCOMPARE(rowOf(sheet, 1)->quantityField()->text(), u"2"_s);
    window.click(u"saveButton"_s);
    // Saving also closes the sheet, which leaves the post's page on top. The store is read only
    // after that.
    QTRY_COMPARE(window.topName(), u"NewsDetailRoute"_s);

    const auto stored = storedWishlists();
    QCOMPARE(stored.size(), size_t(1));
    QCOMPARE(stored.front()->newsUuid, std::optional<QString>(postUuid));
    QCOMPARE(stored.front()->name, QString());

    window.click(u"newsItemsButton"_s);
    QTRY_COMPARE(window.topName(), u"sheet"_s);
    auto* reopened = qobject_cast<NewsItemPage*>(window.router().top());
    // The same uuid shows that the sheet took up the stored wishlist again; equal quantities alone
    // could also come from a copy.
    QCOMPARE(reopened->wishlist()->uuid, stored.front()->uuid);
    QCOMPARE(shownRows(reopened), (QStringList { u"100 Needle = 0"_s, u"200 Hook = 2"_s }));
}

void NewsItemPageTest::savedWishlistShowsInTheWishlistTab()
{
    nlohmann::json post = NewsScript::post(postUuid, u"Offer"_s, u"2026-03-01"_s);
    post["newsItems"] = { NewsScript::item(u"r1"_s, u"100"_s, u"Needle"_s) };
    NewsScript::answerPosts(m_portal, nlohmann::json::array({ post }));
    PageTestWindow window;
    NewsItemPage* sheet = openItems(window);
    QVERIFY(sheet);
    QTest::mouseClick(rowOf(sheet, 0)->plusButton(), Qt::LeftButton);
    QTest::mouseClick(rowOf(sheet, 0)->plusButton(), Qt::LeftButton);
    window.click(u"saveButton"_s);
    QTRY_COMPARE(window.topName(), u"NewsDetailRoute"_s);

    // Replaces the whole stack, so the wishlist list is the only page and no news page remains
    // below it.
    window.router().replaceStack(AppRoute(CommonRoutes::wishlistList));
    QVERIFY(window.waitForOnlyPage(CommonRoutes::wishlistList));
    QTRY_VERIFY(window.find<WishlistListView>(u"wishlistList"_s));
    const QModelIndex row = window.find<WishlistListView>(u"wishlistList"_s)->model()->index(0, 0);
    QVERIFY(row.data(WishlistListModel::StartedFromNewsRole).toBool());
    // Two plus clicks on one item give one item line and a total of two: "Items" counts the rows,
    // "References" the quantity.
    QCOMPARE(row.data(WishlistListModel::SubtitleRole).toString(), u"Items: 1\nReferences: 2"_s);
}

void NewsItemPageTest::sentWishlistStaysAsSentAndTheSheetStartsANewOne()
{
    nlohmann::json post = NewsScript::post(postUuid, u"Offer"_s, u"2026-03-01"_s);
    post["newsItems"] = { NewsScript::item(u"r1"_s, u"100"_s, u"Needle"_s) };
    NewsScript::answerPosts(m_portal, nlohmann::json::array({ post }));
    PageTestWindow window;
    NewsItemPage* sheet = openItems(window);
    QVERIFY(sheet);
    QTest::mouseClick(rowOf(sheet, 0)->plusButton(), Qt::LeftButton);
    QTest::mouseClick(rowOf(sheet, 0)->plusButton(), Qt::LeftButton);
    // Taken before saving because the sheet closes then. The shared pointer keeps the wishlist
    // alive, and the synced flag is later read from this same object.
    const std::shared_ptr<WishlistModel> sent = sheet->wishlist();
    window.click(u"saveButton"_s);
    QTRY_COMPARE(window.topName(), u"NewsDetailRoute"_s);
    // Finalised on its chart and confirmed by the portal.
    WishlistBook& book = m_client->book();
    // The wishlist is closed in the book first; the outbox is then run to its end, so the flag
    // checked below is already final.
    book.close(sent);
    QCOMPARE(runTask(m_client->outbox().sendNow()), WishlistOutbox::Outcome::Sent);
    QVERIFY(sent->synced);
    // A snapshot after the first upload. The test compares it at the end to show that saving the
    // second, open wishlist sends nothing.
    const nlohmann::json uploads = m_portal.uploadedWishlists();

    window.click(u"newsItemsButton"_s);
    QTRY_COMPARE(window.topName(), u"sheet"_s);
    auto* reopened = qobject_cast<NewsItemPage*>(window.router().top());
    QVERIFY2(reopened->wishlist()->uuid != sent->uuid, "a sent wishlist is never opened for editing");
    QCOMPARE(reopened->wishlist()->newsUuid, std::optional<QString>(postUuid));
    // The new wishlist starts at 0, although the sent one holds 2 of the same item.
    QCOMPARE(shownRows(reopened), (QStringList { u"100 Needle = 0"_s }));
    QTest::mouseClick(rowOf(reopened, 0)->plusButton(), Qt::LeftButton);
    window.click(u"saveButton"_s);
    QTRY_COMPARE(window.topName(), u"NewsDetailRoute"_s);

    QStringList stored;
    for (const auto& wishlist : storedWishlists()) {
        QCOMPARE(wishlist->newsUuid, std::optional<QString>(postUuid));
        // The post has one item, so the first entry carries the whole quantity. Paired with the
        // state it gives "2 sent" for the old wishlist and "1 open" for the new one.
        stored.append(QString::number(wishlist->wishlistItems[0]->itemQuantity.value_or(0))
            + (wishlist->synced ? u" sent"_s : u" open"_s));
    }
    // Sorted so that the comparison does not depend on the order in which the store returns the
    // two.
    stored.sort();
    QCOMPARE(stored, (QStringList { u"1 open"_s, u"2 sent"_s }));
    QVERIFY2(m_portal.uploadedWishlists() == uploads, "nothing more reaches the portal");
    QCOMPARE(book.wishlists().size(), std::size_t(2));
}

void NewsItemPageTest::closingAfterPlusWithoutSavingStoresNothing_data()
{
    QTest::addColumn<bool>("withEscape");
    QTest::newRow("close button") << false;
    QTest::newRow("Escape") << true;
}

void NewsItemPageTest::closingAfterPlusWithoutSavingStoresNothing()
{
    QFETCH(bool, withEscape);
    nlohmann::json post = NewsScript::post(postUuid, u"Offer"_s, u"2026-03-01"_s);
    post["newsItems"] = { NewsScript::item(u"r1"_s, u"100"_s, u"Needle"_s) };
    NewsScript::answerPosts(m_portal, nlohmann::json::array({ post }));
    PageTestWindow window;
    NewsItemPage* sheet = openItems(window);
    QVERIFY(sheet);

    QTest::mouseClick(rowOf(sheet, 0)->plusButton(), Qt::LeftButton);
    // Copied out while the sheet is open, since the row is looked up in the store after the sheet
    // has closed.
    const QString rowUuid = *sheet->rows().front()->uuidRow;
    // Escape is sent to the quantity field, where a user's keyboard focus would be, so it has to
    // get from the field to the sheet. Both ways must lead to the same question.
    if (withEscape)
        QTest::keyClick(rowOf(sheet, 0)->quantityField(), Qt::Key_Escape);
    else
        window.click(u"closeButton"_s);
    QVERIFY(PageTestWindow::pressDialogButton(window.waitForDialog(), l10n::tr("itemQuitWithoutSave")));
    QTRY_COMPARE(window.topName(), u"NewsDetailRoute"_s);

    QVERIFY2(storedWishlists().empty(), "closing stores no wishlist");
    // With no wishlist stored there is nothing to reach the row through, so it is searched by its
    // own uuid.
    const auto storedRows = m_client->repository().itemDatabaseRepository.getWishlistItems(
        QueryProperty<WishlistItemModel>("uuidRow").equals(rowUuid));
    QVERIFY2(storedRows.empty(), "a row of a wishlist never stored is not stored either");
}

void NewsItemPageTest::closingWithUnsavedQuantitiesAsks_data()
{
    QTest::addColumn<QString>("gesture"); // "typed" 5 then plus, or "plus" alone
    QTest::addColumn<QString>("answerKey");
    QTest::addColumn<bool>("sheetStays");
    QTest::addColumn<int>("storedQuantity"); // of the post's wishlist when reopened; -1: none stored

    // The typed 5 replaces the 0 and the plus adds one, so 6 is stored. A plus that ignored the
    // typed text would give 1.
    QTest::newRow("typed, save") << u"typed"_s << u"itemSaveButton"_s << false << 6;
    QTest::newRow("typed, remain") << u"typed"_s << u"itemRemainButton"_s << true << -1;
    QTest::newRow("typed, quit without saving") << u"typed"_s << u"itemQuitWithoutSave"_s << false << -1;
    QTest::newRow("plus, save") << u"plus"_s << u"itemSaveButton"_s << false << 1;
}

void NewsItemPageTest::closingWithUnsavedQuantitiesAsks()
{
    QFETCH(QString, gesture);
    QFETCH(QString, answerKey);
    QFETCH(bool, sheetStays);
    QFETCH(int, storedQuantity);
    nlohmann::json post = NewsScript::post(postUuid, u"Offer"_s, u"2026-03-01"_s);
    post["newsItems"] = { NewsScript::item(u"r1"_s, u"100"_s, u"Needle"_s) };
    NewsScript::answerPosts(m_portal, nlohmann::json::array({ post }));
    PageTestWindow window;
    NewsItemPage* sheet = openItems(window);
    QVERIFY(sheet);

    // Selecting the old text first makes the 5 replace the 0 instead of joining it. Nothing
    // confirms the entry before the plus click, which has to count from the text as typed.
    if (gesture == u"typed"_s) {
        WishlistQuantityField* field = rowOf(sheet, 0)->quantityField();
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, u"5"_s);
    }
    QTest::mouseClick(rowOf(sheet, 0)->plusButton(), Qt::LeftButton);
    QVERIFY(sheet->hasUnsavedChanges());
    window.click(u"closeButton"_s);
    QuestionDialog* question = window.waitForDialog();
    QVERIFY2(question, "closing with unsaved quantities asks first");
    // The data row holds a translation key, so the button is found by its translated text. The
    // temporary Latin-1 bytes live until the end of this statement, long enough for the call.
    QVERIFY(PageTestWindow::pressDialogButton(question, l10n::tr(answerKey.toLatin1().constData())));

    QTRY_COMPARE(window.topName(), sheetStays ? u"sheet"_s : u"NewsDetailRoute"_s);
    // Remaining must keep this very sheet, not open a fresh one. The pointer is only compared
    // here, because the sheet may already be gone in the other cases.
    QCOMPARE(window.router().top() == sheet, sheetStays);
    const auto stored = storedWishlists();
    QCOMPARE(stored.empty(), storedQuantity < 0);
    // The open sheet still covers the post's page, so the reopening below applies only to the rows
    // that closed it.
    if (sheetStays)
        return;
    window.click(u"newsItemsButton"_s);
    QTRY_COMPARE(window.topName(), u"sheet"_s);
    // After quitting without saving the expected value is -1, which qMax turns into the 0 a new
    // sheet shows.
    const QString reopened = u"100 Needle = %1"_s.arg(qMax(storedQuantity, 0));
    QCOMPARE(shownRows(qobject_cast<NewsItemPage*>(window.router().top())), QStringList { reopened });
}

void NewsItemPageTest::closingWithNothingUnsavedAsksNothing_data()
{
    QTest::addColumn<QStringList>("typed"); // texts typed over the field, one after another
    QTest::newRow("nothing changed") << QStringList();
    QTest::newRow("typed back to the opening quantity") << QStringList { u"5"_s, u"0"_s };
}

void NewsItemPageTest::closingWithNothingUnsavedAsksNothing()
{
    QFETCH(QStringList, typed);
    nlohmann::json post = NewsScript::post(postUuid, u"Offer"_s, u"2026-03-01"_s);
    post["newsItems"] = { NewsScript::item(u"r1"_s, u"100"_s, u"Needle"_s) };
    NewsScript::answerPosts(m_portal, nlohmann::json::array({ post }));
    PageTestWindow window;
    NewsItemPage* sheet = openItems(window);
    QVERIFY(sheet);
    WishlistQuantityField* field = rowOf(sheet, 0)->quantityField();
    field->setFocus();
    // An empty list types nothing. Otherwise each text replaces the one before, so "5" then "0"
    // ends at the opening 0.
    for (const QString& text : typed) {
        field->selectAll();
        QTest::keyClicks(field, text);
    }
    // Unsaved means different from the opening quantities; having edited a field is not enough.
    QVERIFY2(!sheet->hasUnsavedChanges(), "every quantity is what the sheet opened with");

    window.click(u"closeButton"_s);
    // Nothing in this test answers a question, so if one appeared the sheet would stay on top and
    // this wait would run out.
    QTRY_COMPARE(window.topName(), u"NewsDetailRoute"_s);
}

// The class with Q_OBJECT is defined in this source file, so its moc file has to be included after
// it.
QTEST_MAIN(NewsItemPageTest)
#include "NewsItemPageTest.moc"
