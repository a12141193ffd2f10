// Renaming a wishlist and ordering it again through the wishlist book, over a real store and real
// photo files: the copy is an open wishlist with the same rows and note under new identities and
// photo files copied byte for byte, also from a sent wishlist; a sent wishlist keeps its name; a
// store that refuses the change leaves neither a held wishlist nor a stray file.
#include "RunTask.h"
#include "StoredWishlists.h"
#include "TestStore.h"
#include "content/WishlistBook.h"
#include "content/WishlistReadOnlyError.h"
#include "core/AppContext.h"
#include "repository/Repository.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Set directly on the database repository, so these tests need no portal and no sign-in.
const QString account = u"agent@example.com"_s;

// A file that can't be opened reads as empty, the same as an empty file. Two missing files would
// thus compare equal, so a caller must also check that the contents are not empty.
QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Sorted by name, so that listings taken before and after a step can be compared directly.
QStringList filesIn(const QString& folder)
{
    return QDir(appContext().pathOf(folder)).entryList(QDir::Files, QDir::Name);
}

} // namespace

class WishlistBookCopyTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void renameStoresTheNewName();
    void sentWishlistKeepsItsName();
    void refusedRenameKeepsTheName();
    void duplicateIsAnOpenCopy_data();
    void duplicateIsAnOpenCopy();
    void refusedDuplicateLeavesNothingBehind();

private:
    std::shared_ptr<WishlistModel> source(bool closed, bool synced, const QList<bool>& photos);
    std::shared_ptr<WishlistModel> storedCopyOf(const QString& uuid) const;

    // The book uses the repository and the repository uses the store, so they are declared in this
    // order and destroyed in the reverse one.
    std::unique_ptr<TestStore> m_store;
    std::unique_ptr<Repository> m_repository;
    std::unique_ptr<WishlistBook> m_book;
};

void WishlistBookCopyTest::init()
{
    // The store's temporary folder is the application folder, where the photo files live.
    m_store = std::make_unique<TestStore>();
    // Made after the store, because the application folder passed here is the one the store has
    // just set up.
    m_repository = std::make_unique<Repository>(appContext().settings, nullptr, appContext().directoryPath);
    // The database repositories work on the store found in this scope, so it is set before the
    // first of them is used.
    m_repository->storeScope.store = m_store->scope().store;
    m_repository->documentDatabaseRepository.useAccount(account);
    StoredWishlists::createFolders();
    m_book = std::make_unique<WishlistBook>(*m_repository);
}

void WishlistBookCopyTest::cleanup()
{
    // Taken down from the user to the used: the book first, the store last.
    m_book.reset();
    m_repository.reset();
    m_store.reset();
}

// Stores one wishlist with a catalogue row at index 0 and a custom row at index 1, then loads the
// book from the store. The custom row is there even when photos is empty. The result is the object
// the book holds, not the one built here, so a test can see what the book does to its own copy.
std::shared_ptr<WishlistModel> WishlistBookCopyTest::source(
    bool closed, bool synced, const QList<bool>& photos)
{
    auto wishlist = StoredWishlists::wishlist(m_repository->storeScope, u"PRESS LINE 4"_s, closed, synced);
    wishlist->note = u"Deliver to gate 2"_s;
    // Made a while ago: the copy, made now, comes first.
    wishlist->createdAt = wishlist->createdAt.addSecs(-60);
    // This second put also saves the note and the earlier creation time set above.
    StoredWishlists::addCustomRow(m_repository->storeScope, wishlist, photos);
    m_book->fill();
    // The store is new for each test, so the first wishlist is the only one.
    return m_book->wishlists().front();
}

// Reads through the database repository and not from the book, so a change made only in memory is
// noticed. Answers null when the current account has no wishlist with this UUID.
std::shared_ptr<WishlistModel> WishlistBookCopyTest::storedCopyOf(const QString& uuid) const
{
    for (auto& stored : m_repository->documentDatabaseRepository.getWishlistUpload()) {
        if (stored->uuid == uuid)
            return stored;
    }
    return nullptr;
}

