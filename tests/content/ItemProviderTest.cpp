// The item catalogue against the reference portal (500 items) over real HTTPS, with a real store:
// the shared lists items and itemsProduct, the merge of downloads into the stored catalogue, the
// product groups (first appearance, first name, sorted by character codes), offline answers, and
// failures that store nothing.

#include "content/ItemProvider.h"

#include "FailingAnswers.h"
#include "RunTask.h"
#include "SignedInClient.h"
#include "TestStore.h"
#include "core/AppContext.h"
#include "store/Box.h"
#include "store/StoreError.h"

#include <QSet>
#include <QTest>
#include <QThread>

namespace {

// The number of items the portal sends when no brand is asked for, with ids 1 to 500. Stored
// counts are compared with it too, so a different reference catalogue means changing it here.
constexpr int catalogueSize = 500;

// Reads one member of each entity through a pointer to member, so that two entity lists compare as
// plain string lists: a difference in order, in length or in a single value fails the same
// QCOMPARE.
template <typename Entity, typename Field>
QStringList texts(const std::vector<std::shared_ptr<Entity>>& list, Field field)
{
    QStringList result;
    for (const auto& element : list)
        result.append((*element).*field);
    return result;
}

QStringList groupNames(const std::vector<std::shared_ptr<ItemProductModel>>& groups)
{
    return texts(groups, &ItemProductModel::name);
}

// The groups of the items in order of first appearance, by code.
QStringList groupCodesOf(const std::vector<std::shared_ptr<ItemModel>>& items)
{
    // A list searched with contains() keeps the order of first appearance, which a set would lose:
    // G2, G1, G2, G3 gives G2, G1, G3.
    QStringList codes;
    for (const auto& item : items) {
        if (!codes.contains(item->productGroupCode))
            codes.append(item->productGroupCode);
    }
    return codes;
}

// Builds an item as the portal would send it but without an id, so that the store has to give it
// an identity. The code A-1 gets the name "Name of A-1".
nlohmann::json item(const char* code, const char* groupCode, const char* groupName)
{
    // Each inner pair starts with a string, which is what makes nlohmann read the braces as an
    // object and not as an array.
    return { { "itemCode", code }, { "itemName", std::string("Name of ") + code },
        { "productGroupCode", groupCode }, { "productGroupName", groupName } };
}

} // namespace

class ItemProviderTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls initTestCase once, then init and cleanup around each test and each of its data
    // rows. A slot ending in _data supplies the rows of the test named before the suffix.
    void initTestCase();
    void init();
    void cleanup();
    void fullDownloadFillsListsAndStore();
    void catalogueAnswerCarriesGroupsAndStoresNothing();
    void catalogueTheStoreRefusesKeepsTheStoredOne();
    void storingReportsItsProgressOnTheUiThread();
    void brandDownloadMergesIntoStoredCatalogue();
    void offlineAnswersWholeStoreAndLastGroups();
    void offlineWithEmptyStoreAnswersNothing();
    void groupsTakeTheirFirstNameAndSortByCharacterCodes();
    void itemWithoutIdIsInsertedOrReplacesSameCode();
    void failedDownloadAnswersStoredCatalogueWithTheFailure_data();
    void failedDownloadAnswersStoredCatalogueWithTheFailure();

private:
    // Shows the answer in m_items and m_groups as the item list page shows it.
    FetchOutcome getItems(const QString& brandCode);
    void answerItems(const nlohmann::json& items);
    QString brandCode();
    std::vector<std::shared_ptr<ItemProductModel>> storedGroups() const;

    // Declared before m_store, so it is destroyed after the store that was built on its
    // storeScope.
    SignedInClient m_client;
    std::unique_ptr<TestStore> m_store;
    std::vector<std::shared_ptr<ItemModel>> m_items;
    std::vector<std::shared_ptr<ItemProductModel>> m_groups;
};

void ItemProviderTest::initTestCase()
{
    QVERIFY2(m_client.start(), qPrintable(m_client.errorString()));
}

void ItemProviderTest::init()
{
    // Each test begins with an empty store; the row counts of zero and the exact sizes checked
    // below rely on it.
    m_store = std::make_unique<TestStore>(m_client.storeScope);
    m_client.prepareTest();
    // One test object serves all tests, so the lists shown by the previous test would otherwise
    // still be here.
    m_items.clear();
    m_groups.clear();
}

