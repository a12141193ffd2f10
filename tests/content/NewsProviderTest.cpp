// News against the reference portal over real HTTPS, with a real store: an online refresh replaces
// the stored posts and keeps the server's order, offline answers come from the store, and no
// failure (of the download or of the store) loses the stored copy.

#include "content/NewsProvider.h"

#include "FailingAnswers.h"
#include "RunTask.h"
#include "SignedInClient.h"
#include "TestStore.h"
#include "store/StoreError.h"

#include <QTest>

namespace {

// The portal's posts, in the order it sends them, with the number of items of each.
const QStringList serverTitles { QStringLiteral("New needle plates for Altana lockstitch machines"),
    QStringLiteral("Overlock season offer"), QStringLiteral("Meet us at the trade fair"),
    QStringLiteral("Service notice: updated thread chart"), QStringLiteral("Holiday closure") };
// Matched to serverTitles by index: the offer at index 1 has 5 items, the trade fair post at index
// 2 has none. Both lists have to change together.
const QList<qsizetype> serverItemCounts { 3, 5, 0, 1, 1 };

QStringList titlesOf(const std::vector<std::shared_ptr<NewsModel>>& news)
{
    QStringList titles;
    for (const auto& post : news)
        titles.append(post->title);
    return titles;
}

// Asking for size() also works on stored posts whose items are not loaded yet, so calling this may
// load them. A check of isLoaded() has to come first.
QList<qsizetype> itemCountsOf(const std::vector<std::shared_ptr<NewsModel>>& news)
{
    QList<qsizetype> counts;
    for (const auto& post : news)
        counts.append(qsizetype(post->newsItems.size()));
    return counts;
}

// A post that passes parsing as it stands. The failure tests take it and spoil a single field, so
// the expected error can come from that field alone.
nlohmann::json validPost()
{
    return { { "uuid", "0b5c2d7e-1f3a-4e5b-8c9d-0a1b2c3d4e5f" }, { "title", "Fault" }, { "description", "" },
        { "newsDate", "2024-05-03T14:22:07Z" }, { "newsItems", nlohmann::json::array() } };
}

} // namespace

class NewsProviderTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // As in any Qt Test class, initTestCase runs once, while init and cleanup surround each test
    // and each data row.
    void initTestCase();
    void init();
    void cleanup();
    void onlineRefreshReplacesStoredPostsInServerOrder();
    void offlineAnswersStoredPostsWithoutAsking();
    void failedDownloadAnswersStoredPostsWithTheFailure_data();
    void failedDownloadAnswersStoredPostsWithTheFailure();
    void unreadableDateFailsWholeDownload();
    void failedStoreKeepsStoredPosts();
    void refreshWritesEveryItemAnew();

private:
    // Keeps the failure next to the posts; getNews() below drops it, for tests that look at the
    // posts alone.
    FetchResult<NewsProvider::NewsList> fetchNews();
    NewsProvider::NewsList getNews();
    std::vector<std::shared_ptr<NewsModel>> storedPosts() const;
    int getNewsRequests();
    void answerPosts(const nlohmann::json& posts);

    // Has to precede m_store, which is built on its storeScope and must be destroyed first.
    SignedInClient m_client;
    std::unique_ptr<TestStore> m_store;
};

void NewsProviderTest::initTestCase()
{
    QVERIFY2(m_client.start(), qPrintable(m_client.errorString()));
}

void NewsProviderTest::init()
{
    m_store = std::make_unique<TestStore>(m_client.storeScope);
    m_client.prepareTest();
}

void NewsProviderTest::cleanup()
{
    // Released before the next init(), which would otherwise construct its new store while this
    // one still exists.
    m_store.reset();
}

FetchResult<NewsProvider::NewsList> NewsProviderTest::fetchNews()
{
    return runTask(NewsProvider(m_client.httpClient, m_client.newsRepository, m_client.newsDatabaseRepository)
                       .getNews());
}

NewsProvider::NewsList NewsProviderTest::getNews()
{
    return fetchNews().value;
}

std::vector<std::shared_ptr<NewsModel>> NewsProviderTest::storedPosts() const
{
    return m_client.newsDatabaseRepository.getNews();
}

int NewsProviderTest::getNewsRequests()
{
    // The space after the path ends the match, so a request for a longer path that begins the same
    // way is not counted.
    return int(m_client.portal().requestLog().count("/mobile/getNews "));
}

void NewsProviderTest::answerPosts(const nlohmann::json& posts)
{
    m_client.portal().injectFault(FailingAnswers::answer("getNews", 200, { { "data", posts } }));
}

void NewsProviderTest::onlineRefreshReplacesStoredPostsInServerOrder()
{
    auto old = std::make_shared<NewsModel>(
        NewsModel { .uuid = QStringLiteral("old"), .title = QStringLiteral("Old") });
    // The old post gets an item as well, so the refresh has a record with related rows to replace.
    old->newsItems.add(
        std::make_shared<NewsItemModel>(NewsItemModel { .uuidRow = QStringLiteral("old-row") }));
    m_client.newsDatabaseRepository.putNews({ old });

    const auto news = getNews();

    QCOMPARE(titlesOf(news), serverTitles);
    QCOMPARE(itemCountsOf(news), serverItemCounts);
    for (const auto& post : news)
        QVERIFY2(post->id != 0, qPrintable(post->title));
    const auto stored = storedPosts();
    QCOMPARE(titlesOf(stored), serverTitles);
    QCOMPARE(itemCountsOf(stored), serverItemCounts);
    // Index 0 is valid here because the first post has 3 items.
    QCOMPARE(stored.front()->newsItems[0]->itemCode, news.front()->newsItems[0]->itemCode);
    // The server's item ids are kept; the item without id or uuidRow got the next free identity.
    QCOMPARE(stored.at(3)->newsItems[0]->uuidRow, QString(""));
    // Post 3 is the service notice with its single item. A zero id would mean the store had not
    // given that item an identity.
    QVERIFY(stored.at(3)->newsItems[0]->id != 0);
}

