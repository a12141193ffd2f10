// Undo after each deletion of the wishlist pages, against the real store: a deleted wishlist, a
// row removed in the rows sheet or on the chart (Delete, context menu) and a stored row typed down
// to 0 on every page that types quantities (the chart, the item list, a catalogue page's items
// panel, a post's items sheet) come back with the store holding exactly what it held before (every
// table, every column), by the snack bar's Undo and by Ctrl+Z; an offer left to lapse keeps the
// deletion.

#include "ClientFixture.h"
#include "PageTestWindow.h"
#include "PortalProcess.h"
#include "WishlistScript.h"
#include "content/WishlistBook.h"
#include "core/AppContext.h"
#include "core/DetachedTask.h"
#include "pages/chrome/CommonRoutes.h"
#include "pages/items/ItemRowListView.h"
#include "pages/items/WishlistItemPlainPage.h"
#include "pages/items/WishlistPdfItemPage.h"
#include "pages/news/NewsItemPage.h"
#include "pages/wishlist/WishlistChartDetailPage.h"
#include "pages/wishlist/WishlistChartPage.h"
#include "pages/wishlist/WishlistListPage.h"
#include "pages/wishlist/WishlistListView.h"
#include "pages/wishlist/WishlistRoutes.h"
#include "pages/wishlist/WishlistRowList.h"
#include "pages/wishlist/WishlistRowTile.h"
#include "repository/Repository.h"
#include "store/ObjectStore.h"
#include "ui/kit/AppIconButton.h"
#include "ui/kit/QuestionDialog.h"
#include "ui/kit/SnackBar.h"
#include "ui/kit/ThemedLabel.h"
#include "ui/shell/AppRouter.h"
#include "ui/wishlist/WishlistQuantityField.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QUuid>
#include <SQLiteCpp/Statement.h>

using namespace Qt::StringLiterals;
using namespace WishlistScript;