void WishlistBookCopyTest::renameStoresTheNewName()
{
    const auto wishlist = source(false, false, {});
    // Attached after source has filled the book, so that only signals from the rename are counted.
    QSignalSpy changed(m_book.get(), &WishlistBook::changed);
    m_book->rename(wishlist, u"PRESS LINE 5"_s);
    QCOMPARE(changed.size(), 1);
    QCOMPARE(storedCopyOf(wishlist->uuid)->name, u"PRESS LINE 5"_s);
}

void WishlistBookCopyTest::sentWishlistKeepsItsName()
{
    const auto sent = source(true, true, {});
    // Closed and synced makes the wishlist read-only. The held object and the stored one are both
    // checked afterwards, since either could have changed before the exception.
    QVERIFY_THROWS_EXCEPTION(WishlistReadOnlyError, m_book->rename(sent, u"AFTER"_s));
    QCOMPARE(sent->name, u"PRESS LINE 4"_s);
    QCOMPARE(storedCopyOf(sent->uuid)->name, u"PRESS LINE 4"_s);
}

void WishlistBookCopyTest::refusedRenameKeepsTheName()
{
    const auto wishlist = source(false, false, {});
    // Set after source, which itself stores the wishlist twice and would be refused otherwise.
    // Only updates of this one UUID fail.
    m_store->refuseUpdates("WishlistModel", "uuid", wishlist->uuid.toStdString());
    QVERIFY_THROWS_EXCEPTION(std::exception, m_book->rename(wishlist, u"NEW"_s));
    // The name in memory must also be the old one, or the page would show a name that was never
    // stored.
    QCOMPARE(wishlist->name, u"PRESS LINE 4"_s);
    QCOMPARE(storedCopyOf(wishlist->uuid)->name, u"PRESS LINE 4"_s);
}

// Each row gives the state of the original, one entry per photo (true: received by the portal) and
// the number of photos expected in the copy. That number is the count of false entries: { true,
// false } gives 1.
void WishlistBookCopyTest::duplicateIsAnOpenCopy_data()
{
    QTest::addColumn<bool>("closed");
    QTest::addColumn<bool>("synced");
    QTest::addColumn<QList<bool>>("photos");
    QTest::addColumn<int>("copiedPhotos");
    // A photo the portal received lost its file when it was confirmed: only the others are copied.
    QTest::newRow("draft") << false << false << QList<bool> { false, false } << 2;
    QTest::newRow("finalised, waiting") << true << false << QList<bool> { false } << 1;
    QTest::newRow("sent, photos waiting") << true << true << QList<bool> { false, false } << 2;
    QTest::newRow("sent, one photo received") << true << true << QList<bool> { true, false } << 1;
}

