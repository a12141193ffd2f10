// Documents against the reference portal over real HTTPS, with a real store: each kind's download
// replaces the stored documents of that kind only, offline answers come from them, and no failure
// (of the download or of the store) loses them.

#include "content/DocumentProvider.h"

#include "FailingAnswers.h"
#include "RunTask.h"
#include "SignedInClient.h"
#include "TestModels.h"
#include "TestStore.h"
#include "entity/json/IsoDateTime.h"
#include "store/StoreError.h"

#include <QTest>

using TestModels::documentNames;

namespace {

// One element with every listed member present as text, such as "fault documentName" for
// documentName. The failure rows use it whole and with a member removed.
nlohmann::json validDocument()
{
    nlohmann::json document;
    for (const char* key : { "category", "categoryThumbUrl", "documentTitle", "documentName", "documentType",
             "documentExtension", "documentBrandCode", "documentBrandPrefix", "thumbName", "thumbUrl",
             "documentUrl" })
        document[key] = std::string("fault ") + key;
    return document;
}

} // namespace

class DocumentProviderTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void onlineRefreshReplacesTheDocumentsOfItsKind();
    void offlineAnswersTheStoredDocumentsOfTheKind();
    void updatedAtIsTheServersChangeTime();
    void failedDownloadAnswersStoredDocumentsWithTheFailure_data();
    void failedDownloadAnswersStoredDocumentsWithTheFailure();
    void failedStoreKeepsStoredDocuments();

private:
    FetchResult<DocumentProvider::DocumentList> fetchDocuments(const QString& kind);
    DocumentProvider::DocumentList getDocuments(const QString& kind);
    QStringList storedNames() const;

    SignedInClient m_client;
    std::unique_ptr<TestStore> m_store;
};

void DocumentProviderTest::initTestCase()
{
    QVERIFY2(m_client.start(), qPrintable(m_client.errorString()));
}

// Each test begins with a newly made store, so the stored names it compares come from its own
// downloads.
void DocumentProviderTest::init()
{
    m_store = std::make_unique<TestStore>(m_client.storeScope);
    m_client.prepareTest();
}

// Drops the store before the next init. The assignment there would otherwise build the new store
// while the old one still existed.
void DocumentProviderTest::cleanup()
{
    m_store.reset();
}

FetchResult<DocumentProvider::DocumentList> DocumentProviderTest::fetchDocuments(const QString& kind)
{
    // The provider is a temporary that lives until the end of this statement, so it outlasts the
    // task. Each call makes a new one, so no answer can come from state inside an earlier
    // provider.
    return runTask(DocumentProvider(
        m_client.httpClient, m_client.documentRepository(), m_client.documentDatabaseRepository)
                       .getDocuments(kind));
}

// Drops the failure that may come with the documents. Tests that care about it call fetchDocuments
// instead.
DocumentProvider::DocumentList DocumentProviderTest::getDocuments(const QString& kind)
{
    return fetchDocuments(kind).value;
}

// The names of the stored documents of all kinds in store order, which lets the tests notice a
// changed order as well as a lost or doubled document.
QStringList DocumentProviderTest::storedNames() const
{
    return documentNames(m_client.documentDatabaseRepository.getDocuments());
}

void DocumentProviderTest::onlineRefreshReplacesTheDocumentsOfItsKind()
{
    const auto media = getDocuments(QStringLiteral("media"));
    QVERIFY(!media.empty());
    QCOMPARE(storedNames(), documentNames(media));

    const auto brands = getDocuments(QStringLiteral("brand"));
    // The second media download removes the first one's documents and adds its own behind the
    // brands. The expected store is therefore brands and then media, although media was fetched
    // first.
    const auto mediaAgain = getDocuments(QStringLiteral("media"));

    QVERIFY(!brands.empty());
    QCOMPARE(brands.front()->documentExtension, QStringLiteral("pdf"));
    QVERIFY(!brands.front()->documentBrandCode.isEmpty());
    QVERIFY(brands.front()->id != 0);
    // Each download replaced its own kind only: once each, whatever the order.
    QCOMPARE(storedNames(), documentNames(brands) + documentNames(mediaAgain));
    QCOMPARE(documentNames(mediaAgain), documentNames(media));
}

