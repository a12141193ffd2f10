/*
 * Checks how documents, wishlists with their rows and photos, PDF brands and download records are
 * stored, replaced, read and removed. Each test function makes a TestStore on m_scope and then
 * works through m_repository, which is built on the same scope and so reaches that store. Results
 * are read back through the repository or, where leftovers matter, counted per table or read from
 * the boxes directly. The account set in init matters for the wishlists, which are stored and read
 * for the current account.
 */
#include "store/DocumentDatabaseRepository.h"

#include "TestModels.h"
#include "TestStore.h"
#include "entity/DownloadedFileModel.h"
#include "store/Box.h"
#include "store/ItemDatabaseRepository.h"
#include "store/QueryProperty.h"
#include "store/StoreError.h"

#include <QTest>

using namespace TestModels;
using namespace Qt::StringLiterals;

namespace {

std::shared_ptr<DownloadedFileModel> downloadRecord(const QString& fileName, const QString& filePath)
{
    return std::make_shared<DownloadedFileModel>(
        DownloadedFileModel { .fileName = fileName, .filePath = filePath });
}

std::shared_ptr<ItemPdfModel> codeOnPage(const QString& itemCode, qint64 pageNumber)
{
    return std::make_shared<ItemPdfModel>(ItemPdfModel { .pageNumber = pageNumber, .itemCode = itemCode });
}

} // namespace

// DocumentDatabaseRepository on a real store.
class DocumentDatabaseRepositoryTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void documentsAreStoredReadAndReplacedAsAList();
    void aDownloadReplacesOnlyTheDocumentsOfItsKind_data();
    void aDownloadReplacesOnlyTheDocumentsOfItsKind();
    void failingReplaceKeepsTheOldDocuments();
    void putWishlistUploadKeepsTheServersConfirmation();
    void newWishlistWithAStoredUuidReplacesIt();
    void putWishlistUploadWritesRowsChangedInMemory();
    void wishlistsAreReadWithOrWithoutCondition();
    void removeWishlistUploadKeepsRowsAndPhotos();
    void putWishlistItemUploadStoresTheRowWithItsPhotos();
    void removeWishlistItemUploadWithoutUuidRowRemovesEmptyOnes();
    void putPdfBrandLeavesOneBrandPerName();
    void storingTheSameBrandAgainKeepsItsItems();
    void putDownloadedFileLeavesTheNewestRecordPerName();
    void eachAccountSeesOnlyItsOwnWishlists();
    void wishlistsWithoutAnAccountAreAdoptedByTheNextOne();

private:
    // The scope each test function's store is put in.
    StoreScope m_scope;
    DocumentDatabaseRepository m_repository { m_scope };
};

void DocumentDatabaseRepositoryTest::init()
{
    m_repository.useAccount(QStringLiteral("owner@veltra.example"));
}

// Runs after the test function's local TestStore has been destroyed. m_repository is one object
// shared by all the tests, so the account is state that outlives a test and is cleared here.
void DocumentDatabaseRepositoryTest::cleanup()
{
    m_repository.useAccount(QString());
}

void DocumentDatabaseRepositoryTest::documentsAreStoredReadAndReplacedAsAList()
{
    TestStore store(m_scope);
    m_repository.putDocuments({ document(QStringLiteral("a.pdf")), document(QStringLiteral("b.mp4")) });
    QCOMPARE(m_repository.getDocuments().size(), std::size_t(2));

    // No kind is passed for a.pdf and b.mp4 above, yet replacing the media documents has to remove
    // both, so the count goes from 2 to 1.
    m_repository.replaceDocuments(QStringLiteral("media"), { document(QStringLiteral("c.pdf")) });
    const auto stored = m_repository.getDocuments();
    QCOMPARE(stored.size(), std::size_t(1));
    QCOMPARE(stored.front()->documentName, QStringLiteral("c.pdf"));
    QCOMPARE(stored.front()->kind, std::optional<QString>(QStringLiteral("media")));

    m_repository.removeDocuments();
    QVERIFY(m_repository.getDocuments().empty());
}

