/*
 * Keeps documents, wishlists with their rows and photos, PDF brands and downloaded files in the
 * store that the shared StoreScope holds at the time of the call. Without a store, reads answer
 * empty results and writes change no record. useAccount() sets the scope's account, by which
 * wishlists are read, tallied, marked as synced and removed, so it has to run before those calls.
 * Replacements, sync marks and wishlist saves, which take several steps, run in one write
 * transaction each.
 */
#include "store/DocumentDatabaseRepository.h"

#include "entity/WishlistImageModel.h"
#include "store/Box.h"
#include "store/QueryProperty.h"

namespace {

// A wishlist stored without an account meets this test for no account, since an absent property
// equals nothing; useAccount() therefore gives such wishlists an owner.
Condition<WishlistModel> ofAccount(const QString& account)
{
    return QueryProperty<WishlistModel>("account").equals(account);
}

// Documents stored without a kind count under whichever kind is asked for: they appear in the list
// of each kind, and the first replaceDocuments() of any kind removes them. Equality alone would
// never reach them.
Condition<DocumentModel> ofKindOrUnknown(const QString& kind)
{
    const QueryProperty<DocumentModel> documentKind("kind");
    return documentKind.equals(kind) || documentKind.isAbsent();
}

// A wishlist's relation writes new rows whole but leaves rows that are stored already as they
// were. A page changes those in memory too (a typed quantity), so the rows a wishlist holds in
// memory are written with it: otherwise the store, and the upload that reads it, would keep the
// old quantities. A row whose stored copy was removed on purpose at 0 stays out while it is at 0;
// given a quantity again, it is stored and linked anew. A wishlist whose rows were never read has
// nothing new in them. Answers the stored rows to write once the wishlists are stored.
std::vector<std::shared_ptr<WishlistItemModel>> rowsToRewrite(
    ObjectStore& store, const std::vector<std::shared_ptr<WishlistModel>>& wishlists)
{
    const auto rows = store.box<WishlistItemModel>();
    std::vector<std::shared_ptr<WishlistItemModel>> stored;
    for (const auto& wishlist : wishlists) {
        if (!wishlist->wishlistItems.isLoaded())
            continue;
        for (const auto& row : wishlist->wishlistItems) {
            // An identity of 0 marks a row that is not stored yet, so writing its wishlist is
            // enough for it.
            if (row->id == 0)
                continue;
            // For example, a row with identity 7 that is still stored is collected for rewriting.
            // If it is gone from the store, a quantity of 3 links it anew, while 0 or no quantity
            // leaves it out.
            if (rows.contains(row->id))
                stored.push_back(row);
            else if (row->itemQuantity.value_or(0) > 0)
                wishlist->wishlistItems.relink(row);
        }
    }
    return stored;
}

} // namespace

// The scope is referenced, not copied: it must outlive the repository, and a store or account
// changed there counts from the next call on.
DocumentDatabaseRepository::DocumentDatabaseRepository(StoreScope& scope)
    : m_scope(scope)
{ }

std::vector<std::shared_ptr<DocumentModel>> DocumentDatabaseRepository::getDocuments() const
{
    const auto store = m_scope.store;
    return store ? store->box<DocumentModel>().getAll() : std::vector<std::shared_ptr<DocumentModel>>();
}

std::vector<std::shared_ptr<DocumentModel>> DocumentDatabaseRepository::getDocuments(
    const QString& kind) const
{
    const auto store = m_scope.store;
    return store ? store->box<DocumentModel>().find(ofKindOrUnknown(kind))
                 : std::vector<std::shared_ptr<DocumentModel>>();
}

void DocumentDatabaseRepository::putDocuments(
    const std::vector<std::shared_ptr<DocumentModel>>& documents) const
{
    if (const auto store = m_scope.store)
        store->box<DocumentModel>().putMany(documents);
}

void DocumentDatabaseRepository::removeDocuments() const
{
    if (const auto store = m_scope.store)
        store->box<DocumentModel>().removeAll();
}

void DocumentDatabaseRepository::replaceDocuments(
    const QString& kind, const std::vector<std::shared_ptr<DocumentModel>>& documents) const
{
    const auto store = m_scope.store;
    if (!store)
        return;
    // This changes the caller's own objects, before the transaction starts, so a failed write does
    // not undo it. A document left with another kind would be stored outside the list that is
    // being replaced.
    for (const auto& document : documents)
        document->kind = kind;
    // Removal and storing belong together: if storing fails, the old list is still there. With no
    // documents given, the kind is simply emptied, along with the documents of no kind.
    store->runInWriteTransaction([&] {
        store->box<DocumentModel>().remove(ofKindOrUnknown(kind));
        putDocuments(documents);
    });
}

// Text tests in the store are case-sensitive, so one spelling has to stand for an account: "
// User@Shop " becomes "user@shop". An email of blanks only gives the empty account.
QString DocumentDatabaseRepository::accountOf(const QString& email)
{
    return email.trimmed().toLower();
}

