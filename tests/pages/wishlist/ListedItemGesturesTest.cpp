// Plus, minus and typed quantities on the two lists that put a page's items into a wishlist (the
// news post's items sheet and a catalogue page's items panel), against the real store: each
// gesture changes the wishlist's own row of the item, the list's row shows what the wishlist holds,
// the store holds the wishlist's rows as they are and never a row that belongs to no wishlist, and
// Undo after a removal brings the row back in the store and in the list.
#include "ClientFixture.h"
#include "PageTestWindow.h"
#include "PortalProcess.h"
#include "WishlistScript.h"
#include "content/WishlistBook.h"
#include "pages/items/WishlistPdfItemPage.h"
#include "pages/news/NewsDetailPage.h"
#include "repository/Repository.h"
#include "store/ObjectStore.h"
#include "ui/kit/AppIconButton.h"
#include "ui/kit/QuestionDialog.h"
#include "ui/kit/SnackBar.h"
#include "ui/wishlist/WishlistQuantityField.h"
#include "ui/wishlist/WishlistQuantityRow.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QTest>
#include <SQLiteCpp/Database.h>

using namespace Qt::StringLiterals;
using namespace WishlistScript;

namespace {

enum class Listing { NewsSheet, ItemsPanel };
enum class Gesture { Plus, Minus, Typed };

const QString itemCode = u"AL10000"_s;
const QString itemName = u"Needle plate"_s;

std::shared_ptr<NewsModel> postWithTheItem()
{
    auto post = std::make_shared<NewsModel>();
    post->uuid = u"post-with-needle-plate"_s;
    post->title = u"Needle plates are back"_s;
    post->newsItems.add(std::make_shared<NewsItemModel>(
        NewsItemModel { .uuidRow = u"news-row-1"_s, .itemCode = itemCode, .itemName = itemName }));
    return post;
}

// The stored rows no stored wishlist links to.
qint64 rowsWithoutWishlist(ObjectStore& store)
{
    return store.database()
        .execAndGet("SELECT COUNT(*) FROM \"WishlistItemModel\" i WHERE NOT EXISTS (SELECT 1 FROM "
                    "\"WishlistModel_wishlistItems\" l JOIN \"WishlistModel\" w ON w.\"id\" = l.\"sourceId\" "
                    "WHERE l.\"targetId\" = i.\"id\")")
        .getInt64();
}

// "AL10000=3" for each stored row of the stored wishlist, in order.
QStringList storedRowsOf(const QString& uuid)
{
    QStringList rows;
    if (const auto wishlist = storedWishlist(uuid)) {
        for (const auto& row : wishlist->wishlistItems)
            rows.append(
                row->itemCode.value_or(QString()) + u'=' + QString::number(row->itemQuantity.value_or(0)));
    }
    return rows;
}

// The wishlist's own rows in memory, written as storedRowsOf writes them.
QStringList heldRowsOf(const WishlistModel& wishlist)
{
    QStringList rows;
    for (const auto& row : wishlist.wishlistItems)
        rows.append(
            row->itemCode.value_or(QString()) + u'=' + QString::number(row->itemQuantity.value_or(0)));
    return rows;
}

bool takeUndo(PageTestWindow& window)
{
    auto* snackBar = window.window().findChild<SnackBar*>(u"snackBar"_s);
    if (!snackBar || !snackBar->actionButton() || snackBar->actionButton()->text() != u"Undo"_s)
        return false;
    QTest::mouseClick(snackBar->actionButton(), Qt::LeftButton);
    return true;
}

} // namespace

Q_DECLARE_METATYPE(Listing)
Q_DECLARE_METATYPE(Gesture)

class ListedItemGesturesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void gestureChangesTheWishlistsOwnRow_data();
    void gestureChangesTheWishlistsOwnRow();
    void undoAfterARemovalBringsTheRowBack_data();
    void undoAfterARemovalBringsTheRowBack();

private:
    // A stored wishlist of the signed-in account, the post's own for the news sheet, holding the
    // item at `quantity` (not at all at 0); then the list of `listing` over it. Null when it did
    // not show.
    WishlistQuantityRow* openListing(PageTestWindow& window, Listing listing, qint64 quantity);
    void perform(PageTestWindow& window, WishlistQuantityRow* row, Gesture gesture, const QString& typed);

    PortalProcess m_portal;
    std::unique_ptr<ClientFixture> m_client;
    std::shared_ptr<WishlistModel> m_wishlist;
};

