// The items panel of a catalogue page against the real store: the rows shown (distinct code and
// name pairs, the wishlist's quantities, the highlight of the tapped item's code), plus, minus
// with its question and typed quantities reaching the wishlist and the store, Tab, Enter and the
// arrow keys, and closing through the viewer's action or by leaving the page.

#include "pages/items/WishlistPdfItemPage.h"

#include "ClientFixture.h"
#include "PageTestWindow.h"
#include "PortalProcess.h"
#include "content/WishlistBook.h"
#include "pages/chrome/CommonRoutes.h"
#include "pages/items/PdfItemRowList.h"
#include "repository/Repository.h"
#include "store/QueryProperty.h"
#include "ui/kit/AppIconButton.h"
#include "ui/wishlist/WishlistQuantityField.h"
#include "ui/wishlist/WishlistQuantityRow.h"

#include <QApplication>
#include <QTest>
#include <QUuid>

using namespace Qt::StringLiterals;

namespace {

// Catalogue finds written "code|name", in the order the viewer hands them over.
std::vector<std::shared_ptr<ItemPdfModel>> pageItems(const QStringList& finds)
{
    std::vector<std::shared_ptr<ItemPdfModel>> items;
    for (const QString& find : finds) {
        // A find without a bar splits into one part, and value(1) then gives an empty string
        // instead of failing: "300" becomes code 300 with an empty name.
        const QStringList parts = find.split(u'|');
        auto item = std::make_shared<ItemPdfModel>();
        item->pageNumber = 3;
        item->itemCode = parts.value(0);
        item->itemName = parts.value(1);
        items.push_back(std::move(item));
    }
    return items;
}

// A wishlist stored through the book, as the catalogue viewer gets it.
std::shared_ptr<WishlistModel> wishlistHolding(WishlistBook& book, const QString& itemCode, qint64 quantity)
{
    // With an empty item code the wishlist is stored without rows, which gives a panel where each
    // item starts at 0. The caller keeps the same object the page gets, so a test can read the
    // page's changes straight from it.
    auto wishlist = std::make_shared<WishlistModel>();
    wishlist->uuid = QUuid::createUuid().toString(QUuid::WithoutBraces);
    if (!itemCode.isEmpty()) {
        auto row = std::make_shared<WishlistItemModel>();
        row->uuidRow = QUuid::createUuid().toString(QUuid::WithoutBraces);
        row->itemCode = itemCode;
        row->itemName = u"Needle"_s;
        row->itemQuantity = quantity;
        wishlist->wishlistItems.add(row);
    }
    book.store(wishlist);
    return wishlist;
}

// Gives one line per row as "code name = quantity", read from the widgets and not from the page's
// models. The two labels are found by object name and must exist in each row. An empty name still
// leaves its two spaces, so code 300 without a name reads "300  = 0".
QStringList shownRows(const WishlistPdfItemPage* page)
{
    QStringList rows;
    for (const WishlistQuantityRow* row : page->rowList()->rows())
        rows.append(row->findChild<QWidget*>(u"itemCode"_s)->property("text").toString() + u" "_s
            + row->findChild<QWidget*>(u"itemName"_s)->property("text").toString() + u" = "_s
            + row->quantityField()->text());
    return rows;
}

// An index past the end gives null, so callers pass only indexes of rows they put into the finds.
WishlistQuantityRow* rowOf(const WishlistPdfItemPage* page, int index)
{
    return page->rowList()->rows().value(index);
}

// The height a row asks for at `width` (a long name wraps).
int wantedHeight(const QWidget& row, int width)
{
    return row.hasHeightForWidth() ? row.heightForWidth(width) : row.sizeHint().height();
}

} // namespace