void DocumentDatabaseRepository::useAccount(const QString& email) const
{
    // Set even when no store is open, so that a store opened later is already read for this
    // account.
    m_scope.account = accountOf(email);
    const auto store = m_scope.store;
    // An empty account takes over nothing; the wishlists without an owner wait for the next
    // account that is not empty.
    if (!store || m_scope.account.isEmpty())
        return;
    const auto box = store->box<WishlistModel>();
    auto unowned = box.find(QueryProperty<WishlistModel>("account").isAbsent());
    if (unowned.empty())
        return;
    // The first account used after such wishlists were stored gets them all. Later calls find none
    // left, so a change of account moves no wishlist that has an owner.
    for (const auto& wishlist : unowned)
        wishlist->account = m_scope.account;
    box.putMany(unowned);
}

std::vector<std::shared_ptr<WishlistModel>> DocumentDatabaseRepository::getWishlistUpload(
    const std::optional<Condition<WishlistModel>>& condition) const
{
    const auto store = m_scope.store;
    if (!store)
        return {};
    // Joined with the account by "and", the caller's condition can only narrow the account's
    // wishlists, never add those of another.
    return store->box<WishlistModel>().find(
        condition ? *condition && ofAccount(m_scope.account) : ofAccount(m_scope.account));
}

// Counts inside the database, so no wishlist, row or photo object is built. Two queries fill one
// hash, keyed by the wishlist's identity. A wishlist without rows gets no entry, so a missing key
// means that there is nothing to count.
QHash<qint64, WishlistTally> DocumentDatabaseRepository::getWishlistTallies() const
{
    const auto store = m_scope.store;
    QHash<qint64, WishlistTally> tallies;
    if (!store)
        return tallies;
    const std::string account = m_scope.account.toStdString();
    withStoreErrors("Reading the wishlists' tallies", [&] {
        auto rows = store->statements().acquire(
            "SELECT l.\"sourceId\", COUNT(*), COALESCE(SUM(i.\"itemQuantity\"), 0) "
            "FROM \"WishlistModel_wishlistItems\" l JOIN \"WishlistModel\" w ON w.\"id\" = l.\"sourceId\" "
            "JOIN \"WishlistItemModel\" i ON i.\"id\" = l.\"targetId\" WHERE w.\"account\" = ? "
            "GROUP BY l.\"sourceId\"");
        rows->bind(1, account);
        while (rows->executeStep()) {
            // Rows with the quantities 2, none and 3 give 3 rows and a sum of 5. When no row has a
            // quantity, SUM yields NULL, which COALESCE turns into 0.
            WishlistTally& tally = tallies[rows->getColumn(0).getInt64()];
            tally.rows = static_cast<std::size_t>(rows->getColumn(1).getInt64());
            tally.quantities = rows->getColumn(2).getInt64();
        }
        // Led by the synced wishlists (CROSS JOIN keeps SQLite's join order), so the links of the
        // wishlists not sent, which hold no photo to count here, are never visited.
        auto photos = store->statements().acquire(
            "SELECT l.\"sourceId\", p.\"photoName\" FROM \"WishlistModel\" w "
            "CROSS JOIN \"WishlistModel_wishlistItems\" l ON l.\"sourceId\" = w.\"id\" "
            "CROSS JOIN \"WishlistItemModel_wishlistImages\" r ON r.\"sourceId\" = l.\"targetId\" "
            "CROSS JOIN \"WishlistImageModel\" p ON p.\"id\" = r.\"targetId\" "
            "WHERE w.\"account\" = ? AND w.\"synced\" = 1 AND COALESCE(p.\"photoSynced\", 0) = 0 "
            "ORDER BY l.\"sourceId\", l.\"targetId\", r.\"targetId\"");
        photos->bind(1, account);
        // A photo whose photoSynced was never set counts as unsent, like one where it is false.
        while (photos->executeStep()) {
            const SQLite::Column name = photos->getColumn(1);
            // A photo without a name still adds an entry, so the length of the list stays the
            // number of unsent photos.
            tallies[photos->getColumn(0).getInt64()].unsentPhotos.append(
                name.isNull() ? QString() : QString::fromUtf8(name.getText(), name.getBytes()));
        }
    });
    return tallies;
}

void DocumentDatabaseRepository::putWishlistUpload(
    const std::vector<std::shared_ptr<WishlistModel>>& wishlists) const
{
    const auto store = m_scope.store;
    if (!store)
        return;
    const auto box = store->box<WishlistModel>();
    // Both steps in one transaction, so a failure leaves every stored wishlist as it was.
    store->runInWriteTransaction([&] {
        for (const auto& wishlist : wishlists) {
            // The copy in memory may have been read before markWishlistsSynced() ran. Writing its
            // false would undo the mark, so here the mark only ever goes from false to true.
            const auto stored = box.findFirst(QueryProperty<WishlistModel>("uuid").equals(wishlist->uuid));
            if (stored && stored->synced)
                wishlist->synced = true;
            // An owner already set is kept, whichever account is in use now.
            if (!wishlist->account && !m_scope.account.isEmpty())
                wishlist->account = m_scope.account;
        }
        // Chosen before the wishlists are written: relinking changes the relation that the next
        // step stores, and new rows can still be told by their identity of 0.
        const auto rewritten = rowsToRewrite(*store, wishlists);
        box.putMany(wishlists);
        store->box<WishlistItemModel>().putMany(rewritten);
    });
}

