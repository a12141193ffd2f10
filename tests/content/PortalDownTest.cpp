// A portal that is down while the client counts as online (the reachability host resolves): every
// provider answers the stored copy together with the failure, and a failed refresh never empties
// a list that was filled before. Stops the portal, so it has a test class of its own.

#include "FailingAnswers.h"
#include "RunTask.h"
#include "SignedInClient.h"
#include "TestStore.h"
#include "content/DocumentProvider.h"
#include "content/ItemProvider.h"
#include "content/NewsProvider.h"
#include "core/AppContext.h"

#include <QTest>

namespace {

// Copies one text member of each model, chosen by a pointer to member, in the order of the models.
// Comparing two results with QCOMPARE therefore checks the rows and their order.
template <typename Model, typename Text>
QStringList textsOf(const std::vector<std::shared_ptr<Model>>& models, Text Model::*member)
{
    QStringList texts;
    for (const auto& model : models)
        texts.append((*model).*member);
    return texts;
}

} // namespace

class PortalDownTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void everyProviderAnswersTheStoredCopyWithTheFailure();

private:
    SignedInClient m_client;
    // Declared after m_client, so it is destroyed first: the store works on the client's
    // storeScope.
    std::unique_ptr<TestStore> m_store;
};

void PortalDownTest::initTestCase()
{
    QVERIFY2(m_client.start(), qPrintable(m_client.errorString()));
    // QVERIFY2 returns from the function when the client did not start, so the store is made only
    // for a signed-in client.
    m_store = std::make_unique<TestStore>(m_client.storeScope);
    m_client.prepareTest();
}

void PortalDownTest::cleanupTestCase()
{
    m_store.reset();
}

void PortalDownTest::everyProviderAnswersTheStoredCopyWithTheFailure()
{
    const NewsProvider news(m_client.httpClient, m_client.newsRepository, m_client.newsDatabaseRepository);
    const DocumentProvider documents(
        m_client.httpClient, m_client.documentRepository(), m_client.documentDatabaseRepository);
    const ItemProvider items(m_client.httpClient, m_client.itemRepository, m_client.itemDatabaseRepository);
    // These first calls run while the portal is up. They fill the store and give the lists that
    // the later answers must match.
    const QStringList posts = textsOf(runTask(news.getNews()).value, &NewsModel::title);
    const QStringList brands = textsOf(
        runTask(documents.getDocuments(QStringLiteral("brand"))).value, &DocumentModel::documentName);
    const auto downloaded = runTask(items.getItems(QString()));
    QVERIFY(!downloaded.failed());
    const QStringList catalogue = textsOf(downloaded.value.items, &ItemModel::itemCode);
    const QStringList groups = textsOf(downloaded.value.groups, &ItemProductModel::name);
    // With an empty list the comparisons below would pass even if nothing had been stored.
    QVERIFY(!posts.isEmpty() && !brands.isEmpty() && !catalogue.isEmpty() && !groups.isEmpty());

    // Only the process ends. The settings keep their reachability host, so the failure expected
    // below is a transport error and not an offline one.
    QCOMPARE(m_client.portal().stop(), 0);

    // A second failure leaves everything as the first did.
    for (int attempt = 1; attempt <= 2; ++attempt) {
        // The failure comes back beside the value and is not thrown, so both can be checked. The
        // first pass could still answer rows that its failed refresh then removed; the second pass
        // would show that loss.
        const auto storedNews = runTask(news.getNews());
        FailingAnswers::verifyFailure(FailingAnswers::Error::Transport, storedNews.failure);
        QCOMPARE(textsOf(storedNews.value, &NewsModel::title), posts);

        const auto storedDocuments = runTask(documents.getDocuments(QStringLiteral("brand")));
        FailingAnswers::verifyFailure(FailingAnswers::Error::Transport, storedDocuments.failure);
        QCOMPARE(textsOf(storedDocuments.value, &DocumentModel::documentName), brands);

        // The same empty argument as in the download, so both answers cover the same selection of
        // items and groups.
        const auto storedItems = runTask(items.getItems(QString()));
        FailingAnswers::verifyFailure(FailingAnswers::Error::Transport, storedItems.failure);
        QCOMPARE(textsOf(storedItems.value.items, &ItemModel::itemCode), catalogue);
        QCOMPARE(textsOf(storedItems.value.groups, &ItemProductModel::name), groups);
    }
}

QTEST_GUILESS_MAIN(PortalDownTest)
#include "PortalDownTest.moc"