// The portal process is started once and shared by the tests, while init() makes a new client and
// store before each test and each data row. Each test keeps its window as a local, so the window
// is gone before cleanup() drops the client whose book the page was given.
class WishlistPdfItemPageTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void rowsOfDistinctItems_data();
    void rowsOfDistinctItems();
    void highlightFollowsTheTappedItemsCode_data();
    void highlightFollowsTheTappedItemsCode();
    void plusStepsUpFromTheWishlistsQuantityAndStoresTheRow();
    void minusAtOneAsksBeforeRemovingTheStoredRow_data();
    void minusAtOneAsksBeforeRemovingTheStoredRow();
    void typingSetsTheQuantity_data();
    void typingSetsTheQuantity();
    void tabWalksTheControlsAndEnterPressesThem();
    void arrowKeysMoveBetweenQuantityFields_data();
    void arrowKeysMoveBetweenQuantityFields();
    void closingRunsTheViewersActionOrLeavesThePage_data();
    void closingRunsTheViewersActionOrLeavesThePage();
    void aLongPageGetsEveryRowInOrder();

private:
    // Shows the panel as a page over the home page of a signed-in client; null when it did not show.
    WishlistPdfItemPage* show(PageTestWindow& window, const QStringList& finds, bool selectedFirst,
        std::shared_ptr<WishlistModel> wishlist, std::function<void()> close = {});
    std::vector<std::shared_ptr<WishlistItemModel>> storedRows(const QString& uuidRow) const;

    // Declared before the client, which is built on it, so that the client is destroyed first.
    PortalProcess m_portal;
    std::unique_ptr<ClientFixture> m_client;
};

void WishlistPdfItemPageTest::initTestCase()
{
    // When this check fails, Qt Test skips the test functions, so none of them runs without a
    // portal.
    QVERIFY2(m_portal.start(), qPrintable(m_portal.errorString()));
}

void WishlistPdfItemPageTest::init()
{
    // The portal outlives a single test, so what an earlier one set up there is cleared before the
    // new client is made. The store is opened before the session is written.
    m_portal.clearFaults();
    m_client = std::make_unique<ClientFixture>(m_portal);
    m_client->openStore();
    m_client->storeSession(m_portal.demoEmail(), m_portal.demoPassword());
}

void WishlistPdfItemPageTest::cleanup()
{
    m_client.reset();
}