void DocumentDatabaseRepository::markWishlistsSynced(const QStringList& uuids) const
{
    const auto store = m_scope.store;
    if (!store || uuids.isEmpty())
        return;
    const auto box = store->box<WishlistModel>();
    // One transaction covers the whole list, so either all the matching wishlists are marked or
    // none. An unknown uuid matches nothing and is passed over.
    store->runInWriteTransaction([&] {
        for (const QString& uuid : uuids) {
            // Only a closed wishlist was ever sent: a draft stays editable whatever an answer says.
            for (const auto& wishlist : box.find(QueryProperty<WishlistModel>("uuid").equals(uuid)
                     && QueryProperty<WishlistModel>("closed").equals(true) && ofAccount(m_scope.account))) {
                // From now on putWishlistUpload() preserves the mark, and getWishlistTallies()
                // lists the wishlist's unsent photos.
                wishlist->synced = true;
                box.put(wishlist);
            }
        }
    });
}

// Matches by uuid and account rather than by identity, so the object given need not be the one
// read from the store.
void DocumentDatabaseRepository::removeWishlistUpload(const WishlistModel& wishlist) const
{
    if (const auto store = m_scope.store)
        store->box<WishlistModel>().remove(
            QueryProperty<WishlistModel>("uuid").equals(wishlist.uuid) && ofAccount(m_scope.account));
}

void DocumentDatabaseRepository::putWishlistItemUpload(const std::shared_ptr<WishlistItemModel>& row) const
{
    if (const auto store = m_scope.store)
        store->box<WishlistItemModel>().put(row);
}

// Stored rows without a uuidRow are not removed, whatever text stands in for a missing one, since
// they meet no equality test. A wishlist in memory may still hold the removed row;
// putWishlistUpload() links it again only at a quantity above 0.
void DocumentDatabaseRepository::removeWishlistItemUpload(const WishlistItemModel& row) const
{
    if (const auto store = m_scope.store) {
        store->box<WishlistItemModel>().remove(
            QueryProperty<WishlistItemModel>("uuidRow").equals(row.uuidRow.value_or(QString(""))));
    }
}

// False means only that no store is open. True does not say that each name was found: a name
// without a stored image is skipped.
bool DocumentDatabaseRepository::markPhotosSynced(const QStringList& photoNames) const
{
    const auto store = m_scope.store;
    if (!store)
        return false;
    const auto images = store->box<WishlistImageModel>();
    store->runInWriteTransaction([&] {
        for (const QString& photoName : photoNames) {
            if (const auto image
                = images.findFirst(QueryProperty<WishlistImageModel>("photoName").equals(photoName))) {
                image->photoSynced = true;
                images.put(image);
            }
        }
    });
    return true;
}

void DocumentDatabaseRepository::putPdfBrand(const std::shared_ptr<PdfBrandModel>& brand) const
{
    const auto store = m_scope.store;
    if (!store)
        return;
    const auto box = store->box<PdfBrandModel>();
    store->runInWriteTransaction([&] {
        // The brand's own record is overwritten rather than removed, so that storing the same
        // object again keeps the links to its items.
        for (const auto& sameName : box.find(QueryProperty<PdfBrandModel>("name").equals(brand->name))) {
            // With the identities 4 and 9 stored under one name, putting brand 9 removes 4 and
            // overwrites 9. A brand not stored yet differs from both, so both go.
            if (sameName->id != brand->id)
                box.remove(QueryProperty<PdfBrandModel>("id").equals(sameName->id));
        }
        box.put(brand);
    });
}

std::vector<std::shared_ptr<PdfBrandModel>> DocumentDatabaseRepository::getPdfBrand(
    const Condition<PdfBrandModel>& condition) const
{
    const auto store = m_scope.store;
    return store ? store->box<PdfBrandModel>().find(condition)
                 : std::vector<std::shared_ptr<PdfBrandModel>>();
}

void DocumentDatabaseRepository::putDownloadedFile(
    const std::vector<std::shared_ptr<DownloadedFileModel>>& files) const
{
    const auto store = m_scope.store;
    if (!store)
        return;
    const auto box = store->box<DownloadedFileModel>();
    // The old records go first: removing by file name after storing would take the new records
    // too, as they bear the same names. The transaction brings the old ones back if storing fails.
    store->runInWriteTransaction([&] {
        for (const auto& file : files)
            box.remove(QueryProperty<DownloadedFileModel>("fileName").equals(file->fileName));
        box.putMany(files);
    });
}

// An empty answer can mean that nothing matched or that no store is open; the caller cannot tell
// which.
std::vector<std::shared_ptr<DownloadedFileModel>> DocumentDatabaseRepository::getDownloadedFile(
    const Condition<DownloadedFileModel>& condition) const
{
    const auto store = m_scope.store;
    return store ? store->box<DownloadedFileModel>().find(condition)
                 : std::vector<std::shared_ptr<DownloadedFileModel>>();
}