void ItemProviderTest::cleanup()
{
    // Assigning in init() constructs the new store before the old one is destroyed. Releasing it
    // here keeps two stores from existing on the same scope at once.
    m_store.reset();
}

FetchOutcome ItemProviderTest::getItems(const QString& brandCode)
{
    const FetchResult<ItemCatalogue> answer
        = runTask(ItemProvider(m_client.httpClient, m_client.itemRepository, m_client.itemDatabaseRepository)
                      .getItems(brandCode));
    // Called for failed answers too, so a test sees the lists the page would be left with.
    showRefreshedCatalogue(answer, m_items, m_groups);
    // Converting to FetchOutcome drops the catalogue and keeps the failure; the tests read the
    // lists from m_items and m_groups.
    return answer;
}

void ItemProviderTest::answerItems(const nlohmann::json& items)
{
    m_client.portal().injectFault(FailingAnswers::answer("getItems", 200, { { "data", items } }));
}

QString ItemProviderTest::brandCode()
{
    // Needs at least one brand document, as front() of an empty list is undefined. The list is a
    // temporary, but the code is copied into the returned string before it goes away.
    return runTask(m_client.documentRepository().getDocuments(QStringLiteral("brand")))
        .front()
        ->documentBrandCode;
}

std::vector<std::shared_ptr<ItemProductModel>> ItemProviderTest::storedGroups() const
{
    return m_client.itemDatabaseRepository.getItemGroups();
}

void ItemProviderTest::fullDownloadFillsListsAndStore()
{
    getItems(QString());

    const auto& items = m_items;
    QCOMPARE(int(items.size()), catalogueSize);
    // The ids must rise without a gap: index 0 has id 1, index 499 has id 500.
    for (int index = 0; index < catalogueSize; ++index)
        QCOMPARE(items[std::size_t(index)]->id, index + 1);
    QCOMPARE(texts(m_client.itemDatabaseRepository.getItems(), &ItemModel::itemCode),
        texts(items, &ItemModel::itemCode));
    // The store keeps the groups in order of first appearance while m_groups is sorted by name,
    // hence the two different expectations.
    QCOMPARE(texts(storedGroups(), &ItemProductModel::code), groupCodesOf(items));
    QStringList sortedNames = groupNames(storedGroups());
    // QString's operator< compares character codes regardless of locale, which is the order the
    // shown groups must have.
    std::sort(sortedNames.begin(), sortedNames.end());
    QCOMPARE(groupNames(m_groups), sortedNames);
}

void ItemProviderTest::brandDownloadMergesIntoStoredCatalogue()
{
    getItems(QString());
    const QStringList fullCodes = texts(m_items, &ItemModel::itemCode);
    const QString brand = brandCode();

    getItems(brand);

    // A copy of the list, because the next getItems() fills m_items again while these items are
    // still needed for comparison.
    const auto brandItems = m_items;
    QVERIFY(!brandItems.empty());
    QVERIFY(int(brandItems.size()) < catalogueSize);
    for (const auto& brandItem : brandItems)
        QVERIFY2(fullCodes.contains(brandItem->itemCode), qPrintable(brandItem->itemCode));
    const auto stored = m_client.itemDatabaseRepository.getItems();
    // Items are merged but groups are replaced: all 500 items stay stored, while the stored groups
    // are just those of the brand's items.
    QCOMPARE(int(stored.size()), catalogueSize);
    QCOMPARE(texts(storedGroups(), &ItemProductModel::code), groupCodesOf(brandItems));
    QCOMPARE(m_groups.size(), storedGroups().size());
    // A brand item changed in the store since the full download reads as the server sends it again.
    auto changedLocally = std::make_shared<ItemModel>(*brandItems.front());
    // The change is made on a copy with the same id and code, so brandItems.front() still holds
    // the server's name for the check below.
    changedLocally->itemName = QStringLiteral("Changed on this device");
    m_client.itemDatabaseRepository.putItems({ changedLocally });
    getItems(brand);
    const auto again = m_client.itemDatabaseRepository.getItems();
    const auto reread = std::find_if(again.begin(), again.end(),
        [&](const auto& item) { return item->itemCode == brandItems.front()->itemCode; });
    QVERIFY(reread != again.end());
    QCOMPARE((*reread)->itemName, brandItems.front()->itemName);
    QCOMPARE((*reread)->id, brandItems.front()->id);
    // Still 500: neither the local change nor the repeated brand download may leave a second
    // record of the item.
    QCOMPARE(int(again.size()), catalogueSize);
}

