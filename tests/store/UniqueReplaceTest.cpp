/*
 * Puts objects that share a unique text into a store and checks which of them is left, under which
 * id and with which links. Each test makes its own TestStore and reads the outcome back with
 * getAll(). The objects it put still matter, since put() fills in their id, and some tests compare
 * it with the stored one to tell a replacement from an update.
 */
#include "TestModels.h"
#include "TestStore.h"
#include "entity/WishlistImageModel.h"
#include "store/Box.h"
#include "store/QueryProperty.h"

#include <QTest>

using namespace TestModels;

// Storing an object whose unique text equals that of another stored object replaces the other.
class UniqueReplaceTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void secondObjectReplacesFirst();
    void emptyTextIsAValueLikeAnyOther();
    void absentValuesTakeNoPartInUniqueness();
    void replacedObjectLosesItsLinksButItsTargetsStay();
    void storedObjectIsOverwrittenInPlace();
    void objectTakingAnotherValueDisplacesItsHolder();
};

void UniqueReplaceTest::secondObjectReplacesFirst()
{
    TestStore store;
    const auto first = wishlist(QStringLiteral("w-1"), QStringLiteral("first"));
    const auto second = wishlist(QStringLiteral("w-1"), QStringLiteral("second"));
    store->box<WishlistModel>().put(first);
    store->box<WishlistModel>().put(second);

    const auto stored = store->box<WishlistModel>().getAll();
    QCOMPARE(stored.size(), std::size_t(1));
    QCOMPARE(stored.front()->name, QStringLiteral("second"));
    QCOMPARE(stored.front()->id, second->id);
    // Ids that differ show that the old row went and a new one came; an update of the old row
    // would have kept first->id.
    QVERIFY(second->id != first->id);
}

void UniqueReplaceTest::emptyTextIsAValueLikeAnyOther()
{
    TestStore store;
    // Both items come in one putMany() call, so uniqueness must also hold inside a batch, where
    // the later item, B, wins.
    store->box<NewsItemModel>().putMany(
        { newsItem(QString(""), QStringLiteral("A")), newsItem(QString(""), QStringLiteral("B")) });
    const auto items = store->box<NewsItemModel>().getAll();
    QCOMPARE(items.size(), std::size_t(1));
    QCOMPARE(items.front()->itemCode, QStringLiteral("B"));

    // Prepared brands all carry the empty uuid: whatever their names, one remains.
    store->box<PdfBrandModel>().put(pdfBrand(QStringLiteral("md5-a")));
    store->box<PdfBrandModel>().put(pdfBrand(QStringLiteral("md5-b")));
    const auto brands = store->box<PdfBrandModel>().getAll();
    QCOMPARE(brands.size(), std::size_t(1));
    QCOMPARE(brands.front()->name, QStringLiteral("md5-b"));
}

void UniqueReplaceTest::absentValuesTakeNoPartInUniqueness()
{
    TestStore store;
    // The second argument of row(), which the link test below fills with r-a, r-b and r-c, is left
    // out here, so the three rows have nothing to collide on.
    store->box<WishlistItemModel>().putMany(
        { row(QStringLiteral("A")), row(QStringLiteral("B")), row(QStringLiteral("C")) });
    store->box<WishlistImageModel>().putMany(
        { std::make_shared<WishlistImageModel>(), std::make_shared<WishlistImageModel>() });

    QCOMPARE(store->box<WishlistItemModel>().getAll().size(), std::size_t(3));
    QCOMPARE(store->box<WishlistImageModel>().getAll().size(), std::size_t(2));
}

void UniqueReplaceTest::replacedObjectLosesItsLinksButItsTargetsStay()
{
    TestStore store;
    const auto original = wishlist(QStringLiteral("w-1"));
    original->wishlistItems.add(row(QStringLiteral("A"), QStringLiteral("r-a")));
    original->wishlistItems.add(row(QStringLiteral("B"), QStringLiteral("r-b")));
    store->box<WishlistModel>().put(original);

    const auto replacement = wishlist(QStringLiteral("w-1"));
    replacement->wishlistItems.add(row(QStringLiteral("C"), QStringLiteral("r-c")));
    store->box<WishlistModel>().put(replacement);

    // The original had two links, to A and B, and its replacement has one, to C. One link row is
    // left, but all three items keep their rows: 2 + 1 = 3.
    QCOMPARE(store.rowCount("WishlistModel_wishlistItems"), qint64(1));
    QCOMPARE(store.rowCount("WishlistItemModel"), qint64(3));
    const auto stored = store->box<WishlistModel>().getAll();
    QCOMPARE(stored.size(), std::size_t(1));
    QCOMPARE(stored.front()->wishlistItems.size(), std::size_t(1));
    QCOMPARE(stored.front()->wishlistItems[0]->itemCode, std::optional<QString>("C"));
}

void UniqueReplaceTest::storedObjectIsOverwrittenInPlace()
{
    TestStore store;
    // The variable hides the function of the same name in its own initializer, hence the qualified
    // call.
    const auto item = TestModels::item(QStringLiteral("A-1"), QStringLiteral("old name"));
    store->box<ItemModel>().put(item);
    // Copied before the second put(), so the check below does not rest on an id that call might
    // change.
    const qint64 id = item->id;
    item->itemName = QStringLiteral("new name");
    store->box<ItemModel>().put(item);

    const auto stored = store->box<ItemModel>().getAll();
    QCOMPARE(stored.size(), std::size_t(1));
    QCOMPARE(stored.front()->id, id);
    QCOMPARE(stored.front()->itemName, QStringLiteral("new name"));
}

void UniqueReplaceTest::objectTakingAnotherValueDisplacesItsHolder()
{
    TestStore store;
    const auto a = TestModels::item(QStringLiteral("A"));
    const auto b = TestModels::item(QStringLiteral("B"));
    store->box<ItemModel>().putMany({ a, b });
    a->itemCode = QStringLiteral("B");
    // The object already has an id, so it keeps its row while taking the code B; the row that held
    // B has to go.
    store->box<ItemModel>().put(a);

    const auto stored = store->box<ItemModel>().getAll();
    QCOMPARE(stored.size(), std::size_t(1));
    QCOMPARE(stored.front()->id, a->id);
    QVERIFY(!store->box<ItemModel>().findFirst(QueryProperty<ItemModel>("id").equals(b->id)));
}

// The moc include below is needed because the Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(UniqueReplaceTest)
#include "UniqueReplaceTest.moc"