void DocumentDatabaseRepositoryTest::aDownloadReplacesOnlyTheDocumentsOfItsKind_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("ofThatKind");
    QTest::addColumn<QStringList>("ofTheOther");

    // Stored before: "guide.pdf" as media, "brand.pdf" as brand.
    QTest::newRow("media download keeps the brand catalogues")
        << u"media"_s << QStringList { u"new.pdf"_s } << QStringList { u"brand.pdf"_s };
    QTest::newRow("brand download keeps the media documents")
        << u"brand"_s << QStringList { u"new.pdf"_s } << QStringList { u"guide.pdf"_s };
}

void DocumentDatabaseRepositoryTest::aDownloadReplacesOnlyTheDocumentsOfItsKind()
{
    QFETCH(QString, kind);
    QFETCH(QStringList, ofThatKind);
    QFETCH(QStringList, ofTheOther);
    TestStore store(m_scope);
    m_repository.replaceDocuments(u"media"_s, { document(u"guide.pdf"_s) });
    // The helper is given no kind for either document, so it is the argument of replaceDocuments
    // that decides which kind each one is stored as.
    m_repository.replaceDocuments(u"brand"_s, { document(u"brand.pdf"_s) });

    // For the brand row this leaves new.pdf under brand, with brand.pdf gone, and guide.pdf still
    // under media; the media row is the mirror image.
    m_repository.replaceDocuments(kind, { document(u"new.pdf"_s) });

    QCOMPARE(documentNames(m_repository.getDocuments(kind)), ofThatKind);
    const QString otherKind = kind == u"media"_s ? u"brand"_s : u"media"_s;
    QCOMPARE(documentNames(m_repository.getDocuments(otherKind)), ofTheOther);
}

// The list holds b.pdf before the refused document, so the failure comes when part of the
// replacement may already be written. The replace has to act as one unit: b.pdf must not stay and
// a.pdf must not be lost, which the single remaining record named a.pdf shows.
void DocumentDatabaseRepositoryTest::failingReplaceKeepsTheOldDocuments()
{
    TestStore store(m_scope);
    m_repository.putDocuments({ document(QStringLiteral("a.pdf")) });
    store.refuseInserts("DocumentModel", "documentName", "refused");

    QVERIFY_THROWS_EXCEPTION(StoreError,
        m_repository.replaceDocuments(QStringLiteral("media"),
            { document(QStringLiteral("b.pdf")), document(QStringLiteral("refused")) }));
    const auto stored = m_repository.getDocuments();
    QCOMPARE(stored.size(), std::size_t(1));
    QCOMPARE(stored.front()->documentName, QStringLiteral("a.pdf"));
}

// The server's confirmation must survive when a copy that lacks it is saved. The put takes the new
// name from the copy but keeps synced from the stored record, and also sets it in the copy itself,
// so the caller's object agrees with the store afterwards.
void DocumentDatabaseRepositoryTest::putWishlistUploadKeepsTheServersConfirmation()
{
    TestStore store(m_scope);
    const auto uploaded = wishlist(QStringLiteral("w-1"));
    uploaded->closed = true;
    uploaded->synced = true;
    m_repository.putWishlistUpload({ uploaded });

    const auto staleCopy = wishlist(QStringLiteral("w-1"), QStringLiteral("renamed"));
    // With the stored id the put updates that record; without it the copy would count as a new
    // wishlist with a known uuid, the case of newWishlistWithAStoredUuidReplacesIt.
    staleCopy->id = uploaded->id;
    m_repository.putWishlistUpload({ staleCopy });

    QVERIFY(staleCopy->synced);
    const auto stored = m_repository.getWishlistUpload();
    QCOMPARE(stored.size(), std::size_t(1));
    QVERIFY(stored.front()->synced);
    QCOMPARE(stored.front()->name, QStringLiteral("renamed"));
}

// The replacement carries the uuid of a stored wishlist but not its id, so the put removes the
// stored one and inserts the new one under an id of its own. The rows are not merged: only r-b is
// linked afterwards.
void DocumentDatabaseRepositoryTest::newWishlistWithAStoredUuidReplacesIt()
{
    TestStore store(m_scope);
    const auto original = wishlist(QStringLiteral("w-1"));
    original->wishlistItems.add(row(QStringLiteral("A"), QStringLiteral("r-a")));
    m_repository.putWishlistUpload({ original });

    const auto replacement = wishlist(QStringLiteral("w-1"));
    replacement->wishlistItems.add(row(QStringLiteral("B"), QStringLiteral("r-b")));
    m_repository.putWishlistUpload({ replacement });

    QVERIFY(replacement->id != original->id);
    const auto stored = m_repository.getWishlistUpload();
    QCOMPARE(stored.size(), std::size_t(1));
    QCOMPARE(stored.front()->id, replacement->id);
    QCOMPARE(stored.front()->wishlistItems.size(), std::size_t(1));
    QCOMPARE(stored.front()->wishlistItems[0]->uuidRow, std::optional<QString>("r-b"));
}