void ItemProviderTest::offlineAnswersWholeStoreAndLastGroups()
{
    getItems(QString());
    // The brand download has to come last: it leaves the brand's groups beside the whole catalogue
    // of items, and the offline answer must show exactly that mix.
    getItems(brandCode());
    const QStringList brandGroups = groupNames(m_groups);
    m_client.goOffline();

    getItems(QString());

    QCOMPARE(int(m_items.size()), catalogueSize);
    QCOMPARE(groupNames(m_groups), brandGroups);
}

void ItemProviderTest::offlineWithEmptyStoreAnswersNothing()
{
    // init() left the list empty, so without this old group an answer that never touched m_groups
    // would pass as well.
    m_groups = { std::make_shared<ItemProductModel>(ItemProductModel { .code = QStringLiteral("old") }) };
    m_client.goOffline();

    getItems(QString());

    QVERIFY(m_items.empty());
    QVERIFY(m_groups.empty());
}

void ItemProviderTest::groupsTakeTheirFirstNameAndSortByCharacterCodes()
{
    // G2 is sent twice with different names. By first appearance the groups are G2, G1, G3, and G2
    // keeps "beta" from A-1.
    answerItems({ item("A-1", "G2", "beta"), item("A-2", "G1", "alpha"), item("A-3", "G2", "beta renamed"),
        item("A-4", "G3", "Alpha") });

    getItems(QString());

    QCOMPARE(texts(storedGroups(), &ItemProductModel::code), QStringList({ "G2", "G1", "G3" }));
    QCOMPARE(groupNames(storedGroups()), QStringList({ "beta", "alpha", "Alpha" }));
    // The codes are 65 for 'A', 97 for 'a' and 98 for 'b', so "Alpha" comes before "alpha"; a sort
    // that ignores case could not tell the two apart.
    QCOMPARE(groupNames(m_groups), QStringList({ "Alpha", "alpha", "beta" }));
    // Each item keeps the group name it was sent with, so A-3 reads "beta renamed" although its
    // group is called "beta".
    QCOMPARE(texts(m_items, &ItemModel::productGroupName),
        QStringList({ "beta", "alpha", "beta renamed", "Alpha" }));
}

void ItemProviderTest::itemWithoutIdIsInsertedOrReplacesSameCode()
{
    getItems(QString());
    // A reference of its own keeps the item alive when the second getItems() fills m_items anew.
    const auto first = m_items.front();
    nlohmann::json renamed = item("", "G1", "Group");
    renamed["itemCode"] = first->itemCode.toStdString();
    renamed["itemName"] = "Renamed";
    answerItems({ item("NEW-1", "G1", "Group"), renamed });

    getItems(QString());

    const auto stored = m_client.itemDatabaseRepository.getItems();
    // Of 500 stored items one is replaced and one is added, which makes 501. Both records without
    // an id end up last, in the order sent: NEW-1 at index 499, the renamed item at index 500.
    QCOMPARE(int(stored.size()), catalogueSize + 1);
    QCOMPARE(stored.at(stored.size() - 2)->itemCode, QStringLiteral("NEW-1"));
    QVERIFY(stored.at(stored.size() - 2)->id > catalogueSize);
    QCOMPARE(stored.back()->itemCode, first->itemCode);
    QCOMPARE(stored.back()->itemName, QStringLiteral("Renamed"));
    QCOMPARE(std::count_if(stored.begin(), stored.end(),
                 [&](const auto& item) { return item->itemCode == first->itemCode; }),
        1);
}

void ItemProviderTest::failedDownloadAnswersStoredCatalogueWithTheFailure_data()
{
    nlohmann::json broken = item("B-1", "G1", "Group");
    broken.erase("productGroupCode");
    // Has to come before newRow(), which needs the columns "fault" and "error" to exist already.
    FailingAnswers::addRows("getItems", item("A-1", "G1", "Group"), broken);
    nlohmann::json nullName = item("B-2", "G2", "Group");
    // Here the key is present with a null value, whereas "broken" lacks its key altogether; both
    // must count as a format error.
    nullName["productGroupName"] = nullptr;
    QTest::newRow("a group name null")
        << FailingAnswers::answer("getItems", 200, { { "data", { item("A-1", "G1", "Group"), nullName } } })
        << FailingAnswers::Error::Format;
}

