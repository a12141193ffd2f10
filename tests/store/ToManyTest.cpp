/*
 * Follows a wishlist's rows, and the photos of a row, through adding, storing, reading back and
 * removing. A list records additions and removals in memory, and putting its source writes them to
 * a link table, while a list that was read fetches its targets only when its contents are first
 * asked for. The tests therefore use isLoaded and hasPendingChanges, which do not trigger loading,
 * to look at that state, and count table rows to tell links from targets.
 */
#include "TestModels.h"
#include "TestStore.h"
#include "store/Box.h"
#include "store/StoreError.h"

#include <QTest>

using namespace TestModels;

namespace {

// Wraps a literal as an optional, because QCOMPARE is given optional model fields to compare with
// it.
std::optional<QString> text(const char* value)
{
    return QString::fromUtf8(value);
}

// Stores a new wishlist "w-1" with one new row per item code.
std::shared_ptr<WishlistModel> storedWishlist(ObjectStore& store, const QStringList& itemCodes)
{
    const auto list = wishlist(QStringLiteral("w-1"));
    for (const QString& itemCode : itemCodes)
        list->wishlistItems.add(row(itemCode));
    store.box<WishlistModel>().put(list);
    return list;
}

} // namespace

// To-many relations: unbound lists of new objects, lazy loading of read ones, and recorded
// changes applied with their source.
class ToManyTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void newListIsUnboundEmptyAndTakesRowsAtOnce();
    void readListLoadsOnFirstAccess();
    void targetsLoadInAscendingIdentityOrder();
    void newTargetsAreStoredWholeWithTheirSource();
    void removedTargetIsUnlinkedButStaysStored();
    void targetsAddedBeforeLoadingComeAfterStoredOnes();
    void storedTargetChangedInMemoryIsNotWrittenWithSource();
    void removingSourceRemovesItsLinksOnly();
    void loadingAfterTheStoreClosedFails();
};

void ToManyTest::newListIsUnboundEmptyAndTakesRowsAtOnce()
{
    // No store exists in this test. A new object has nothing to fetch, so its list counts as
    // loaded from the start.
    WishlistModel created { .uuid = "w-1" };
    QVERIFY(created.wishlistItems.isLoaded());
    QVERIFY(created.wishlistItems.empty());

    const auto added = row(QStringLiteral("A"));
    created.wishlistItems.add(added);
    QCOMPARE(created.wishlistItems.size(), std::size_t(1));
    // Compares pointers: the list holds the very object that was added, not a copy.
    QCOMPARE(created.wishlistItems[0], added);
}

void ToManyTest::readListLoadsOnFirstAccess()
{
    TestStore store;
    storedWishlist(*store, { "A" });

    const auto read = store->box<WishlistModel>().getAll().front();
    QVERIFY(!read->wishlistItems.isLoaded());

    // A row linked after the read but before the first access is seen: the list loads late.
    const auto otherCopy = store->box<WishlistModel>().getAll().front();
    // The link is written through a second copy of the wishlist, so read knows nothing of it in
    // memory. Its first size() then finds one old and one new row, 2 in all.
    otherCopy->wishlistItems.add(row(QStringLiteral("B")));
    store->box<WishlistModel>().put(otherCopy);

    QCOMPARE(read->wishlistItems.size(), std::size_t(2));
    QVERIFY(read->wishlistItems.isLoaded());
}

void ToManyTest::targetsLoadInAscendingIdentityOrder()
{
    TestStore store;
    const auto first = row(QStringLiteral("first"));
    const auto second = row(QStringLiteral("second"));
    const auto third = row(QStringLiteral("third"));
    // Storing the rows in this order gives them ascending ids, which the next step deliberately
    // ignores when adding them.
    store->box<WishlistItemModel>().putMany({ first, second, third });

    const auto list = wishlist(QStringLiteral("w-1"));
    for (const auto& target : { third, first, second })
        list->wishlistItems.add(target);
    store->box<WishlistModel>().put(list);

    const auto read = store->box<WishlistModel>().getAll().front();
    QStringList codes;
    for (const auto& target : read->wishlistItems)
        codes << target->itemCode.value_or(QString());
    // The rows were added as third, first, second, so the order of adding is not kept by the
    // store.
    QCOMPARE(codes, QStringList({ "first", "second", "third" }));
}