namespace {

// Every row of every table of the store, as text, table by table in a fixed order.
QStringList storeContents(ObjectStore& store)
{
    // Reads through the store's own connection. The store must be open, and two snapshots can be
    // compared line by line, which is how the tests tell that an Undo restored everything.
    SQLite::Database& database = store.database();
    QStringList tables;
    // SQLite's internal tables are left out, as their content is bookkeeping and not the client's
    // data. The order by name keeps the tables at the same place in both snapshots.
    SQLite::Statement names(database,
        "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%' ORDER BY name");
    while (names.executeStep())
        tables.append(QString::fromStdString(names.getColumn(0).getString()));
    QStringList contents;
    for (const QString& table : std::as_const(tables)) {
        // The order by the first two columns makes the result independent of where a row lies in
        // the table, so a row deleted and written again still compares equal. A table needs at
        // least two columns for this, since SQLite rejects an ORDER BY number beyond the last
        // column. The quotes allow any table name without a quote in it.
        SQLite::Statement rows(database, "SELECT * FROM \"" + table.toStdString() + "\" ORDER BY 1, 2");
        while (rows.executeStep()) {
            // A NULL is spelled out, because getString() gives an empty text for it and a column
            // that came back empty instead of NULL would go unnoticed.
            QStringList values;
            for (int column = 0; column < rows.getColumnCount(); ++column)
                values.append(rows.getColumn(column).isNull()
                        ? u"null"_s
                        : QString::fromStdString(rows.getColumn(column).getString()));
            // A row with the values 7 and NULL in a table named t becomes "t: 7 | null".
            contents.append(table + u": "_s + values.join(u" | "_s));
        }
    }
    return contents;
}

// Takes the window's Undo offer by its button or by Ctrl+Z.
bool takeUndo(PageTestWindow& window, bool byKey)
{
    // Without an offer labelled Undo nothing is pressed and the result is false, so the caller's
    // QVERIFY fails here and not later on a store that never changes.
    SnackBar* snackBar = window.window().findChild<SnackBar*>(u"snackBar"_s);
    if (!snackBar || !snackBar->actionButton() || snackBar->actionButton()->text() != u"Undo"_s)
        return false;
    // The key goes to the page on top of the router, not to the snack bar, as it would for a user
    // still working on the page. A dialog left on top would get it instead, so callers wait until
    // their page is back.
    if (byKey)
        QTest::keyClick(window.router().top(), Qt::Key_Z, Qt::ControlModifier);
    else
        QTest::mouseClick(snackBar->actionButton(), Qt::LeftButton);
    return true;
}

// Stores the draft that the tests count on: the first row stands at 1, the bobbin is second at 4,
// the custom row third at 2, seven pieces in all. Several checks use these places and numbers, so
// a change here has to be followed there.
std::shared_ptr<WishlistModel> openDraft()
{
    auto wishlist = newWishlist(u"Spring order"_s);
    wishlist->note = u"Urgent"_s;
    wishlist->wishlistItems.add(catalogueRow(u"AL10000"_s, u"Needle plate"_s, 1));
    wishlist->wishlistItems.add(catalogueRow(u"AL10001"_s, u"Bobbin"_s, 4));
    wishlist->wishlistItems.add(customRow(u"CUSTOM"_s, u"Broken bobbin case"_s, 2));
    store(wishlist);
    return wishlist;
}

// The pages on which a typed quantity of 0 takes a stored row out.
enum class TypingPage { Chart, ItemList, CatalogueItems, PostItems };

// The items a catalogue page or a post lists: the draft's two catalogue rows.
const QList<std::pair<QString, QString>> listedItems
    = { { u"AL10000"_s, u"Needle plate"_s }, { u"AL10001"_s, u"Bobbin"_s } };

// Makes new models at each call with only the code and the name set. The quantity of 4 that the
// page shows must therefore come from the wishlist handed to it, not from these items.
std::vector<std::shared_ptr<ItemPdfModel>> catalogueItems()
{
    std::vector<std::shared_ptr<ItemPdfModel>> items;
    for (const auto& [code, name] : listedItems)
        items.push_back(std::make_shared<ItemPdfModel>(ItemPdfModel { .itemCode = code, .itemName = name }));
    return items;
}

// Like catalogueItems(), but each item also gets a random row uuid. It matches no row of the
// draft, so the uuid cannot link an item to its stored row.
std::vector<std::shared_ptr<NewsItemModel>> postItems()
{
    std::vector<std::shared_ptr<NewsItemModel>> items;
    for (const auto& [code, name] : listedItems)
        items.push_back(std::make_shared<NewsItemModel>(
            NewsItemModel { .uuidRow = QUuid::createUuid().toString(QUuid::WithoutBraces),
                .itemCode = code,
                .itemName = name }));
    return items;
}

// The coroutine goes on after openTypingPage() has returned. Its frame keeps the wishlist alive
// through the by-value pointer, while router, repository and book are plain references and have to
// outlive it.
QCoro::Task<> pickItems(
    AppRouter& router, Repository& repository, WishlistBook& book, std::shared_ptr<WishlistModel> wishlist)
{
    co_await WishlistItemPlainPage::pickItems(router, repository, book, std::move(wishlist));
}

// The quantity the page shows for the bobbin (AL10001), whichever way the page draws it.
QString shownBobbinQuantity(QWidget* page)
{
    // The item list is asked for its rows, not its widgets. It reads allRows(), so a search that
    // hides the bobbin does not matter. A row without a quantity gives -1, which passes neither
    // for 0 nor for 4.
    if (auto* list = qobject_cast<WishlistItemPlainPage*>(page)) {
        for (const auto& row : list->allRows()) {
            if (row->itemCode == u"AL10001"_s)
                return QString::number(row->itemQuantity.value_or(-1));
        }
        return {};
    }
    // The bobbin's field is the second one, as both the draft and listedItems name it second. With
    // fewer than two fields the result is empty and fails every comparison in the tests.
    auto fields = page->findChildren<WishlistQuantityField*>();
    return fields.size() >= 2 ? fields.at(1)->text() : QString();
}

} // namespace