// Follows one wishlist through saves of objects that hold different parts of it in memory. The put
// writes the rows that were loaded, leaves out a loaded row that was removed from the store and
// stands at 0, and stores that row again once it has a quantity.
void DocumentDatabaseRepositoryTest::putWishlistUploadWritesRowsChangedInMemory()
{
    TestStore store(m_scope);
    const auto list = wishlist(QStringLiteral("w-1"));
    list->wishlistItems.add(row(QStringLiteral("A"), QStringLiteral("r-a")));
    list->wishlistItems.add(row(QStringLiteral("B"), QStringLiteral("r-b")));
    m_repository.putWishlistUpload({ list });

    // As a page has it: read back, a quantity typed, another row cleared from the store at 0.
    const auto shown = m_repository.getWishlistUpload().front();
    shown->wishlistItems[0]->itemQuantity = 5;
    shown->wishlistItems[1]->itemQuantity = 0;
    // This goes through another repository on the same scope, so the row leaves the store while
    // shown still holds it at index 1. The next put has to skip it, or the cleared row would come
    // back with quantity 0.
    ItemDatabaseRepository(m_scope).removeWishlistItems(*shown->wishlistItems[1]);
    m_repository.putWishlistUpload({ shown });

    const auto stored = m_repository.getWishlistUpload().front();
    QCOMPARE(stored->wishlistItems.size(), std::size_t(1));
    QCOMPARE(stored->wishlistItems[0]->itemQuantity, std::optional<qint64>(5));
    QCOMPARE(store.rowCount("WishlistItemModel"), qint64(1));

    // The row cleared at 0 and given a quantity again on the same page is stored and linked anew.
    shown->wishlistItems[1]->itemQuantity = 7;
    m_repository.putWishlistUpload({ shown });
    const auto restored = m_repository.getWishlistUpload().front();
    QCOMPARE(restored->wishlistItems.size(), std::size_t(2));
    QCOMPARE(restored->wishlistItems[1]->uuidRow, std::optional<QString>("r-b"));
    QCOMPARE(restored->wishlistItems[1]->itemQuantity, std::optional<qint64>(7));

    // A wishlist whose rows were never read writes none of them.
    const auto untouched = m_repository.getWishlistUpload().front();
    untouched->name = QStringLiteral("renamed");
    m_repository.putWishlistUpload({ untouched });
    QCOMPARE(
        m_repository.getWishlistUpload().front()->wishlistItems[0]->itemQuantity, std::optional<qint64>(5));
}

void DocumentDatabaseRepositoryTest::wishlistsAreReadWithOrWithoutCondition()
{
    TestStore store(m_scope);
    const auto fromNews = wishlist(QStringLiteral("w-2"));
    fromNews->newsUuid = QStringLiteral("news-1");
    m_repository.putWishlistUpload({ wishlist(QStringLiteral("w-1")), fromNews });

    QCOMPARE(m_repository.getWishlistUpload().size(), std::size_t(2));
    const auto found
        = m_repository.getWishlistUpload(QueryProperty<WishlistModel>("newsUuid").equals(QString("news-1")));
    QCOMPARE(found.size(), std::size_t(1));
    QCOMPARE(found.front()->uuid, QStringLiteral("w-2"));
}

