/*
 * Checks that items are merged by code, that repeated texts read from the store share memory, and
 * that wishlist rows are selected by a condition and removed by id. The repository and the
 * TestStore of each function meet in m_scope. The wishlist tests put their rows through the box
 * directly, so that only the reading or removing call under test runs through the repository.
 */
#include "store/ItemDatabaseRepository.h"

#include "TestModels.h"
#include "TestStore.h"
#include "store/Box.h"
#include "store/QueryProperty.h"

#include <QTest>

using namespace TestModels;

namespace {

// Joins code and name into one text per item, so that a single comparison covers content, count
// and order.
QStringList namesOf(const std::vector<std::shared_ptr<ItemModel>>& items)
{
    QStringList names;
    for (const auto& item : items)
        names << item->itemCode + u'=' + item->itemName;
    return names;
}

} // namespace

// ItemDatabaseRepository on a real store.
class ItemDatabaseRepositoryTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void putItemsMergesByItemCode();
    void getItemsSharesOneCopyOfRepeatedTexts();
    void getWishlistItemsAnswersRowsMeetingTheCondition();
    void removeWishlistItemsRemovesByIdentityOnly();

private:
    // The scope each test function's store is put in.
    StoreScope m_scope;
    ItemDatabaseRepository m_repository { m_scope };
};

// Items of the second list win over stored ones with the same code, and codes it does not mention
// stay: A keeps a1, B turns from b1 to b2, and C is added.
void ItemDatabaseRepositoryTest::putItemsMergesByItemCode()
{
    TestStore store(m_scope);
    m_repository.putItems(
        { item(QStringLiteral("A"), QStringLiteral("a1")), item(QStringLiteral("B"), QStringLiteral("b1")) });
    m_repository.putItems(
        { item(QStringLiteral("B"), QStringLiteral("b2")), item(QStringLiteral("C"), QStringLiteral("c2")) });

    QCOMPARE(namesOf(m_repository.getItems()), QStringList({ "A=a1", "B=b2", "C=c2" }));
}

void ItemDatabaseRepositoryTest::getItemsSharesOneCopyOfRepeatedTexts()
{
    TestStore store(m_scope);
    // QString::fromLatin1 makes a new buffer on each call, so equal texts passed in do not share
    // memory, and the sharing checked after the read cannot come from the input.
    const auto partOf = [](const char* code, const char* name, const char* group) {
        return std::make_shared<ItemModel>(
            ItemModel { 0, QString::fromLatin1(code), QString::fromLatin1(name), QString::fromLatin1(group),
                QStringLiteral("Group ") + QString::fromLatin1(group) });
    };
    m_repository.putItems({ partOf("A1", "Hook", "G1"), partOf("A2", "Hook", "G1"),
        partOf("A3", "Belt", "G2"), partOf("A4", "Hook", "G2") });

    const auto items = m_repository.getItems();
    QCOMPARE(namesOf(items), QStringList({ "A1=Hook", "A2=Hook", "A3=Belt", "A4=Hook" }));
    QCOMPARE(items[3]->productGroupName, QStringLiteral("Group G2"));
    QVERIFY(items[0]->itemName.isSharedWith(items[1]->itemName));
    // Rows 0 and 3 have another name between them and belong to different groups, so sharing has
    // to reach across the whole list and not only from one row to the next.
    QVERIFY(items[0]->itemName.isSharedWith(items[3]->itemName));
    QVERIFY(items[2]->productGroupCode.isSharedWith(items[3]->productGroupCode));
    QVERIFY(items[2]->productGroupName.isSharedWith(items[3]->productGroupName));
    QVERIFY(!items[0]->productGroupCode.isSharedWith(items[2]->productGroupCode));
}

void ItemDatabaseRepositoryTest::getWishlistItemsAnswersRowsMeetingTheCondition()
{
    TestStore store(m_scope);
    store->box<WishlistItemModel>().putMany(
        { row(QStringLiteral("A"), QStringLiteral("r-1")), row(QStringLiteral("B"), QStringLiteral("r-2")) });

    const auto found
        = m_repository.getWishlistItems(QueryProperty<WishlistItemModel>("uuidRow").equals(QString("r-2")));
    QCOMPARE(found.size(), std::size_t(1));
    QCOMPARE(found.front()->itemCode, std::optional<QString>("B"));
    QVERIFY(m_repository.getWishlistItems(QueryProperty<WishlistItemModel>("uuidRow").equals(QString("")))
                .empty());
}

void ItemDatabaseRepositoryTest::removeWishlistItemsRemovesByIdentityOnly()
{
    TestStore store(m_scope);
    const auto stored = row(QStringLiteral("A"), QStringLiteral("r-1"));
    const auto other = row(QStringLiteral("B"), QStringLiteral("r-2"));
    store->box<WishlistItemModel>().putMany({ stored, other });

    // A row never stored has id 0 and matches nothing, even with a stored uuidRow.
    m_repository.removeWishlistItems(WishlistItemModel { .uuidRow = "r-1" });
    QCOMPARE(store.rowCount("WishlistItemModel"), qint64(2));

    // Here the object holds the id that putMany gave it, and that id is what removes the row.
    m_repository.removeWishlistItems(*stored);
    const auto remaining = store->box<WishlistItemModel>().getAll();
    QCOMPARE(remaining.size(), std::size_t(1));
    QCOMPARE(remaining.front()->id, other->id);
}

QTEST_GUILESS_MAIN(ItemDatabaseRepositoryTest)
#include "ItemDatabaseRepositoryTest.moc"