// Pushes the panel and returns once it is on top, visible and at rest, so that clicks and keys
// sent afterwards reach it. Both the wishlist and the close action are handed on to the page. On a
// timeout the result is null, and callers check it before they touch a row.
WishlistPdfItemPage* WishlistPdfItemPageTest::show(PageTestWindow& window, const QStringList& finds,
    bool selectedFirst, std::shared_ptr<WishlistModel> wishlist, std::function<void()> close)
{
    // Waiting for home to be the only page puts the panel directly above it; the closing test
    // relies on that when it expects HomeRoute after the panel has left.
    if (!window.waitForOnlyPage(CommonRoutes::home))
        return nullptr;
    auto* page = new WishlistPdfItemPage(
        m_client->book(), pageItems(finds), selectedFirst, std::move(wishlist), std::move(close));
    window.router().pushPage(page);
    // The transitions are waited for only if the panel came to the top within ten seconds.
    if (!QTest::qWaitFor([&] { return window.router().top() == page && page->isVisible(); }, 10'000)
        || !window.waitForTransitions())
        return nullptr;
    return page;
}

// Asks the store and not the wishlist in memory, so a quantity changed only in the model does not
// pass for a stored one. The uuidRow picks out a single row, and an empty result means that it was
// not stored or has been removed.
std::vector<std::shared_ptr<WishlistItemModel>> WishlistPdfItemPageTest::storedRows(
    const QString& uuidRow) const
{
    return m_client->repository().itemDatabaseRepository.getWishlistItems(
        QueryProperty<WishlistItemModel>("uuidRow").equals(uuidRow));
}

void WishlistPdfItemPageTest::rowsOfDistinctItems_data()
{
    QTest::addColumn<QStringList>("finds"); // "code|name"
    QTest::addColumn<QStringList>("rows");

    // Rows are distinct by code and name together, and a repeated pair keeps its first place: 100,
    // 200, 100 gives 100, 200. In the next case the code is the same but the names differ, so both
    // rows stay.
    QTest::newRow("same code and name twice") << QStringList { u"100|Needle"_s, u"200|Hook"_s,
        u"100|Needle"_s } << QStringList { u"100 Needle = 0"_s, u"200 Hook = 0"_s };
    QTest::newRow("same code, two names") << QStringList { u"100|Needle"_s, u"100|Needle set"_s }
                                          << QStringList { u"100 Needle = 0"_s, u"100 Needle set = 0"_s };
    QTest::newRow("code without a name") << QStringList { u"300"_s } << QStringList { u"300  = 0"_s };
    QTest::newRow("nothing found on the page") << QStringList {} << QStringList {};
}

void WishlistPdfItemPageTest::rowsOfDistinctItems()
{
    QFETCH(QStringList, finds);
    QFETCH(QStringList, rows);
    PageTestWindow window;
    // The empty item code makes a wishlist without rows, hence the 0 after each expected row.
    WishlistPdfItemPage* page = show(window, finds, false, wishlistHolding(m_client->book(), {}, 0));
    QVERIFY(page);

    QCOMPARE(shownRows(page), rows);
    for (const auto& row : page->rows()) {
        // An id of 0 marks a row that was not read from the store. The uuidRow check covers a
        // missing, empty or malformed value alike, since each of them parses to a null QUuid.
        QCOMPARE(row->id, qint64(0));
        QVERIFY2(
            !QUuid::fromString(row->uuidRow.value_or(QString())).isNull(), "each row has a fresh uuidRow");
    }
}

void WishlistPdfItemPageTest::highlightFollowsTheTappedItemsCode_data()
{
    QTest::addColumn<QStringList>("finds");
    QTest::addColumn<bool>("selectedFirst");
    QTest::addColumn<QList<bool>>("highlighted");

    const QStringList finds { u"100|Needle"_s, u"200|Hook"_s, u"100|Needle set"_s, u"300|Bobbin"_s };
    // The flag makes the first find the tapped one, and the highlight goes by code alone. Code 100
    // was tapped, so "Needle" and "Needle set" both light up, at positions 0 and 2, while 200 and
    // 300 stay plain.
    QTest::newRow("tapped item found") << finds << true << QList<bool> { true, false, true, false };
    QTest::newRow("no tapped item") << finds << false << QList<bool> { false, false, false, false };
    // Three finds shrink to two rows here, so the tapped 200 is highlighted once, in first place.
    QTest::newRow("tapped item listed twice") << QStringList { u"200|Hook"_s, u"100|Needle"_s, u"200|Hook"_s }
                                              << true << QList<bool> { true, false };
}

void WishlistPdfItemPageTest::highlightFollowsTheTappedItemsCode()
{
    QFETCH(QStringList, finds);
    QFETCH(bool, selectedFirst);
    QFETCH(QList<bool>, highlighted);
    PageTestWindow window;
    WishlistPdfItemPage* page = show(window, finds, selectedFirst, wishlistHolding(m_client->book(), {}, 0));
    QVERIFY(page);

    // Comparing whole lists also checks the number of rows, so a repeated item that was not merged
    // would fail here too.
    QList<bool> shown;
    for (const WishlistQuantityRow* row : page->rowList()->rows())
        shown.append(row->isHighlighted());
    QCOMPARE(shown, highlighted);
}

void WishlistPdfItemPageTest::plusStepsUpFromTheWishlistsQuantityAndStoresTheRow()
{
    // The wishlist already holds code 100 at 3, and the panel lists that code second. This shows
    // that quantities are matched by code and not by position.
    const auto wishlist = wishlistHolding(m_client->book(), u"100"_s, 3);
    PageTestWindow window;
    WishlistPdfItemPage* page = show(window, { u"200|Hook"_s, u"100|Needle"_s }, false, wishlist);
    QVERIFY(page);
    // The extra parentheses keep the commas inside the braces from being read as further arguments
    // of the macro.
    QCOMPARE(shownRows(page), (QStringList { u"200 Hook = 0"_s, u"100 Needle = 3"_s }));

    QTest::mouseClick(rowOf(page, 1)->plusButton(), Qt::LeftButton);

    QCOMPARE(rowOf(page, 1)->quantityField()->text(), u"4"_s);
    // Still one row: plus raised the wishlist's own row from 3 to 4 and added no second row for
    // the same code.
    QCOMPARE(wishlist->wishlistItems.size(), size_t(1));
    QCOMPARE(wishlist->wishlistItems[0]->itemQuantity, std::optional<qint64>(4));
    QVERIFY2(
        storedRows(*page->rows()[1]->uuidRow).empty(), "the panel's own copy of the row is never stored");
    // The wishlist's row keeps the uuidRow it had before the panel opened, and it is under that
    // one that the new quantity is found.
    const auto stored = storedRows(*wishlist->wishlistItems[0]->uuidRow);
    QCOMPARE(stored.size(), size_t(1));
    QCOMPARE(stored.front()->itemCode, std::optional<QString>(u"100"_s));
    QCOMPARE(stored.front()->itemQuantity, std::optional<qint64>(4));
}

void WishlistPdfItemPageTest::minusAtOneAsksBeforeRemovingTheStoredRow_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<size_t>("storedCount");

    // Both cases start from a quantity of 1. OK brings the field to 0 and takes the row out of the
    // store; Cancel leaves the 1 and the stored row as they were.
    QTest::newRow("confirmed") << u"OK"_s << u"0"_s << size_t(0);
    QTest::newRow("declined") << u"Cancel"_s << u"1"_s << size_t(1);
}