void DocumentDatabaseRepositoryTest::removeWishlistUploadKeepsRowsAndPhotos()
{
    TestStore store(m_scope);
    const auto list = wishlist(QStringLiteral("w-1"));
    const auto custom = row(QStringLiteral("A"), QStringLiteral("r-a"));
    custom->wishlistImages.add(photo(QStringLiteral("p-1")));
    list->wishlistItems.add(custom);
    m_repository.putWishlistUpload({ list, wishlist(QStringLiteral("w-2")) });

    // Only the uuid is set, so the wishlist is found by it and not by id. Its one link goes, while
    // row r-a and photo p-1 stay as records of their own and w-2 is untouched.
    m_repository.removeWishlistUpload(WishlistModel { .uuid = "w-1" });
    QCOMPARE(store.rowCount("WishlistModel"), qint64(1));
    QCOMPARE(store.rowCount("WishlistModel_wishlistItems"), qint64(0));
    QCOMPARE(store.rowCount("WishlistItemModel"), qint64(1));
    QCOMPARE(store.rowCount("WishlistImageModel"), qint64(1));
}

// Three puts of uuidRow r-a end in one record. The second passes the same object and must not add
// another row or photo. The third passes a new object, which replaces the stored row, so the id is
// that of copy and the quantity is 9 instead of 4. The copy was given no photo, so the one still
// counted is p-1.
void DocumentDatabaseRepositoryTest::putWishlistItemUploadStoresTheRowWithItsPhotos()
{
    TestStore store(m_scope);
    const auto custom = row(QStringLiteral("A"), QStringLiteral("r-a"));
    custom->wishlistImages.add(photo(QStringLiteral("p-1")));
    m_repository.putWishlistItemUpload(custom);
    custom->itemQuantity = 4;
    m_repository.putWishlistItemUpload(custom);

    const auto copy = row(QStringLiteral("A"), QStringLiteral("r-a"));
    copy->itemQuantity = 9;
    m_repository.putWishlistItemUpload(copy);

    const auto stored = store->box<WishlistItemModel>().getAll();
    QCOMPARE(stored.size(), std::size_t(1));
    QCOMPARE(stored.front()->id, copy->id);
    QCOMPARE(stored.front()->itemQuantity, std::optional<qint64>(9));
    QCOMPARE(store.rowCount("WishlistImageModel"), qint64(1));
}

// A model that names no uuidRow is taken as one with an empty uuidRow. It removes the row stored
// with an empty text but not the row stored without any, so of the three codes "lacking" and
// "other" remain; r-1 then removes "other".
void DocumentDatabaseRepositoryTest::removeWishlistItemUploadWithoutUuidRowRemovesEmptyOnes()
{
    TestStore store(m_scope);
    store->box<WishlistItemModel>().putMany({ row(QStringLiteral("empty"), QString("")),
        row(QStringLiteral("lacking")), row(QStringLiteral("other"), QStringLiteral("r-1")) });

    m_repository.removeWishlistItemUpload(WishlistItemModel {});
    QStringList remaining;
    for (const auto& stored : store->box<WishlistItemModel>().getAll())
        remaining << stored->itemCode.value_or(QString());
    QCOMPARE(remaining, QStringList({ "lacking", "other" }));

    m_repository.removeWishlistItemUpload(WishlistItemModel { .uuidRow = "r-1" });
    QCOMPARE(store.rowCount("WishlistItemModel"), qint64(1));
}

// The name is the key: storing a second brand called md5-a removes the first, and the id and path
// left are those of the second. The contains condition would match both records if the first were
// still there.
void DocumentDatabaseRepositoryTest::putPdfBrandLeavesOneBrandPerName()
{
    TestStore store(m_scope);
    m_repository.putPdfBrand(pdfBrand(QStringLiteral("md5-a"), QStringLiteral("/first")));
    const auto second = pdfBrand(QStringLiteral("md5-a"), QStringLiteral("/second"));
    m_repository.putPdfBrand(second);

    const auto found
        = m_repository.getPdfBrand(QueryProperty<PdfBrandModel>("name").contains(QStringLiteral("md5")));
    QCOMPARE(found.size(), std::size_t(1));
    QCOMPARE(found.front()->id, second->id);
    QCOMPARE(found.front()->path, QStringLiteral("/second"));
}

// The second put finds a stored brand of the same name that is this very object, so keeping one
// brand per name must spare it and its links. Both items have to come back in the order they were
// added, with page 3 second.
void DocumentDatabaseRepositoryTest::storingTheSameBrandAgainKeepsItsItems()
{
    TestStore store(m_scope);
    const auto brand = pdfBrand(QStringLiteral("md5-a"));
    brand->items.add(codeOnPage(QStringLiteral("A-1"), 0));
    brand->items.add(codeOnPage(QStringLiteral("A-2"), 3));
    m_repository.putPdfBrand(brand);
    m_repository.putPdfBrand(brand);

    const auto found
        = m_repository.getPdfBrand(QueryProperty<PdfBrandModel>("name").equals(QString("md5-a")));
    QCOMPARE(found.size(), std::size_t(1));
    QCOMPARE(found.front()->items.size(), std::size_t(2));
    QCOMPARE(found.front()->items[1]->pageNumber, qint64(3));
}