void NewsProviderTest::offlineAnswersStoredPostsWithoutAsking()
{
    const auto online = getNews();
    m_client.goOffline();
    // The log already holds the request of the online refresh, so the test compares with this
    // count and not with zero.
    const int requestsBefore = getNewsRequests();

    const auto offline = getNews();

    QCOMPARE(getNewsRequests(), requestsBefore);
    QCOMPARE(titlesOf(offline), serverTitles);
    QCOMPARE(offline.front()->id, online.front()->id);
    // Must stay ahead of itemCountsOf(), whose size() calls need the items. It shows that reading
    // the posts alone does not fetch them.
    QVERIFY(!offline.front()->newsItems.isLoaded());
    QCOMPARE(itemCountsOf(offline), serverItemCounts);
}

void NewsProviderTest::failedDownloadAnswersStoredPostsWithTheFailure_data()
{
    nlohmann::json broken = validPost();
    broken.erase("title");
    // Called before newRow() below, which needs the test's columns to be there.
    FailingAnswers::addRows("getNews", validPost(), broken);
    nlohmann::json brokenItem = validPost();
    // One item with an id and a name but no itemCode. It sits in the second post, so the valid
    // first post must not be accepted on its own either.
    brokenItem["newsItems"] = { { { "id", 1 }, { "itemName", "no code" } } };
    QTest::newRow("an item without code")
        << FailingAnswers::answer("getNews", 200, { { "data", { validPost(), brokenItem } } })
        << FailingAnswers::Error::Format;
}

void NewsProviderTest::failedDownloadAnswersStoredPostsWithTheFailure()
{
    QFETCH(nlohmann::json, fault);
    QFETCH(FailingAnswers::Error, error);
    const auto before = getNews();
    // The first refresh has to succeed before the fault is set, or there would be no stored posts
    // to fall back on.
    m_client.portal().injectFault(fault);

    const auto fetched = fetchNews();

    FailingAnswers::verifyFailure(error, fetched.failure);
    QCOMPARE(titlesOf(fetched.value), serverTitles);
    // Equal titles could also come from posts written anew; the id ties the answer to the record
    // stored before the failure.
    QCOMPARE(fetched.value.front()->id, before.front()->id);
    const auto stored = storedPosts();
    QCOMPARE(titlesOf(stored), serverTitles);
    QCOMPARE(stored.front()->id, before.front()->id);
    QCOMPARE(itemCountsOf(stored), serverItemCounts);
}

void NewsProviderTest::unreadableDateFailsWholeDownload()
{
    getNews();
    nlohmann::json late = validPost();
    late["newsDate"] = "next Tuesday";
    // The first post is readable and the second is not. The stored titles must still be the
    // server's five, so the readable one is not stored by itself.
    answerPosts({ validPost(), late });

    FailingAnswers::verifyFailure(FailingAnswers::Error::Format, fetchNews().failure);

    QCOMPARE(titlesOf(storedPosts()), serverTitles);
}

void NewsProviderTest::failedStoreKeepsStoredPosts()
{
    const auto before = getNews();
    // This is the last of the five titles, so earlier posts may already be written when the insert
    // is refused. The old posts survive only if all of that is undone.
    m_store->refuseInserts("NewsModel", "title", "Holiday closure");

    QVERIFY_THROWS_EXCEPTION(StoreError, getNews());

    const auto stored = storedPosts();
    QCOMPARE(titlesOf(stored), serverTitles);
    QCOMPARE(stored.back()->id, before.back()->id);
    QCOMPARE(itemCountsOf(stored), serverItemCounts);
}

// The server's item ids and the identities the store gives id-less items share one table: a later
// download that uses such an identity for another item, or renames an item, must be stored as sent.
void NewsProviderTest::refreshWritesEveryItemAnew()
{
    nlohmann::json post = validPost();
    post["newsItems"] = { { { "itemCode", "LOCAL-1" }, { "itemName", "Sent without id" } } };
    // json::array() is spelled out because braces around a single json value can be taken as a
    // copy of that value, which would send an object instead of a list. Two or more posts in
    // braces do not have this problem.
    answerPosts(nlohmann::json::array({ post }));
    getNews();
    // Read back from the store, since the answer carried no id for this item.
    const qint64 givenId = storedPosts().front()->newsItems[0]->id;

    // The server now uses the identity given to LOCAL-1 for another item. If it was 1, SERVER-1
    // takes 1 and LOCAL-2 needs a different one; sharing it would leave one item where two are
    // expected.
    post["newsItems"] = { { { "id", givenId }, { "uuidRow", "r-1" }, { "itemCode", "SERVER-1" },
                              { "itemName", "Renamed" } },
        { { "itemCode", "LOCAL-2" }, { "itemName", "Sent without id" } } };
    answerPosts(nlohmann::json::array({ post }));
    getNews();

    const auto stored = storedPosts();
    const auto& items = stored.front()->newsItems;
    QCOMPARE(items.size(), std::size_t(2));
    QCOMPARE(items[0]->itemCode, QStringLiteral("SERVER-1"));
    QCOMPARE(items[0]->itemName, QStringLiteral("Renamed"));
    QCOMPARE(items[1]->itemCode, QStringLiteral("LOCAL-2"));
}

// No GUI is needed, so the tests run with a plain QCoreApplication.
QTEST_GUILESS_MAIN(NewsProviderTest)
#include "NewsProviderTest.moc"