void WishlistPdfItemPageTest::minusAtOneAsksBeforeRemovingTheStoredRow()
{
    QFETCH(QString, answer);
    QFETCH(QString, shown);
    QFETCH(size_t, storedCount);
    PageTestWindow window;
    WishlistPdfItemPage* page
        = show(window, { u"100|Needle"_s }, true, wishlistHolding(m_client->book(), {}, 0));
    QVERIFY(page);
    // The wishlist starts empty, so this click takes the item from 0 to 1 and makes its first
    // stored row. Unlike an item the wishlist already held, this one is stored under the uuidRow
    // of the panel's row.
    QTest::mouseClick(rowOf(page, 0)->plusButton(), Qt::LeftButton);
    // Copied before the removal, so that the same row can be looked up in the store afterwards.
    const QString uuidRow = *page->rows().front()->uuidRow;
    QCOMPARE(storedRows(uuidRow).size(), size_t(1));

    QTest::mouseClick(rowOf(page, 0)->minusButton(), Qt::LeftButton);
    QuestionDialog* question = window.waitForDialog();
    QVERIFY2(question, "minus at 1 asks before it removes the row");
    QVERIFY(PageTestWindow::pressDialogButton(question, answer));
    // The answer takes effect as the dialog closes, so the test waits for the panel to be on top
    // again and then for the quantity to settle before it counts the stored rows.
    QTRY_COMPARE(window.router().top(), static_cast<QWidget*>(page));

    QTRY_COMPARE(rowOf(page, 0)->quantityField()->text(), shown);
    QCOMPARE(storedRows(uuidRow).size(), storedCount);
}

void WishlistPdfItemPageTest::typingSetsTheQuantity_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<qint64>("quantity");
    QTest::addColumn<QString>("shown");

    // The shown text is the number itself and not the keys pressed: "007" ends as 7, and from
    // "1a2" the letter is dropped, which leaves 12.
    QTest::newRow("a number") << u"25"_s << qint64(25) << u"25"_s;
    QTest::newRow("leading zeros") << u"007"_s << qint64(7) << u"7"_s;
    QTest::newRow("letters are not taken") << u"1a2"_s << qint64(12) << u"12"_s;
}