void ListedItemGesturesTest::initTestCase()
{
    QVERIFY2(m_portal.start(), qPrintable(m_portal.errorString()));
}

void ListedItemGesturesTest::init()
{
    m_client = std::make_unique<ClientFixture>(m_portal);
    m_client->openStore();
    m_client->storeSession(m_portal.demoEmail(), m_portal.demoPassword());
}

void ListedItemGesturesTest::cleanup()
{
    m_wishlist.reset();
    m_client.reset();
}

WishlistQuantityRow* ListedItemGesturesTest::openListing(
    PageTestWindow& window, Listing listing, qint64 quantity)
{
    if (!reachHome(window))
        return nullptr;
    WishlistBook& book = m_client->book();
    m_wishlist = newWishlist(u"Kept"_s);
    if (quantity > 0)
        m_wishlist->wishlistItems.add(catalogueRow(itemCode, itemName, quantity));
    if (listing == Listing::NewsSheet)
        m_wishlist->newsUuid = postWithTheItem()->uuid;
    book.store(m_wishlist);
    AppRouter& router = window.router();
    if (listing == Listing::NewsSheet) {
        router.pushPage(new NewsDetailPage(book, postWithTheItem()));
        if (!window.waitForTransitions())
            return nullptr;
        window.click(u"newsItemsButton"_s);
        if (!QTest::qWaitFor([&] { return window.topName() == u"sheet"_s; }, 10'000))
            return nullptr;
    } else {
        auto find = std::make_shared<ItemPdfModel>();
        find->itemCode = itemCode;
        find->itemName = itemName;
        router.pushPage(new WishlistPdfItemPage(book, { find }, true, m_wishlist));
    }
    WishlistQuantityRow* row = nullptr;
    if (!QTest::qWaitFor(
            [&] { return (row = router.top()->findChild<WishlistQuantityRow*>()) != nullptr; }, 10'000)
        || !window.waitForTransitions())
        return nullptr;
    return row;
}

void ListedItemGesturesTest::perform(
    PageTestWindow& window, WishlistQuantityRow* row, Gesture gesture, const QString& typed)
{
    switch (gesture) {
    case Gesture::Plus:
        QTest::mouseClick(row->plusButton(), Qt::LeftButton);
        return;
    case Gesture::Minus: {
        QTest::mouseClick(row->minusButton(), Qt::LeftButton);
        if (typed == u"OK"_s) {
            QuestionDialog* question = window.waitForDialog();
            QVERIFY2(question, "minus at 1 asks before it removes the row");
            QVERIFY(PageTestWindow::pressDialogButton(question, typed));
        }
        return;
    }
    case Gesture::Typed: {
        WishlistQuantityField* field = row->quantityField();
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, typed);
        return;
    }
    }
}

void ListedItemGesturesTest::gestureChangesTheWishlistsOwnRow_data()
{
    QTest::addColumn<Listing>("listing");
    QTest::addColumn<qint64>("held"); // the wishlist's quantity of the item before; 0: no row
    QTest::addColumn<Gesture>("gesture");
    QTest::addColumn<QString>("typed"); // the text typed, or "OK" to answer minus's question
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QStringList>("rows"); // the wishlist's rows afterwards, in memory and stored

    const QStringList none;
    const std::pair<Listing, const char*> listings[] = {
        { Listing::NewsSheet, "news sheet" },
        { Listing::ItemsPanel, "items panel" },
    };
    for (const auto& [listing, name] : listings) {
        QTest::addRow("%s, plus on a held item", name)
            << listing << qint64(2) << Gesture::Plus << QString() << u"3"_s << QStringList { u"AL10000=3"_s };
        QTest::addRow("%s, plus on a new item", name)
            << listing << qint64(0) << Gesture::Plus << QString() << u"1"_s << QStringList { u"AL10000=1"_s };
        QTest::addRow("%s, minus above 1", name) << listing << qint64(2) << Gesture::Minus << QString()
                                                 << u"1"_s << QStringList { u"AL10000=1"_s };
        QTest::addRow("%s, minus at 1 removes", name)
            << listing << qint64(1) << Gesture::Minus << u"OK"_s << u"0"_s << none;
        QTest::addRow("%s, typed", name)
            << listing << qint64(2) << Gesture::Typed << u"7"_s << u"7"_s << QStringList { u"AL10000=7"_s };
        QTest::addRow("%s, typed on a new item", name)
            << listing << qint64(0) << Gesture::Typed << u"4"_s << u"4"_s << QStringList { u"AL10000=4"_s };
        QTest::addRow("%s, typed 0 removes", name)
            << listing << qint64(2) << Gesture::Typed << u"0"_s << u"0"_s << none;
    }
}

void ListedItemGesturesTest::gestureChangesTheWishlistsOwnRow()
{
    QFETCH(Listing, listing);
    QFETCH(qint64, held);
    QFETCH(Gesture, gesture);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(QStringList, rows);
    PageTestWindow window;
    WishlistQuantityRow* row = openListing(window, listing, held);
    QVERIFY2(row, "the list showed");
    ObjectStore& store = *m_client->repository().storeScope.store;

    perform(window, row, gesture, typed);

    QTRY_COMPARE(row->quantityField()->text(), shown);
    QCOMPARE(storedRowsOf(m_wishlist->uuid), rows);
    // A removed row may stay in memory at 0 until the wishlist is shown again; a stored one has a quantity.
    QStringList heldRows = heldRowsOf(*m_wishlist);
    heldRows.removeAll(u"AL10000=0"_s);
    QCOMPARE(heldRows, rows);
    QCOMPARE(rowsWithoutWishlist(store), qint64(0));

    // The next gesture starts from what the wishlist holds, so the two stay in step.
    QTest::mouseClick(row->plusButton(), Qt::LeftButton);
    const qint64 next = shown.toLongLong() + 1;
    QTRY_COMPARE(row->quantityField()->text(), QString::number(next));
    QCOMPARE(storedRowsOf(m_wishlist->uuid), QStringList { u"AL10000=%1"_s.arg(next) });
    QCOMPARE(rowsWithoutWishlist(store), qint64(0));
}

void ListedItemGesturesTest::undoAfterARemovalBringsTheRowBack_data()
{
    QTest::addColumn<Listing>("listing");
    QTest::addColumn<qint64>("held");
    QTest::addColumn<Gesture>("gesture");
    QTest::addColumn<QString>("typed");

    QTest::newRow("news sheet, minus at 1") << Listing::NewsSheet << qint64(1) << Gesture::Minus << u"OK"_s;
    QTest::newRow("news sheet, typed 0") << Listing::NewsSheet << qint64(5) << Gesture::Typed << u"0"_s;
    QTest::newRow("items panel, minus at 1") << Listing::ItemsPanel << qint64(1) << Gesture::Minus << u"OK"_s;
    QTest::newRow("items panel, typed 0") << Listing::ItemsPanel << qint64(5) << Gesture::Typed << u"0"_s;
}

void ListedItemGesturesTest::undoAfterARemovalBringsTheRowBack()
{
    QFETCH(Listing, listing);
    QFETCH(qint64, held);
    QFETCH(Gesture, gesture);
    QFETCH(QString, typed);
    PageTestWindow window;
    WishlistQuantityRow* row = openListing(window, listing, held);
    QVERIFY2(row, "the list showed");
    const QString heldRow = u"AL10000=%1"_s.arg(held);
    const QString uuidRow = *m_wishlist->wishlistItems[0]->uuidRow;

    perform(window, row, gesture, typed);
    QTRY_COMPARE(row->quantityField()->text(), u"0"_s);
    QVERIFY2(storedRowsOf(m_wishlist->uuid).isEmpty(), "the row left the store");
    QTRY_COMPARE(window.snackBarText(), u"Item removed from the wishlist"_s);
    QVERIFY(takeUndo(window));

    QTRY_COMPARE(row->quantityField()->text(), QString::number(held));
    QCOMPARE(storedRowsOf(m_wishlist->uuid), QStringList { heldRow });
    QCOMPARE(*storedWishlist(m_wishlist->uuid)->wishlistItems[0]->uuidRow, uuidRow);
    QCOMPARE(rowsWithoutWishlist(*m_client->repository().storeScope.store), qint64(0));
}

QTEST_MAIN(ListedItemGesturesTest)

#include "ListedItemGesturesTest.moc"