// Lets the enum travel in a QVariant, which the "kind" column needs. The macro specialises a Qt
// template, so it has to stand outside the anonymous namespace.
Q_DECLARE_METATYPE(TypingPage)

class WishlistUndoTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void deletedWishlistComesBack_data();
    void deletedWishlistComesBack();
    void rowRemovedInTheSheetComesBack_data();
    void rowRemovedInTheSheetComesBack();
    void rowTypedToZeroComesBack_data();
    void rowTypedToZeroComesBack();
    void rowRemovedOnTheChartComesBack_data();
    void rowRemovedOnTheChartComesBack();
    void lapsedOfferKeepsTheDeletion();

private:
    // Dereferences the store directly, so it may be called only after init() has opened it.
    QStringList contents() const { return storeContents(*m_client->repository().storeScope.store); }
    WishlistListPage* openList(PageTestWindow& window) const;
    QWidget* openTypingPage(
        PageTestWindow& window, TypingPage kind, const std::shared_ptr<WishlistModel>& held);
    static bool typeBobbinZero(PageTestWindow& window, QWidget* page);

    // One portal serves all tests, while the client is made anew for each. Members are destroyed
    // in reverse order, so a client still alive at the end goes before the portal it was given.
    PortalProcess m_portal;
    std::unique_ptr<ClientFixture> m_client;
};

// A failure here makes Qt Test skip every test function, so none of them has to check that the
// portal runs.
void WishlistUndoTest::initTestCase()
{
    QVERIFY2(m_portal.start(), qPrintable(m_portal.errorString()));
}

// Runs before each data row too, not just once for each function. The tests rely on the draft
// being the only wishlist: openList() waits for exactly one row and others take
// wishlists().front().
void WishlistUndoTest::init()
{
    m_client = std::make_unique<ClientFixture>(m_portal);
    m_client->openStore();
    m_client->storeSession(m_portal.demoEmail(), m_portal.demoPassword());
}

// Runs after the test function has returned, also after a failed check. The PageTestWindow is a
// local of that function, so its pages are gone before the client they work on.
void WishlistUndoTest::cleanup()
{
    m_client.reset();
}

