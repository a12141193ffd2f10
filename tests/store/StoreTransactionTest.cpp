/*
 * Makes writes fail part of the way through and checks that both the tables and the objects in
 * memory return to their earlier state. Failures come either from a trigger that TestStore places
 * on a table or from an exception thrown inside the transaction's callable. The ids of the objects
 * serve as the sign of success: a put sets them, and a rollback has to bring them back to 0, so
 * that the same objects can be put again as new ones.
 */
#include "TestModels.h"
#include "TestStore.h"
#include "store/Box.h"
#include "store/StoreError.h"

#include <QTest>
#include <stdexcept>

using namespace TestModels;

// Write transactions: a failing write keeps nothing of its list, in the store or in memory.
class StoreTransactionTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void failingPutManyKeepsNoneOfTheList();
    void failedPutCanBeRetriedWhole();
    void anyErrorInsideATransactionRollsItBack();
    void failingOuterTransactionTakesBackCommittedInnerOne();
};

void StoreTransactionTest::failingPutManyKeepsNoneOfTheList()
{
    TestStore store;
    store->box<ItemModel>().put(item(QStringLiteral("kept")));
    store.refuseInserts("ItemModel", "itemCode", "refused");
    const auto first = item(QStringLiteral("A"));
    const auto refused = item(QStringLiteral("refused"));
    // Shares its item code with the record already stored, so the failed list contains a
    // replacement as well as an insert.
    const auto replacing = item(QStringLiteral("kept"), QStringLiteral("replacement"));

    // The refused item stands last, so there is earlier work to undo when it fails.
    QVERIFY_THROWS_EXCEPTION(StoreError, store->box<ItemModel>().putMany({ first, replacing, refused }));
    QCOMPARE(first->id, qint64(0));
    QCOMPARE(replacing->id, qint64(0));
    const auto stored = store->box<ItemModel>().getAll();
    QCOMPARE(stored.size(), std::size_t(1));
    // The empty name belongs to the original record; "replacement" here would mean that the
    // overwrite had survived.
    QCOMPARE(stored.front()->itemName, QString());
}

void StoreTransactionTest::failedPutCanBeRetriedWhole()
{
    TestStore store;
    // The failure lies two relations below the wishlist that is put: wishlist, then row, then
    // photo.
    store.refuseInserts("WishlistImageModel", "photoName", "p-1");
    const auto list = wishlist(QStringLiteral("w-1"));
    const auto custom = row(QStringLiteral("A"), QStringLiteral("r-a"));
    custom->wishlistImages.add(photo(QStringLiteral("p-1")));
    list->wishlistItems.add(custom);

    QVERIFY_THROWS_EXCEPTION(StoreError, store->box<WishlistModel>().put(list));
    QCOMPARE(store.rowCount("WishlistItemModel"), qint64(0));
    QCOMPARE(list->id, qint64(0));
    QCOMPARE(custom->id, qint64(0));

    store.runSql("DROP TRIGGER \"refuse_WishlistImageModel\"");
    store->box<WishlistModel>().put(list);
    // Link rows appear only if the failed put left the additions recorded. Had it marked them as
    // applied, the retry would store the wishlist without its row.
    QCOMPARE(store.rowCount("WishlistModel_wishlistItems"), qint64(1));
    QCOMPARE(store.rowCount("WishlistItemModel_wishlistImages"), qint64(1));
    QCOMPARE(store.rowCount("WishlistImageModel"), qint64(1));
}

void StoreTransactionTest::anyErrorInsideATransactionRollsItBack()
{
    TestStore store;
    const auto written = item(QStringLiteral("A"));
    // An exception that has nothing to do with the store must reach the caller with its own type,
    // after the rollback.
    QVERIFY_THROWS_EXCEPTION(std::logic_error, store->runInWriteTransaction([&] {
        store->box<ItemModel>().put(written);
        throw std::logic_error("work failed after writing");
    }));
    QCOMPARE(written->id, qint64(0));
    QCOMPARE(store.rowCount("ItemModel"), qint64(0));
}

void StoreTransactionTest::failingOuterTransactionTakesBackCommittedInnerOne()
{
    TestStore store;
    store.refuseInserts("ItemModel", "itemCode", "refused");
    const auto inner = item(QStringLiteral("A"));
    QVERIFY_THROWS_EXCEPTION(StoreError, store->runInWriteTransaction([&] {
        store->runInWriteTransaction([&] { store->box<ItemModel>().put(inner); });
        // The inner transaction has ended and the id is set, yet the outer one can still take both
        // back.
        QVERIFY(inner->id != 0);
        store->box<ItemModel>().put(item(QStringLiteral("refused")));
    }));
    QCOMPARE(inner->id, qint64(0));
    QCOMPARE(store.rowCount("ItemModel"), qint64(0));

    // The connection is usable afterwards.
    store->box<ItemModel>().put(inner);
    QCOMPARE(store.rowCount("ItemModel"), qint64(1));
}

QTEST_GUILESS_MAIN(StoreTransactionTest)
#include "StoreTransactionTest.moc"
