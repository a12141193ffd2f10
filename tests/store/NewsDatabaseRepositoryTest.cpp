/*
 * Checks that news posts are stored together with their items, replaced or refused as a whole
 * list, and read back in a fixed order. Posts are built in memory by postWithItems, handed to the
 * repository, and then checked both in the store and in the caller's own objects, since a put
 * writes ids into them. Some tests reopen the store before reading, and some make it refuse an
 * insert or lack a table to see how failures are reported.
 */
#include "store/NewsDatabaseRepository.h"

#include "TestModels.h"
#include "TestStore.h"
#include "store/Box.h"
#include "store/StoreError.h"

#include <QTest>
#include <algorithm>
#include <utility>

using namespace TestModels;

namespace {

std::shared_ptr<NewsModel> postWithItems(const QString& uuid, const QStringList& itemRows)
{
    auto post = news(uuid, uuid + QStringLiteral(" title"));
    for (const QString& uuidRow : itemRows)
        post->newsItems.add(newsItem(uuidRow, QStringLiteral("code-") + uuidRow));
    return post;
}

} // namespace

// NewsDatabaseRepository on a real store.
class NewsDatabaseRepositoryTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void putNewsInsertsAndLinksNewItems();
    void storedNewsReadBackInIdentityOrderWithLazyItems();
    void removeNewsKeepsTheItemsAndARefreshReplacesThem();
    void failingPutStoresNoneOfTheList();
    void failingReplaceKeepsTheOldPosts();
    void replaceNewsSwapsTheStoredPosts();
    void newestNewsAreTheHeadOfEveryPostNewestFirst_data();
    void newestNewsAreTheHeadOfEveryPostNewestFirst();
    void newestNewsOfAStoreWithoutPostsTableFail();

private:
    // The scope each test function's store is put in.
    StoreScope m_scope;
    NewsDatabaseRepository m_repository { m_scope };
};

void NewsDatabaseRepositoryTest::putNewsInsertsAndLinksNewItems()
{
    TestStore store(m_scope);
    const auto post = postWithItems(QStringLiteral("n-1"), { "a", "b", "c" });
    m_repository.putNews({ post });

    QVERIFY(post->id != 0);
    // The items are stored along with their post, and the new ids are written into the objects the
    // caller still holds.
    for (const auto& item : post->newsItems)
        QVERIFY(item->id != 0);
    QCOMPARE(store.rowCount("NewsItemModel"), qint64(3));
    QCOMPARE(store.rowCount("NewsModel_newsItems"), qint64(3));
}

void NewsDatabaseRepositoryTest::storedNewsReadBackInIdentityOrderWithLazyItems()
{
    TestStore store(m_scope);
    m_repository.putNews({ postWithItems(QStringLiteral("n-1"), { "a" }),
        postWithItems(QStringLiteral("n-2"), { "b", "c" }), postWithItems(QStringLiteral("n-3"), {}) });
    store.reopen();

    const auto stored = m_repository.getNews();
    QCOMPARE(stored.size(), std::size_t(3));
    QCOMPARE(stored[0]->uuid, QStringLiteral("n-1"));
    QCOMPARE(stored[2]->uuid, QStringLiteral("n-3"));
    // This has to be asked before size() on the next line, because reading the items is what loads
    // them.
    QVERIFY(!stored[1]->newsItems.isLoaded());
    QCOMPARE(stored[1]->newsItems.size(), std::size_t(2));
    QCOMPARE(stored[1]->newsItems[1]->uuidRow, QStringLiteral("c"));
    QVERIFY(stored[2]->newsItems.empty());
}

// Removing posts drops the links but leaves the three items without a post. The refresh brings
// items with the same uuidRow values, which have to replace those leftovers: the table holds 3
// rows, not 6, and the ids differ from the first ones.
void NewsDatabaseRepositoryTest::removeNewsKeepsTheItemsAndARefreshReplacesThem()
{
    TestStore store(m_scope);
    const auto first = postWithItems(QStringLiteral("n-1"), { "a", "b", "c" });
    m_repository.putNews({ first });
    m_repository.removeNews();
    QCOMPARE(store.rowCount("NewsModel"), qint64(0));
    QCOMPARE(store.rowCount("NewsModel_newsItems"), qint64(0));
    QCOMPARE(store.rowCount("NewsItemModel"), qint64(3));

    const auto refreshed = postWithItems(QStringLiteral("n-1"), { "a", "b", "c" });
    m_repository.putNews({ refreshed });
    QCOMPARE(store.rowCount("NewsItemModel"), qint64(3));
    const auto stored = m_repository.getNews();
    QCOMPARE(stored.size(), std::size_t(1));
    QCOMPARE(stored.front()->newsItems.size(), std::size_t(3));
    for (std::size_t i = 0; i < 3; ++i) {
        QCOMPARE(stored.front()->newsItems[i]->id, refreshed->newsItems[i]->id);
        QVERIFY(refreshed->newsItems[i]->id != first->newsItems[i]->id);
    }
}