void ItemProviderTest::failedDownloadAnswersStoredCatalogueWithTheFailure()
{
    QFETCH(nlohmann::json, fault);
    QFETCH(FailingAnswers::Error, error);
    getItems(QString());
    const auto groupsBefore = m_groups;
    const QStringList storedGroupsBefore = groupNames(storedGroups());
    // Injected after the first download, which must succeed to leave a catalogue that can be kept.
    m_client.portal().injectFault(fault);

    const FetchOutcome outcome = getItems(QString());

    FailingAnswers::verifyFailure(error, outcome.failure);
    QCOMPARE(int(m_items.size()), catalogueSize);
    QCOMPARE(groupNames(m_groups), groupNames(groupsBefore));
    QCOMPARE(groupNames(storedGroups()), storedGroupsBefore);
    QCOMPARE(int(m_client.itemDatabaseRepository.getItems().size()), catalogueSize);
}

void ItemProviderTest::catalogueAnswerCarriesGroupsAndStoresNothing()
{
    // Asks the repository directly, without ItemProvider, so nothing merges the answer into the
    // store and both row counts stay 0.
    const ItemCatalogue catalogue = runTask(m_client.itemRepository.getItems(QString()));

    QVERIFY(!catalogue.items.empty());
    QVERIFY(!catalogue.groups.empty());
    QSet<QString> codes;
    for (const auto& item : catalogue.items)
        codes.insert(item->productGroupCode);
    QCOMPARE(qsizetype(catalogue.groups.size()), codes.size());
    QCOMPARE(m_store->rowCount("ItemModel"), 0);
    QCOMPARE(m_store->rowCount("ItemProductModel"), 0);
}

void ItemProviderTest::catalogueTheStoreRefusesKeepsTheStoredOne()
{
    getItems(QString());
    // This local hides the member function storedGroups() for the rest of the test.
    const qint64 storedGroups = m_store->rowCount("ItemProductModel");
    QVERIFY(storedGroups > 0);
    const qint64 storedItems = m_store->rowCount("ItemModel");
    answerItems({ item("NEW-1", "GNEW", "New group"), item("NEW-2", "GNEW", "New group") });
    // The refused item is the second of two, so NEW-1 may already be written when the error comes.
    // Unchanged counts then show that the write is undone as a whole.
    m_store->refuseInserts("ItemModel", "itemCode", "NEW-2");

    QVERIFY_THROWS_EXCEPTION(StoreError, getItems(QString()));

    QCOMPARE(m_store->rowCount("ItemProductModel"), storedGroups);
    QCOMPARE(m_store->rowCount("ItemModel"), storedItems);
}

void ItemProviderTest::storingReportsItsProgressOnTheUiThread()
{
    // The callback fills these locals by reference, so they have to outlive the last posted
    // report; the wait below sees to that.
    std::vector<std::pair<std::size_t, std::size_t>> reports;
    bool onUiThread = true;
    const auto answer = runTask(
        ItemProvider(m_client.httpClient, m_client.itemRepository, m_client.itemDatabaseRepository)
            .getItems(QString(), [&](std::size_t done, std::size_t total) {
                // Once false it stays false, so a single report on another thread is enough to
                // fail the test.
                onUiThread = onUiThread && QThread::currentThread() == QCoreApplication::instance()->thread();
                reports.emplace_back(done, total);
            }));
    QVERIFY(!answer.failed());
    // The reports are posted from the worker: they have all arrived once the event loop has run.
    QTRY_VERIFY(!reports.empty() && reports.back().first == std::size_t(catalogueSize));
    QVERIFY(onUiThread);
    QCOMPARE(reports.back().second, std::size_t(catalogueSize));
    QCOMPARE(m_store->rowCount("ItemModel"), catalogueSize);
}

// Creates a QCoreApplication, which gives the event loop the posted reports need without any GUI.
QTEST_GUILESS_MAIN(ItemProviderTest)
#include "ItemProviderTest.moc"
