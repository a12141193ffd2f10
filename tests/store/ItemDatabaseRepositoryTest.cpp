#include "store/ItemDatabaseRepository.h"

#include "TestModels.h"
#include "TestStore.h"
#include "store/Box.h"
#include "store/QueryProperty.h"

#include <QTest>

using namespace TestModels;

namespace {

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
    void getWishlistItemsAnswersRowsMeetingTheCondition();
    void removeWishlistItemsRemovesByIdentityOnly();

private:
    // The scope each test function's store is put in.
    StoreScope m_scope;
    ItemDatabaseRepository m_repository { m_scope };
};

void ItemDatabaseRepositoryTest::putItemsMergesByItemCode()
{
    TestStore store(m_scope);
    m_repository.putItems(
        { item(QStringLiteral("A"), QStringLiteral("a1")), item(QStringLiteral("B"), QStringLiteral("b1")) });
    m_repository.putItems(
        { item(QStringLiteral("B"), QStringLiteral("b2")), item(QStringLiteral("C"), QStringLiteral("c2")) });

    QCOMPARE(namesOf(m_repository.getItems()), QStringList({ "A=a1", "B=b2", "C=c2" }));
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

    m_repository.removeWishlistItems(*stored);
    const auto remaining = store->box<WishlistItemModel>().getAll();
    QCOMPARE(remaining.size(), std::size_t(1));
    QCOMPARE(remaining.front()->id, other->id);
}

QTEST_GUILESS_MAIN(ItemDatabaseRepositoryTest)
#include "ItemDatabaseRepositoryTest.moc"