// The acceptable post comes before the refused one, so it may already have been written when the
// error is raised. The list is stored as a whole or not at all, so both tables have to end empty.
void NewsDatabaseRepositoryTest::failingPutStoresNoneOfTheList()
{
    TestStore store(m_scope);
    store.refuseInserts("NewsItemModel", "uuidRow", "refused");
    const auto accepted = postWithItems(QStringLiteral("n-1"), { "a" });
    const auto refused = postWithItems(QStringLiteral("n-2"), { "refused" });

    QVERIFY_THROWS_EXCEPTION(StoreError, m_repository.putNews({ accepted, refused }));
    QCOMPARE(store.rowCount("NewsModel"), qint64(0));
    QCOMPARE(store.rowCount("NewsItemModel"), qint64(0));
    // Nothing in memory claims a record that was rolled back.
    QCOMPARE(accepted->id, qint64(0));
    QCOMPARE(accepted->newsItems[0]->id, qint64(0));
    // The link to the item is still waiting to be written, so the post is not mistaken for one
    // already saved.
    QVERIFY(accepted->newsItems.hasPendingChanges());
}

void NewsDatabaseRepositoryTest::failingReplaceKeepsTheOldPosts()
{
    TestStore store(m_scope);
    m_repository.putNews({ postWithItems(QStringLiteral("old"), { "a" }) });
    store.refuseInserts("NewsItemModel", "uuidRow", "refused");

    QVERIFY_THROWS_EXCEPTION(
        StoreError, m_repository.replaceNews({ postWithItems(QStringLiteral("new"), { "refused" }) }));
    const auto stored = m_repository.getNews();
    QCOMPARE(stored.size(), std::size_t(1));
    QCOMPARE(stored.front()->uuid, QStringLiteral("old"));
    // The item link has to survive as well as the post, since removing a post also drops its
    // links.
    QCOMPARE(stored.front()->newsItems.size(), std::size_t(1));
}

void NewsDatabaseRepositoryTest::replaceNewsSwapsTheStoredPosts()
{
    TestStore store(m_scope);
    m_repository.putNews({ postWithItems(QStringLiteral("old"), { "a" }) });
    m_repository.replaceNews(
        { postWithItems(QStringLiteral("new-1"), { "b" }), postWithItems(QStringLiteral("new-2"), {}) });

    const auto stored = m_repository.getNews();
    QCOMPARE(stored.size(), std::size_t(2));
    QCOMPARE(stored[0]->uuid, QStringLiteral("new-1"));
    QCOMPARE(stored[1]->uuid, QStringLiteral("new-2"));
}

void NewsDatabaseRepositoryTest::newestNewsAreTheHeadOfEveryPostNewestFirst_data()
{
    QTest::addColumn<int>("count");
    QTest::newRow("none") << 0;
    QTest::newRow("the newest") << 1;
    QTest::newRow("cut inside equal dates") << 3;
    QTest::newRow("every post") << 6;
    QTest::newRow("more than stored") << 50;
}

// Equal dates, stored out of date order: the head must match the whole list ordered stably, or
// the cards shown first would move when the rest join them.
void NewsDatabaseRepositoryTest::newestNewsAreTheHeadOfEveryPostNewestFirst()
{
    QFETCH(int, count);
    TestStore store(m_scope);
    const QDateTime day(QDate(2026, 3, 1), QTime(9, 0), Qt::UTC);
    // The numbers are days after the first date. Newest first, with equal dates in stored order,
    // this makes a, c, e (3), f (2), b (1), d (0). A count of 1 therefore gives a, a count of 3
    // gives a, c, e, and 6 or 50 give all six.
    const std::vector<std::pair<QString, int>> stored { { "b", 1 }, { "a", 3 }, { "c", 3 }, { "d", 0 },
        { "e", 3 }, { "f", 2 } };
    std::vector<std::shared_ptr<NewsModel>> posts;
    for (const auto& [uuid, days] : stored) {
        posts.push_back(postWithItems(uuid, { uuid + QStringLiteral("-row") }));
        posts.back()->newsDate = day.addDays(days);
    }
    m_repository.putNews(posts);
    store.reopen();

    auto every = m_repository.getNews();
    // The sort is stable and compares with a strict greater-than, so posts of equal date keep the
    // identity order getNews returned. The expected head is cut from this list, which holds
    // getNewestNews to the same order among equal dates.
    std::stable_sort(every.begin(), every.end(),
        [](const auto& left, const auto& right) { return left->newsDate > right->newsDate; });
    QStringList expected;
    for (std::size_t index = 0; index < std::min(every.size(), std::size_t(count)); ++index)
        expected.append(every[index]->uuid);
    const auto newest = m_repository.getNewestNews(count);
    QStringList read;
    for (const auto& post : newest)
        read.append(post->uuid);
    QCOMPARE(read, expected);
    // A count of 0 gives an empty list, on which front() would be undefined.
    if (!newest.empty()) {
        QCOMPARE(newest.front()->newsDate, day.addDays(3));
        QCOMPARE(newest.front()->newsItems.size(), std::size_t(1));
    }
}

// A failing read must reach the caller as a StoreError; an empty list would look the same as a
// store that simply has no posts.
void NewsDatabaseRepositoryTest::newestNewsOfAStoreWithoutPostsTableFail()
{
    TestStore store(m_scope);
    m_repository.putNews({ postWithItems(QStringLiteral("n-1"), {}) });
    store.runSql("DROP TABLE \"NewsModel\"");

    QVERIFY_THROWS_EXCEPTION(StoreError, m_repository.getNewestNews(10));
}

QTEST_GUILESS_MAIN(NewsDatabaseRepositoryTest)
#include "NewsDatabaseRepositoryTest.moc"