// The draft must be stored before this call, as the list is accepted only once it shows exactly
// one row. Any step that fails gives null, which callers check with QVERIFY.
WishlistListPage* WishlistUndoTest::openList(PageTestWindow& window) const
{
    if (!reachHome(window))
        return nullptr;
    window.router().replaceStack(AppRoute(CommonRoutes::wishlistList));
    if (!window.waitForOnlyPage(CommonRoutes::wishlistList))
        return nullptr;
    auto* page = qobject_cast<WishlistListPage*>(window.router().top());
    // The list view can still be missing while the page loads, so the condition tests for it at
    // each try before asking its model.
    return QTest::qWaitFor(
               [&] { return page->listView() && page->listView()->model()->rowCount() == 1; }, 10'000)
        ? page
        : nullptr;
}

// The same columns and rows also serve rowRemovedInTheSheetComesBack(), so a change here changes
// both tests.
void WishlistUndoTest::deletedWishlistComesBack_data()
{
    QTest::addColumn<bool>("byKey");
    QTest::newRow("Undo button") << false;
    QTest::newRow("Ctrl+Z") << true;
}

void WishlistUndoTest::deletedWishlistComesBack()
{
    QFETCH(bool, byKey);
    PageTestWindow window;
    const auto wishlist = openDraft();
    WishlistListPage* page = openList(window);
    QVERIFY(page);
    // Taken once the list is shown, so that whatever reaching home and opening the page wrote is
    // already part of the snapshot and does not count as a difference after Undo.
    const QStringList before = contents();
    WishlistListView* view = page->listView();
    view->setFocus();
    // The Delete key needs a current row to act on, and the draft is row 0, the only one.
    view->setCurrentIndex(view->model()->index(0, 0));
    QTest::keyClick(view, Qt::Key_Delete);
    QuestionDialog* question = window.waitForDialog();
    QVERIFY(question);
    QVERIFY(PageTestWindow::pressDialogButton(question, u"Delete"_s));
    // The deletion may end after the dialog has closed, so the store is polled until the wishlist
    // is gone. Only then are the snack bar's text and its Undo looked at.
    QTRY_VERIFY(!storedWishlist(wishlist->uuid));
    QCOMPARE(window.snackBarText(), u"Wishlist deleted"_s);

    QVERIFY(takeUndo(window, byKey));

    QTRY_COMPARE(contents(), before);
    QTRY_COMPARE(page->listView()->model()->rowCount(), 1);
    // Equal snapshots already imply that the wishlist is stored again, which is why the result can
    // be used without a check. The row count and the note are read through the model to prove that
    // it loads as a whole.
    const auto back = storedWishlist(wishlist->uuid);
    QCOMPARE(back->wishlistItems.size(), std::size_t(3));
    QCOMPARE(back->note, std::optional<QString>(u"Urgent"_s));
}

void WishlistUndoTest::rowRemovedInTheSheetComesBack_data()
{
    deletedWishlistComesBack_data();
}

void WishlistUndoTest::rowRemovedInTheSheetComesBack()
{
    QFETCH(bool, byKey);
    PageTestWindow window;
    const auto wishlist = openDraft();
    WishlistListPage* page = openList(window);
    QVERIFY(page);
    const QStringList before = contents();
    page->listView()->setFocus();
    page->listView()->setCurrentIndex(page->listView()->model()->index(0, 0));
    // Space opens the sheet of the current wishlist above the list. The page below stays on the
    // stack, so the router's top is now the sheet.
    QTest::keyClick(page->listView(), Qt::Key_Space);
    QTRY_COMPARE(window.topName(), u"sheet"_s);
    auto* sheet = qobject_cast<WishlistChartDetailPage*>(window.router().top());
    QVERIFY(sheet);

    // The first row stands at 1: removing it asks, and yes takes it out.
    QTest::mouseClick(sheet->findChildren<AppIconButton*>(u"removeButton"_s).value(0), Qt::LeftButton);
    QuestionDialog* question = window.waitForDialog();
    QVERIFY(question);
    QVERIFY(PageTestWindow::pressDialogButton(question, u"OK"_s));
    // The sheet has to be on top again before Undo is taken, otherwise Ctrl+Z would go to the
    // closing dialog.
    QTRY_COMPARE(window.topName(), u"sheet"_s);
    // The wishlist itself stays stored and only its row is gone: three rows become two.
    QTRY_COMPARE(storedWishlist(wishlist->uuid)->wishlistItems.size(), std::size_t(2));
    QCOMPARE(window.snackBarText(), u"Item removed from the wishlist"_s);

    QVERIFY(takeUndo(window, byKey));

    QTRY_COMPARE(contents(), before);
    // The wishlist in memory has to follow the store. The row must return to index 0, and appended
    // at the end it would fail the next check although the count is right.
    QCOMPARE(m_client->book().wishlists().front()->wishlistItems.size(), std::size_t(3));
    QCOMPARE(m_client->book().wishlists().front()->wishlistItems[0]->itemCode,
        std::optional<QString>(u"AL10000"_s));
    // The open sheet must show the row again as well, which is seen by its three remove buttons,
    // one for each row.
    QTRY_COMPARE(sheet->findChildren<AppIconButton*>(u"removeButton"_s).size(), 3);
}

// Opens the page in the way that fits its kind, always on the same held wishlist, so the test can
// read the outcome from that model afterwards. Null means that the page did not appear or did not
// finish loading.
QWidget* WishlistUndoTest::openTypingPage(
    PageTestWindow& window, TypingPage kind, const std::shared_ptr<WishlistModel>& held)
{
    AppRouter& router = window.router();
    WishlistBook& book = m_client->book();
    switch (kind) {
    case TypingPage::Chart:
        router.push(AppRoute(WishlistChartRouteArgs { .wishlistModel = held }));
        break;
    case TypingPage::ItemList:
        runDetached(pickItems(router, m_client->repository(), book, held), "Picking items in a test");
        break;
    case TypingPage::CatalogueItems:
        router.pushPage(new WishlistPdfItemPage(book, catalogueItems(), false, held));
        break;
    case TypingPage::PostItems:
        router.pushPage(new NewsItemPage(postItems(), book, held));
        break;
    }
    // Read straight after the switch, without a turn of the event loop. Each case must therefore
    // have put its page on the router before it returns, the detached coroutine included, or the
    // page underneath would be taken for it.
    QWidget* page = router.top();
    if (!window.waitForTransitions() || !page || !page->isVisible())
        return nullptr;
    // Only the item list loads after it is shown. Until that ends its rows are incomplete and the
    // snapshot of the store would be taken too early.
    if (auto* list = qobject_cast<WishlistItemPlainPage*>(page);
        list && !QTest::qWaitFor([&] { return !list->isLoading(); }, 20'000))
        return nullptr;
    return page;
}

bool WishlistUndoTest::typeBobbinZero(PageTestWindow& window, QWidget* page)
{
    if (auto* list = qobject_cast<WishlistItemPlainPage*>(page)) {
        // As the user finds it: the code in the search, Down to its row, then the digit typed.
        list->listView()->setFocus();
        // Ctrl+F on the list brings up the search field, which is then found by its object name.
        QTest::keyClick(list->listView(), Qt::Key_F, Qt::ControlModifier);
        auto* search = window.find<QLineEdit>(u"itemSearchField"_s);
        if (!search)
            return false;
        QTest::keyClicks(search, u"AL10001"_s);
        // The search may refine its first answer once its texts are ready.
        if (!QTest::qWaitFor([&] {
                // Exactly one row may be left before going on. With more rows Down could land on
                // another item and the 0 would be typed there.
                return list->shownRows().size() == 1 && list->shownRows().front()->itemCode == u"AL10001"_s;
            }))
            return false;
        QTest::keyClick(search, Qt::Key_Down);
        // If Down left the focus in the search, the digit would lengthen the search text and the
        // quantity would stay at 4.
        if (!list->listView()->hasFocus())
            return false;
        QTest::keyClick(list->listView(), Qt::Key_0);
        return true;
    }
    auto fields = page->findChildren<WishlistQuantityField*>();
    if (fields.size() < 2)
        return false;
    WishlistQuantityField* bobbin = fields.at(1);
    bobbin->setFocus();
    // With the whole text selected the 0 replaces the 4. Without this the field would read 40 or
    // 04, and neither is 0.
    bobbin->selectAll();
    QTest::keyClick(bobbin, Qt::Key_0);
    return true;
}

// Each page runs once, with the button and the key taking turns, so both ways are used on two
// pages each without running all eight pairs.
void WishlistUndoTest::rowTypedToZeroComesBack_data()
{
    QTest::addColumn<TypingPage>("kind");
    QTest::addColumn<bool>("byKey");
    QTest::newRow("chart") << TypingPage::Chart << false;
    QTest::newRow("item list") << TypingPage::ItemList << true;
    QTest::newRow("catalogue page's items") << TypingPage::CatalogueItems << false;
    QTest::newRow("post's items") << TypingPage::PostItems << true;
}

void WishlistUndoTest::rowTypedToZeroComesBack()
{
    QFETCH(TypingPage, kind);
    QFETCH(bool, byKey);
    PageTestWindow window;
    QVERIFY(reachHome(window));
    const auto wishlist = openDraft();
    // The book reads the draft from the store, so this has to follow openDraft(). The page then
    // works on the book's model, not on the one openDraft() returned.
    m_client->book().fill();
    const auto held = m_client->book().wishlists().front();
    QWidget* page = openTypingPage(window, kind, held);
    QVERIFY(page);
    // After opening: the item list stores the catalogue it downloads.
    const QStringList before = contents();
    QCOMPARE(shownBobbinQuantity(page), u"4"_s);

    QVERIFY(typeBobbinZero(window, page));
    // The row is looked up by its place in the held wishlist. Typing 0 must leave the bobbin there
    // at index 1; if it were taken out, index 1 would be the custom row, which is still stored,
    // and this wait would run out.
    QTRY_VERIFY(!storedRow(*held->wishlistItems[1]->uuidRow));
    QCOMPARE(window.snackBarText(), u"Item removed from the wishlist"_s);
    QCOMPARE(shownBobbinQuantity(page), u"0"_s);

    QVERIFY(takeUndo(window, byKey));

    QTRY_COMPARE(contents(), before);
    // The held model must get its 4 back too, since the open page draws from it and a later save
    // would write it.
    QCOMPARE(held->wishlistItems[1]->itemQuantity, std::optional<qint64>(4));
    QTRY_COMPARE(shownBobbinQuantity(page), u"4"_s);
}

// Two of the four pairs, chosen so that both ways to remove and both ways to undo occur once.
void WishlistUndoTest::rowRemovedOnTheChartComesBack_data()
{
    QTest::addColumn<bool>("byMenu");
    QTest::addColumn<bool>("byKey");
    QTest::newRow("Delete, Ctrl+Z") << false << true;
    QTest::newRow("context menu, Undo button") << true << false;
}

void WishlistUndoTest::rowRemovedOnTheChartComesBack()
{
    QFETCH(bool, byMenu);
    QFETCH(bool, byKey);
    PageTestWindow window;
    QVERIFY(reachHome(window));
    const auto wishlist = openDraft();
    m_client->book().fill();
    const auto held = m_client->book().wishlists().front();
    // A row at 0 stays in the wishlist until it is removed.
    auto zero = catalogueRow(u"AL10002"_s, u"Hook"_s, 0);
    // The row at 0 is added to the book's model and stored before the snapshot. Undo thus has to
    // leave a fourth row alone that adds nothing to the sum of quantities.
    held->wishlistItems.add(zero);
    m_client->book().store(held);
    const QStringList before = contents();
    window.router().push(AppRoute(WishlistChartRouteArgs { .wishlistModel = held }));
    QTRY_COMPARE(window.topName(), u"WishlistChartRoute"_s);
    QVERIFY(window.waitForTransitions());
    auto* chart = qobject_cast<WishlistChartPage*>(window.router().top());
    // Items counts the rows, here 4 with the one at 0. References adds up the quantities: 1 + 4 +
    // 2 + 0 = 7.
    QCOMPARE(chart->counts()->text(), u"Items: 4  ·  References: 7"_s);
    QCOMPARE(chart->rowList()->tiles().size(), 4);

    // The bobbin, second of four.
    WishlistRowTile* bobbin = chart->rowList()->tiles().at(1);
    bobbin->setFocus();
    QTRY_VERIFY(bobbin->hasFocus());
    if (byMenu) {
        // Set up before the event is sent, because a menu that runs its own event loop keeps
        // sendEvent() from returning until it closes. The timer then fires inside that loop.
        QTimer::singleShot(0, chart, [] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu)
                return;
            // Chosen as a user does, so that the menu answers the action.
            if (!menu->actions().isEmpty()
                && menu->actions().first()->text() == u"Remove from the wishlist") {
                menu->setActiveAction(menu->actions().first());
                QTest::keyClick(menu, Qt::Key_Return);
            }
            // Closes the menu even when its first action is not the expected one. The test then
            // fails at the row count below and does not hang in an open menu.
            menu->close();
        });
        const QPoint at = bobbin->rect().center();
        // The event carries the tile's centre in both local and global coordinates. sendEvent()
        // delivers it at once, so the menu has been dealt with or asked for when it returns.
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, bobbin->mapToGlobal(at));
        QApplication::sendEvent(bobbin, &event);
    } else {
        QTest::keyClick(bobbin, Qt::Key_Delete);
    }

    QTRY_COMPARE(storedWishlist(held->uuid)->wishlistItems.size(), std::size_t(3));
    // Unlike a quantity typed to 0, which keeps its row in the held wishlist, a removal takes the
    // row out of the model as well.
    QCOMPARE(held->wishlistItems.size(), std::size_t(3));
    QCOMPARE(chart->rowList()->tiles().size(), 3);
    // Without the bobbin's 4 the sum is 1 + 2 + 0 = 3, over three rows.
    QCOMPARE(chart->counts()->text(), u"Items: 3  ·  References: 3"_s);
    // The focus goes on with the next row (the window's, as offscreen no window is active after a menu).
    QCOMPARE(chart->window()->focusWidget(), chart->rowList()->tiles().at(1));
    QCOMPARE(window.snackBarText(), u"Item removed from the wishlist"_s);
    // Delete in a quantity field belongs to its text: the row stays.
    auto* field = chart->rowList()->tiles().at(0)->findChild<WishlistQuantityField*>();
    field->setFocus();
    // At the end of the text Delete has nothing to erase, so the quantity stays the same and the
    // tile count alone tells whether the key got through to the row. The Undo offer must outlast
    // this key too.
    field->setCursorPosition(int(field->text().size()));
    QTest::keyClick(field, Qt::Key_Delete);
    QCOMPARE(chart->rowList()->tiles().size(), 3);

    QVERIFY(takeUndo(window, byKey));

    QTRY_COMPARE(contents(), before);
    // Back in its old place between the needle plate and the custom row, not at the end.
    QCOMPARE(held->wishlistItems[1]->itemCode, std::optional<QString>(u"AL10001"_s));
    QCOMPARE(chart->rowList()->tiles().size(), 4);
    QCOMPARE(chart->counts()->text(), u"Items: 4  ·  References: 7"_s);
}