void DocumentProviderTest::offlineAnswersTheStoredDocumentsOfTheKind()
{
    const auto media = getDocuments(QStringLiteral("media"));
    const auto brands = getDocuments(QStringLiteral("brand"));
    m_client.goOffline();

    const auto offlineMedia = getDocuments(QStringLiteral("media"));
    const auto offlineBrands = getDocuments(QStringLiteral("brand"));

    // Names alone would not show a field lost on the way through the store, so the time and the
    // address of one document are compared as well.
    QCOMPARE(documentNames(offlineMedia), documentNames(media));
    QCOMPARE(documentNames(offlineBrands), documentNames(brands));
    QCOMPARE(offlineBrands.front()->updatedAt, brands.front()->updatedAt);
    QCOMPARE(offlineBrands.front()->documentUrl, brands.front()->documentUrl);
}

void DocumentProviderTest::updatedAtIsTheServersChangeTime()
{
    // The last brand document is the one changed, and the check below expects it to be last again
    // after the second download.
    const QString name = getDocuments(QStringLiteral("brand")).back()->documentName;
    const QString changedAt = m_client.portal().touchDocument(name);

    const auto brands = getDocuments(QStringLiteral("brand"));

    QCOMPARE(brands.back()->documentName, name);
    QCOMPARE(brands.back()->updatedAt, IsoDateTime::parse(changedAt).value());
    // Only brand documents were downloaded in this test, so the last one in the whole store is the
    // last brand document.
    QCOMPARE(m_client.documentDatabaseRepository.getDocuments().back()->updatedAt, brands.back()->updatedAt);
}

void DocumentProviderTest::failedDownloadAnswersStoredDocumentsWithTheFailure_data()
{
    // The broken element differs from the valid one by a single missing required member, so that
    // row fails for its shape alone.
    nlohmann::json broken = validDocument();
    broken.erase("documentExtension");
    FailingAnswers::addRows("getDocuments/brand", validDocument(), broken);
}

void DocumentProviderTest::failedDownloadAnswersStoredDocumentsWithTheFailure()
{
    QFETCH(nlohmann::json, fault);
    QFETCH(FailingAnswers::Error, error);
    // Both kinds are stored before the fault is set. The brand refresh then has something to fall
    // back on, and the media documents show whether the failure touched another kind.
    const auto media = getDocuments(QStringLiteral("media"));
    const auto brands = getDocuments(QStringLiteral("brand"));
    m_client.portal().injectFault(fault);

    const auto fetched = fetchDocuments(QStringLiteral("brand"));

    FailingAnswers::verifyFailure(error, fetched.failure);
    QCOMPARE(documentNames(fetched.value), documentNames(brands));
    // Media still comes before brands: a refresh that had removed and added the brand documents
    // again could keep this order too, but one that stopped halfway would lose names.
    QCOMPARE(storedNames(), documentNames(media) + documentNames(brands));
}

void DocumentProviderTest::failedStoreKeepsStoredDocuments()
{
    const auto media = getDocuments(QStringLiteral("media"));
    const QString lastBrand = getDocuments(QStringLiteral("brand")).back()->documentName;
    // Fetching media again moves it behind the brands in the store. A brand refresh that removed
    // its documents and put them back would then change the order, which the comparison at the end
    // would notice.
    getDocuments(QStringLiteral("media"));
    // The refused document is the last brand, so the ones ahead of it may already have been
    // inserted when the store fails. The refresh has to undo those too.
    m_store->refuseInserts("DocumentModel", "documentName", lastBrand.toStdString());

    const QStringList stored = storedNames();

    // Unlike a failed download, which comes back beside the stored documents, a store failure is
    // thrown out of the call.
    QVERIFY_THROWS_EXCEPTION(StoreError, getDocuments(QStringLiteral("brand")));

    QCOMPARE(storedNames(), stored);
    QVERIFY(stored.contains(lastBrand));
    QVERIFY(stored.contains(documentNames(media).front()));
}

// Runs on a QCoreApplication, so no display is needed. The .moc include below is required because
// the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(DocumentProviderTest)
#include "DocumentProviderTest.moc"