void ToManyTest::newTargetsAreStoredWholeWithTheirSource()
{
    TestStore store;
    const auto list = wishlist(QStringLiteral("w-1"));
    const auto custom = row(QStringLiteral("custom"), QStringLiteral("r-1"));
    custom->wishlistImages.add(photo(QStringLiteral("p-1")));
    custom->wishlistImages.add(photo(QStringLiteral("p-2")));
    list->wishlistItems.add(custom);
    store->box<WishlistModel>().put(list);

    QVERIFY(custom->id != 0);
    // Ids reach down to the second photo, although only the wishlist was put.
    QVERIFY(custom->wishlistImages[1]->id != 0);
    QVERIFY(!list->wishlistItems.hasPendingChanges());
    QVERIFY(!custom->wishlistImages.hasPendingChanges());

    // Reading through a newly opened store shows that the values come from the file.
    store.reopen();
    const auto read = store->box<WishlistModel>().getAll().front();
    QCOMPARE(read->wishlistItems.size(), std::size_t(1));
    const auto& readRow = read->wishlistItems[0];
    QCOMPARE(readRow->uuidRow, text("r-1"));
    QCOMPARE(readRow->wishlistImages.size(), std::size_t(2));
    QCOMPARE(readRow->wishlistImages[0]->photoName, text("p-1"));
    QCOMPARE(readRow->wishlistImages[1]->photoName, text("p-2"));
}

void ToManyTest::removedTargetIsUnlinkedButStaysStored()
{
    TestStore store;
    storedWishlist(*store, { "A", "B" });

    const auto read = store->box<WishlistModel>().getAll().front();
    // Index 0 is "A", which was stored first and so has the lower id.
    read->wishlistItems.removeAt(0);
    store->box<WishlistModel>().put(read);

    QCOMPARE(store.rowCount("WishlistModel_wishlistItems"), qint64(1));
    QCOMPARE(store.rowCount("WishlistItemModel"), qint64(2));
    const auto reread = store->box<WishlistModel>().getAll().front();
    QCOMPARE(reread->wishlistItems.size(), std::size_t(1));
    QCOMPARE(reread->wishlistItems[0]->itemCode, text("B"));
}

void ToManyTest::targetsAddedBeforeLoadingComeAfterStoredOnes()
{
    TestStore store;
    storedWishlist(*store, { "stored" });

    const auto read = store->box<WishlistModel>().getAll().front();
    // Adding only records the change and does not fetch the stored rows; size() below does that
    // and puts the recorded row after them.
    read->wishlistItems.add(row(QStringLiteral("added")));
    QVERIFY(!read->wishlistItems.isLoaded());
    QCOMPARE(read->wishlistItems.size(), std::size_t(2));
    QCOMPARE(read->wishlistItems[0]->itemCode, text("stored"));
    QCOMPARE(read->wishlistItems[1]->itemCode, text("added"));

    store->box<WishlistModel>().put(read);
    // A count of 3 would mean that the row already linked had been linked again.
    QCOMPARE(store.rowCount("WishlistModel_wishlistItems"), qint64(2));
}

void ToManyTest::storedTargetChangedInMemoryIsNotWrittenWithSource()
{
    TestStore store;
    const auto list = storedWishlist(*store, { "A" });

    // The row already has an id, so putting the wishlist treats it as a link target and does not
    // rewrite its fields. The 5 stays in memory and the store keeps 1. Code that edits a stored
    // row has to put the row itself.
    list->wishlistItems[0]->itemQuantity = 5;
    store->box<WishlistModel>().put(list);

    const auto storedRow = store->box<WishlistItemModel>().getAll().front();
    QCOMPARE(storedRow->itemQuantity, std::optional<qint64>(1));
}

void ToManyTest::removingSourceRemovesItsLinksOnly()
{
    TestStore store;
    storedWishlist(*store, { "A" });

    // removeAll returns the number of wishlists removed, not counting links.
    QCOMPARE(store->box<WishlistModel>().removeAll(), 1);
    QCOMPARE(store.rowCount("WishlistModel_wishlistItems"), qint64(0));
    QCOMPARE(store.rowCount("WishlistItemModel"), qint64(1));
}

void ToManyTest::loadingAfterTheStoreClosedFails()
{
    TestStore store;
    storedWishlist(*store, { "A" });
    // The rows must stay unread here, since a list already loaded would have no need of the store.
    const auto read = store->box<WishlistModel>().getAll().front();

    // The same file is open again afterwards, but read belongs to the store that was closed, so
    // its first access must raise an error and not return an empty list.
    store.reopen();
    QVERIFY_THROWS_EXCEPTION(StoreError, read->wishlistItems.size());
}

QTEST_GUILESS_MAIN(ToManyTest)
#include "ToManyTest.moc"