// Replacing goes by fileName and touches no other record: a.pdf ends with /new and b.pdf stays, so
// three records put leave two rows.
void DocumentDatabaseRepositoryTest::putDownloadedFileLeavesTheNewestRecordPerName()
{
    TestStore store(m_scope);
    m_repository.putDownloadedFile({ downloadRecord(QStringLiteral("a.pdf"), QStringLiteral("/old")),
        downloadRecord(QStringLiteral("b.pdf"), QStringLiteral("/b")) });
    m_repository.putDownloadedFile({ downloadRecord(QStringLiteral("a.pdf"), QStringLiteral("/new")) });

    const auto found = m_repository.getDownloadedFile(
        QueryProperty<DownloadedFileModel>("fileName").equals(QString("a.pdf")));
    QCOMPARE(found.size(), std::size_t(1));
    QCOMPARE(found.front()->filePath, QStringLiteral("/new"));
    QCOMPARE(store.rowCount("DownloadedFileModel"), qint64(2));
}

void DocumentDatabaseRepositoryTest::eachAccountSeesOnlyItsOwnWishlists()
{
    TestStore store(m_scope);
    const auto first = wishlist(QStringLiteral("w-first"));
    first->closed = true;
    m_repository.putWishlistUpload({ first });
    QCOMPARE(first->account, std::optional<QString>("owner@veltra.example"));

    m_repository.useAccount(QStringLiteral("other@veltra.example"));
    const auto second = wishlist(QStringLiteral("w-second"));
    m_repository.putWishlistUpload({ second });
    // Here first still carries its uuid and id, but it belongs to the other account, so this
    // removal must do nothing.
    m_repository.removeWishlistUpload(*first);

    const auto seen = m_repository.getWishlistUpload();
    QCOMPARE(seen.size(), std::size_t(1));
    QCOMPARE(seen.front()->uuid, QStringLiteral("w-second"));
    // The closed wishlist in the store is w-first, so an empty result shows that the account is
    // checked in addition to the given condition.
    QVERIFY(m_repository.getWishlistUpload(QueryProperty<WishlistModel>("closed").equals(true)).empty());
    // The first account's wishlist is still stored as it was, and seen again when it returns.
    QCOMPARE(store->box<WishlistModel>().getAll().size(), std::size_t(2));
    m_repository.useAccount(QStringLiteral("owner@veltra.example"));
    const auto again = m_repository.getWishlistUpload(QueryProperty<WishlistModel>("closed").equals(true));
    QCOMPARE(again.size(), std::size_t(1));
    QCOMPARE(again.front()->uuid, QStringLiteral("w-first"));
}

void DocumentDatabaseRepositoryTest::wishlistsWithoutAnAccountAreAdoptedByTheNextOne()
{
    TestStore store(m_scope);
    m_repository.useAccount(QString());
    // Stored while nobody was signed in, as wishlists of a store from before accounts owned them.
    m_repository.putWishlistUpload({ wishlist(QStringLiteral("w-old")) });
    QVERIFY(m_repository.getWishlistUpload().empty());

    // The surrounding spaces and the capitals are dropped before the account is stored, so
    // differently typed forms of one address own the same wishlists.
    m_repository.useAccount(QStringLiteral("  Returning@Veltra.Example "));

    const auto adopted = m_repository.getWishlistUpload();
    QCOMPARE(adopted.size(), std::size_t(1));
    QCOMPARE(adopted.front()->account, std::optional<QString>("returning@veltra.example"));
    // Adoption happens once: the wishlist now has an owner, so the next account does not get it.
    m_repository.useAccount(QStringLiteral("later@veltra.example"));
    QVERIFY(m_repository.getWishlistUpload().empty());
}

QTEST_GUILESS_MAIN(DocumentDatabaseRepositoryTest)
#include "DocumentDatabaseRepositoryTest.moc"