void WishlistPdfItemPageTest::typingSetsTheQuantity()
{
    QFETCH(QString, typed);
    QFETCH(qint64, quantity);
    QFETCH(QString, shown);
    const auto wishlist = wishlistHolding(m_client->book(), u"100"_s, 3);
    PageTestWindow window;
    WishlistPdfItemPage* page = show(window, { u"100|Needle"_s }, true, wishlist);
    QVERIFY(page);

    WishlistQuantityField* field = rowOf(page, 0)->quantityField();
    field->setFocus();
    // The field starts with "3". Selecting it lets the first key replace it; otherwise the typed
    // digits would be added to the old number.
    field->selectAll();
    QTest::keyClicks(field, typed);

    // Nothing confirms the entry: no Enter and no change of focus. The quantity must therefore
    // follow the typing itself, in the panel's row as well as in the wishlist's row.
    QCOMPARE(field->text(), shown);
    QCOMPARE(page->rows().front()->itemQuantity, std::optional<qint64>(quantity));
    QCOMPARE(wishlist->wishlistItems[0]->itemQuantity, std::optional<qint64>(quantity));
}

void WishlistPdfItemPageTest::tabWalksTheControlsAndEnterPressesThem()
{
    PageTestWindow window;
    WishlistPdfItemPage* page
        = show(window, { u"100|Needle"_s, u"200|Hook"_s }, false, wishlistHolding(m_client->book(), {}, 0));
    QVERIFY(page);
    auto* close = page->findChild<AppIconButton*>(u"closeButton"_s);
    // The walk starts at the close button, so the first Tab must lead into the first row.
    close->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(close->hasFocus());

    // Within a row the order is minus, quantity, plus, and then comes the minus of the next row.
    // The minus buttons take part although both quantities are 0.
    const QList<QWidget*> order { rowOf(page, 0)->minusButton(), rowOf(page, 0)->quantityField(),
        rowOf(page, 0)->plusButton(), rowOf(page, 1)->minusButton() };
    for (QWidget* next : order) {
        // The key goes to whatever has the focus now, so each step starts where the last one
        // ended, and waiting for the focus keeps the next key from being sent too early.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTRY_COMPARE(QApplication::focusWidget(), next);
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(rowOf(page, 0)->plusButton()));

    // After the step back the focus is on the first row's plus, so Return acts as a click on it
    // and takes the quantity from 0 to 1.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(rowOf(page, 0)->quantityField()->text(), u"1"_s);
}

void WishlistPdfItemPageTest::arrowKeysMoveBetweenQuantityFields_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<int>("to");

    QTest::newRow("down") << 0 << Qt::Key_Down << 1;
    QTest::newRow("up") << 2 << Qt::Key_Up << 1;
    // There is no wrapping round: with three rows, Down on index 2 stays at 2 and Up on index 0
    // stays at 0.
    QTest::newRow("down on the last row") << 2 << Qt::Key_Down << 2;
    QTest::newRow("up on the first row") << 0 << Qt::Key_Up << 0;
}

void WishlistPdfItemPageTest::arrowKeysMoveBetweenQuantityFields()
{
    QFETCH(int, from);
    QFETCH(Qt::Key, key);
    QFETCH(int, to);
    PageTestWindow window;
    WishlistPdfItemPage* page = show(window, { u"100|Needle"_s, u"200|Hook"_s, u"300|Bobbin"_s }, false,
        wishlistHolding(m_client->book(), {}, 0));
    QVERIFY(page);
    rowOf(page, from)->quantityField()->setFocus();
    // The focus has to have arrived before the key is sent, or the move would not start from the
    // intended row.
    QTRY_VERIFY(rowOf(page, from)->quantityField()->hasFocus());

    QTest::keyClick(rowOf(page, from)->quantityField(), key);

    QTRY_VERIFY2(rowOf(page, to)->quantityField()->hasFocus(), "the quantity field of the expected row");
}