void WishlistBookCopyTest::duplicateIsAnOpenCopy()
{
    QFETCH(bool, closed);
    QFETCH(bool, synced);
    QFETCH(QList<bool>, photos);
    QFETCH(int, copiedPhotos);
    // Two rows come back, and the photos belong to the custom row at index 1.
    const auto original = source(closed, synced, photos);
    // What the portal confirmed has no file on the device any more.
    for (const auto& image : original->wishlistItems[1]->wishlistImages) {
        if (image->photoSynced == true) {
            QFile::remove(StoredWishlists::photoPath(*image->photoName));
            QFile::remove(StoredWishlists::thumbnailPath(*image->photoName));
        }
    }
    QSignalSpy inserted(m_book.get(), &WishlistBook::inserted);

    const auto copy = runTask(m_book->duplicate(original));

    QCOMPARE(inserted.size(), 1);
    // Compares the pointers: duplicate must answer the very object the book now holds. It stands
    // first because the original was dated 60 seconds earlier.
    QCOMPARE(m_book->wishlists().front(), copy);
    const auto stored = storedCopyOf(copy->uuid);
    // Ends the test here when nothing was stored, before the pointer is used.
    QVERIFY(stored);
    QVERIFY(stored->uuid != original->uuid);
    QCOMPARE(stored->name, original->name);
    QCOMPARE(stored->note, original->note);
    QCOMPARE(stored->closed, false);
    QCOMPARE(stored->synced, false);
    // Has to hold before the loop, which uses one index for both lists.
    QCOMPARE(stored->wishlistItems.size(), original->wishlistItems.size());
    for (std::size_t index = 0; index < stored->wishlistItems.size(); ++index) {
        const auto& row = stored->wishlistItems[index];
        const auto& from = original->wishlistItems[index];
        // A row that kept its identity would be shared by two wishlists.
        QVERIFY(row->uuidRow != from->uuidRow);
        QCOMPARE(row->itemCode, from->itemCode);
        QCOMPARE(row->itemName, from->itemName);
        QCOMPARE(row->productGroupCode, from->productGroupCode);
        QCOMPARE(row->itemQuantity, from->itemQuantity);
        QCOMPARE(row->isCustom, from->isCustom);
    }
    const auto& copiedImages = stored->wishlistItems[1]->wishlistImages;
    QCOMPARE(int(copiedImages.size()), copiedPhotos);
    // Counts only the photos that were copied, because the two lists can differ in length. With {
    // true, false } the first image is skipped and the second is compared with copied image 0.
    int kept = 0;
    for (const auto& image : original->wishlistItems[1]->wishlistImages) {
        if (image->photoSynced == true)
            continue;
        const auto& made = copiedImages[std::size_t(kept++)];
        QVERIFY(made->photoName != image->photoName);
        // An unset flag would fail here: the copy must say outright that its photo is not
        // confirmed.
        QCOMPARE(made->photoSynced, std::optional(false));
        QCOMPARE(contents(StoredWishlists::photoPath(*made->photoName)),
            contents(StoredWishlists::photoPath(*image->photoName)));
        QCOMPARE(contents(StoredWishlists::thumbnailPath(*made->photoName)),
            contents(StoredWishlists::thumbnailPath(*image->photoName)));
        // Without this, the comparison above would also pass if both photo files were missing.
        QVERIFY(!contents(StoredWishlists::photoPath(*made->photoName)).isEmpty());
    }
    // The copy leaves with the next send, not with the original.
    QCOMPARE(m_book->isWaiting(*copy), false);
}

void WishlistBookCopyTest::refusedDuplicateLeavesNothingBehind()
{
    // Both photos are unsent, so their files exist and the duplicate has something to copy before
    // the store refuses it.
    const auto original = source(true, true, { false, false });
    // Listed after source has written its files, so the two photos of the original are part of the
    // expected state.
    const QStringList photosBefore = filesIn(u"photos"_s);
    const QStringList thumbsBefore = filesIn(u"thumbs"_s);
    // The UUID of the copy can't be known beforehand, but the copy keeps the name, so the refusal
    // goes by name. The original is already stored and is not affected.
    m_store->refuseInserts("WishlistModel", "name", "PRESS LINE 4");

    QVERIFY_THROWS_EXCEPTION(std::exception, runTask(m_book->duplicate(original)));

    // Only the original may remain, both in the book and in the store.
    QCOMPARE(m_book->wishlists().size(), std::size_t(1));
    QCOMPARE(m_repository->documentDatabaseRepository.getWishlistUpload().size(), std::size_t(1));
    // Equal names before and after mean that no copied photo stayed behind and that no file of the
    // original was lost.
    QCOMPARE(filesIn(u"photos"_s), photosBefore);
    QCOMPARE(filesIn(u"thumbs"_s), thumbsBefore);
}

QTEST_MAIN(WishlistBookCopyTest)
#include "WishlistBookCopyTest.moc"