void WishlistUndoTest::lapsedOfferKeepsTheDeletion()
{
    PageTestWindow window;
    const auto wishlist = openDraft();
    WishlistListPage* page = openList(window);
    QVERIFY(page);
    page->listView()->setFocus();
    page->listView()->setCurrentIndex(page->listView()->model()->index(0, 0));
    QTest::keyClick(page->listView(), Qt::Key_Delete);
    QuestionDialog* question = window.waitForDialog();
    QVERIFY(question);
    QVERIFY(PageTestWindow::pressDialogButton(question, u"Delete"_s));
    QTRY_COMPARE(window.snackBarText(), u"Wishlist deleted"_s);

    // The offer lapses after its eight seconds; Ctrl+Z then takes nothing back.
    SnackBar* snackBar = window.window().findChild<SnackBar*>(u"snackBar"_s);
    // The limit leaves several seconds beyond the offer's own time, so a slow machine does not
    // fail the test. A missing action button is the sign that nothing can be taken back.
    QTRY_VERIFY_WITH_TIMEOUT(!snackBar->actionButton(), 15'000);
    QTest::keyClick(window.router().top(), Qt::Key_Z, Qt::ControlModifier);
    // Gives anything the key may have queued a turn to run, so that an Undo started by mistake has
    // a chance to show in the checks below.
    QCoreApplication::processEvents();
    QVERIFY(!storedWishlist(wishlist->uuid));
    // A page without any wishlist may have no list view at all, which counts as zero rows here.
    QCOMPARE(page->listView() ? page->listView()->model()->rowCount() : 0, 0);
}

// Starts a full QApplication, which the widgets, menus and key events of these tests need.
QTEST_MAIN(WishlistUndoTest)
#include "WishlistUndoTest.moc"