// The rows of a long page are made a batch at a time; all of them come, in order, at their full
// height, and the arrow keys walk across the batches.
void WishlistPdfItemPageTest::aLongPageGetsEveryRowInOrder()
{
    // Three batches and five rows more, so the page has to go on making rows after the first
    // batch. If a batch were 20 rows, this would be 65 items.
    const int itemCount = 3 * int(WishlistPdfItemPage::rowsPerBatch) + 5;
    QStringList finds;
    QStringList expected;
    for (int index = 0; index < itemCount; ++index) {
        // Every third name is long enough to wrap onto a second line.
        const QString name
            = index % 3 == 0 ? u"Part %1 with a name that takes two lines in the panel"_s : u"Part %1"_s;
        // Codes count up from 10000, so no two finds are merged and a row out of place shows in
        // the comparison. Index 1 gives the find "10001|Part 10001" and the expected row "10001
        // Part 10001 = 0".
        finds.append(u"%1|"_s.arg(10'000 + index) + name.arg(10'000 + index));
        expected.append(u"%1 "_s.arg(10'000 + index) + name.arg(10'000 + index) + u" = 0"_s);
    }
    PageTestWindow window;
    // As narrow as the catalogue viewer's panel.
    window.window().resize(420, 700);
    WishlistPdfItemPage* page = show(window, finds, true, wishlistHolding(m_client->book(), {}, 0));
    QVERIFY(page);
    // show() returns once the page is visible, which can be before the later batches are made, so
    // the full count is waited for before the order is compared.
    QTRY_COMPARE(page->rowList()->rows().size(), itemCount);
    QCOMPARE(shownRows(page), expected);
    // The last batch is laid out on a later turn of the event loop than the one that made it.
    for (const WishlistQuantityRow* row : page->rowList()->rows())
        QTRY_COMPARE(row->height(), wantedHeight(*row, row->width()));

    // The last row of the first batch; Down must lead to the first row of the second. With batches
    // of 20 that would be from index 19 to 20.
    const int last = int(WishlistPdfItemPage::rowsPerBatch) - 1;
    rowOf(page, last)->quantityField()->setFocus();
    QTRY_VERIFY(rowOf(page, last)->quantityField()->hasFocus());
    QTest::keyClick(rowOf(page, last)->quantityField(), Qt::Key_Down);
    QTRY_VERIFY(rowOf(page, last + 1)->quantityField()->hasFocus());
}

void WishlistPdfItemPageTest::closingRunsTheViewersActionOrLeavesThePage_data()
{
    QTest::addColumn<bool>("withAction");
    QTest::addColumn<bool>("withEscape");

    QTest::newRow("close button, viewer's action") << true << false;
    QTest::newRow("Escape, viewer's action") << true << true;
    QTest::newRow("close button, no action") << false << false;
    QTest::newRow("Escape, no action") << false << true;
}

void WishlistPdfItemPageTest::closingRunsTheViewersActionOrLeavesThePage()
{
    QFETCH(bool, withAction);
    QFETCH(bool, withEscape);
    // Counted through a reference by the action the page holds. It is declared before the window,
    // so it outlives the page.
    int actionRuns = 0;
    // Left empty, this function stands for a page opened without an action.
    std::function<void()> close;
    if (withAction)
        close = [&actionRuns] { ++actionRuns; };
    PageTestWindow window;
    WishlistPdfItemPage* page
        = show(window, { u"100|Needle"_s }, false, wishlistHolding(m_client->book(), {}, 0), close);
    QVERIFY(page);

    // Escape is sent to a quantity field and not to the page, so it has to work while the user is
    // inside a row.
    if (withEscape)
        QTest::keyClick(rowOf(page, 0)->quantityField(), Qt::Key_Escape);
    else
        window.click(u"closeButton"_s);

    if (withAction) {
        // Given an action, the page only runs it, exactly once, and stays on top: leaving is then
        // up to the action. Without one the page leaves by itself, and home, which lies beneath
        // it, comes back.
        QCOMPARE(actionRuns, 1);
        QCOMPARE(window.router().top(), static_cast<QWidget*>(page));
    } else {
        QTRY_COMPARE(window.topName(), u"HomeRoute"_s);
    }
}

// The moc include below is needed because the class with Q_OBJECT is defined in this source file
// and not in a header.
QTEST_MAIN(WishlistPdfItemPageTest)
#include "WishlistPdfItemPageTest.moc"
