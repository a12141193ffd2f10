/*
 * Keeps the wishlists in memory, newest first, in step with the store. fill() loads the wishlists
 * and their tallies at once, and readRows() brings the rows in from a worker later. A change first
 * passes requireEditable(), then alters the model, writes the store and signals the wishlist's
 * index; if the write throws, the model is put back and the exception travels on. Several changes
 * return a function that undoes them, which checks the right to edit again because it runs later.
 * sendWaiting() uploads what waits and marks what the server confirmed.
 */
#include "content/WishlistBook.h"

#include "content/DocumentProvider.h"
#include "content/WishlistAccountError.h"
#include "content/WishlistReadOnlyError.h"
#include "content/WorkerStore.h"
#include "core/DetachedTask.h"
#include "core/LocalFileError.h"
#include "core/LogCategories.h"
#include "core/WishlistPhotoFiles.h"
#include "core/async/WorkerTask.h"
#include "repository/Repository.h"
#include "store/ObjectStore.h"
#include "store/QueryProperty.h"

#include <QFile>
#include <QPointer>
#include <QSet>
#include <QUuid>
#include <algorithm>
#include <utility>

namespace {

// What a change of rows may touch, to put it back when storing the change fails.
class RowsSnapshot
{
public:
    // The changed row may be a page's own copy outside the wishlist, or null when there is none. A
    // copy's quantity is kept as well, but it does not count as one of the wishlist's rows.
    RowsSnapshot(const WishlistModel& wishlist, const WishlistBook::Row& changed)
        : m_rows(wishlist.wishlistItems.begin(), wishlist.wishlistItems.end())
    {
        for (const auto& row : m_rows)
            keep(row);
        if (changed && std::find(m_rows.begin(), m_rows.end(), changed) == m_rows.end())
            keep(changed);
    }

    // The quantity the row had when the snapshot was taken; none when it was not kept.
    std::optional<qint64> quantityOf(const WishlistBook::Row& row) const
    {
        const auto kept = std::find_if(m_quantities.begin(), m_quantities.end(),
            [&row](const Quantity& quantity) { return quantity.row == row; });
        return kept == m_quantities.end() ? std::nullopt : kept->quantity;
    }

    // Puts back the objects in memory only and writes nothing to the store: rows that joined since
    // leave, rows that left return, and then each kept row gets its old quantity and text.
    void restore(WishlistModel& wishlist) const
    {
        // A copy, because the loop below removes rows from the very list it would otherwise be
        // walking.
        const std::vector<WishlistBook::Row> now(
            wishlist.wishlistItems.begin(), wishlist.wishlistItems.end());
        for (const auto& row : now) {
            if (std::find(m_rows.begin(), m_rows.end(), row) == m_rows.end())
                wishlist.wishlistItems.remove(row);
        }
        for (const auto& row : m_rows) {
            if (std::find(now.begin(), now.end(), row) == now.end())
                wishlist.wishlistItems.add(row);
        }
        // The old text controller is set before its text, so the text lands in the controller the
        // row had at the time of the snapshot.
        for (const Quantity& kept : m_quantities) {
            kept.row->itemQuantity = kept.quantity;
            kept.row->quantityController = kept.textState;
            WishlistQuantityService::setControllerText(
                kept.textState.get(), WishlistQuantityService::quantityFromItem(*kept.row, false));
        }
    }

private:
    // One row as it was. The text controller is shared, not copied, so its text may have changed
    // since and is rewritten from the quantity on restoring.
    struct Quantity
    {
        WishlistBook::Row row;
        std::optional<qint64> quantity;
        std::shared_ptr<QuantityController> textState;
    };

    void keep(const WishlistBook::Row& row)
    {
        m_quantities.push_back({ row, row->itemQuantity, row->quantityController });
    }

    std::vector<WishlistBook::Row> m_rows;
    std::vector<Quantity> m_quantities;
};

// Reads every row and photo of the wishlist now, so that drawing it later never reads the store.
void loadRelations(const WishlistModel& wishlist)
{
    // Walking the list reads the rows, and asking for the size reads the photos of each; the
    // number itself is not needed.
    for (const auto& row : wishlist.wishlistItems)
        static_cast<void>(row->wishlistImages.size());
}

// Copies each (from, to) pair; when one fails, removes the copies made and raises LocalFileError.
void copyFiles(const std::vector<std::pair<QString, QString>>& files)
{
    // If the third pair fails, the copies of pairs one and two are removed. QFile::copy does not
    // overwrite an existing target, so what is removed was made here.
    for (std::size_t done = 0; done < files.size(); ++done) {
        const auto& [from, to] = files[done];
        if (QFile::copy(from, to))
            continue;
        for (std::size_t made = 0; made < done; ++made)
            QFile::remove(files[made].second);
        throw LocalFileError(QStringLiteral("Could not copy %1 to %2").arg(from, to).toStdString());
    }
}

// Stable, so that wishlists created at the same moment keep the order in which they came; hold()
// follows the same rule when it inserts.
void sortNewestFirst(std::vector<WishlistBook::Wishlist>& wishlists)
{
    std::stable_sort(wishlists.begin(), wishlists.end(),
        [](const auto& left, const auto& right) { return left->createdAt > right->createdAt; });
}

} // namespace

WishlistBook::WishlistBook(const Repository& repository, QObject* parent)
    : QObject(parent)
    , m_repository(repository)
{ }

void WishlistBook::fill()
{
    // Both reads come before the first signal: if one throws, the book is unchanged and no reset
    // has been announced that would never end.
    std::vector<Wishlist> stored = m_repository.documentDatabaseRepository.getWishlistUpload();
    QHash<qint64, WishlistTally> tallies = m_repository.documentDatabaseRepository.getWishlistTallies();
    // A wishlist already held keeps its object, with any rows it has loaded, in place of the one
    // just read. Pages that hold a pointer to it thus go on working with the same wishlist as the
    // book.
    for (Wishlist& wishlist : stored) {
        if (const int held = indexOf(*wishlist); held >= 0)
            wishlist = m_wishlists[static_cast<std::size_t>(held)];
    }
    sortNewestFirst(stored);
    Q_EMIT aboutToReset();
    m_wishlists = std::move(stored);
    m_tallies = std::move(tallies);
    m_filled = true;
    m_allRowsRead = false;
    // Marks any row reading still under way as out of date; the number is passed to the new
    // reading, which compares it when it resumes.
    ++m_fillNumber;
    Q_EMIT wasReset();
    runDetached(readRows(m_fillNumber), "Reading the wishlists' rows");
}

QCoro::Task<> WishlistBook::readRows(quint64 fillNumber)
{
    // The book may be destroyed while the worker reads. The pointer is tested before any member is
    // touched after the await.
    QPointer self(this);
    auto reading = [store = WorkerStore<DocumentDatabaseRepository>(m_repository.storeScope)] {
        return store.use([](const DocumentDatabaseRepository& stored) {
            QHash<qint64, std::vector<Row>> rows;
            for (const Wishlist& wishlist : stored.getWishlistUpload()) {
                // Read whole here: nothing read must turn to this connection once it is closed.
                loadRelations(*wishlist);
                rows.insert(wishlist->id, { wishlist->wishlistItems.begin(), wishlist->wishlistItems.end() });
            }
            return rows;
        });
    };
    QHash<qint64, std::vector<Row>> rows;
    try {
        rows = co_await runOnWorker(std::move(reading));
    } catch (const std::exception& error) {
        // The rows are read from the UI thread's connection when they are first needed instead.
        qCWarning(lcStore).noquote() << "Reading the wishlists' rows failed:" << error.what();
        co_return;
    }
    // Rows of an earlier fill are dropped: if fill number 1 is followed by clear(), the number is
    // 2 when the first reading returns, and its rows must not reach the lists of the present
    // state.
    if (!self || fillNumber != m_fillNumber)
        co_return;
    for (const Wishlist& wishlist : m_wishlists)
        wishlist->wishlistItems.adoptStored(rows.value(wishlist->id));
    m_allRowsRead = true;
    Q_EMIT rowsRead();
}

void WishlistBook::ensureFilled()
{
    if (!m_filled)
        fill();
}

// Raising the fill number matters here too: without it a reading still under way would come back
// and report rows for an emptied book. The next ensureFilled() loads everything again.
void WishlistBook::clear()
{
    Q_EMIT aboutToReset();
    m_wishlists.clear();
    m_tallies.clear();
    m_filled = false;
    m_allRowsRead = false;
    ++m_fillNumber;
    Q_EMIT wasReset();
}

int WishlistBook::indexOf(const WishlistModel& wishlist) const
{
    // The same object is preferred. Only if it is not held does the uuid decide, which finds the
    // held wishlist for another object read from the store. The result is -1 when neither matches.
    const auto same = std::find_if(m_wishlists.begin(), m_wishlists.end(),
        [&wishlist](const Wishlist& held) { return held.get() == &wishlist; });
    const auto found = same != m_wishlists.end()
        ? same
        : std::find_if(m_wishlists.begin(), m_wishlists.end(),
            [&wishlist](const Wishlist& held) { return held->uuid == wishlist.uuid; });
    return found == m_wishlists.end() ? -1 : static_cast<int>(found - m_wishlists.begin());
}

int WishlistBook::unsentCount() const
{
    return static_cast<int>(std::count_if(
        m_wishlists.begin(), m_wishlists.end(), [](const Wishlist& wishlist) { return !wishlist->synced; }));
}

WishlistTally WishlistBook::tally(const WishlistModel& wishlist) const
{
    // Rows not loaded yet are not read just for counting: the tally taken at the last fill
    // answers, or an empty one if there is none for this id.
    if (!wishlist.wishlistItems.isLoaded())
        return m_tallies.value(wishlist.id);
    WishlistTally counted { .rows = wishlist.wishlistItems.size() };
    for (const auto& row : wishlist.wishlistItems) {
        counted.quantities += row->itemQuantity.value_or(0);
        // Photos are listed only for a sent wishlist, since an unsent one waits as a whole. Rows
        // with quantities 3, none and 2 give three rows and a quantity of 5.
        if (!wishlist.synced)
            continue;
        for (const auto& image : row->wishlistImages) {
            // A photo whose state was never set counts as unsent, just like one marked false.
            if (image->photoSynced != true)
                counted.unsentPhotos.append(image->photoName.value_or(QString()));
        }
    }
    return counted;
}

bool WishlistBook::isWaiting(const WishlistModel& wishlist) const
{
    // An unsent wishlist waits once it is closed. A sent one waits only while an unsent photo
    // still has its file on disk, as a photo without a file could not be uploaded.
    if (!wishlist.synced)
        return wishlist.closed;
    const WishlistPhotoFiles& files = m_repository.documentRepository.photoFiles();
    const QStringList unsent = tally(wishlist).unsentPhotos;
    return std::any_of(unsent.begin(), unsent.end(),
        [&files](const QString& photoName) { return QFile::exists(files.photoPath(photoName)); });
}

int WishlistBook::waitingCount() const
{
    return static_cast<int>(std::count_if(m_wishlists.begin(), m_wishlists.end(),
        [this](const Wishlist& wishlist) { return isWaiting(*wishlist); }));
}

// Neither stored nor held: the wishlist enters the book only when it is passed to store().
WishlistBook::Wishlist WishlistBook::newWishlist()
{
    auto wishlist = std::make_shared<WishlistModel>();
    wishlist->uuid = QUuid::createUuid().toString(QUuid::WithoutBraces);
    wishlist->createdAt = QDateTime::currentDateTime();
    return wishlist;
}

WishlistBook::Wishlist WishlistBook::create()
{
    Wishlist wishlist = newWishlist();
    store(wishlist);
    return wishlist;
}

WishlistBook::Wishlist WishlistBook::draftForPost(const NewsModel& post)
{
    ensureFilled();
    // An unsent wishlist of the post is used again, so repeated calls do not pile up drafts.
    // Otherwise the new one stays out of the store and the list until something is saved in it.
    const auto open = std::find_if(m_wishlists.begin(), m_wishlists.end(),
        [&post](const Wishlist& wishlist) { return wishlist->newsUuid == post.uuid && !wishlist->synced; });
    if (open != m_wishlists.end())
        return *open;
    Wishlist wishlist = newWishlist();
    wishlist->newsUuid = post.uuid;
    return wishlist;
}

void WishlistBook::store(const Wishlist& wishlist)
{
    requireEditable(*wishlist);
    // Written before the list changes: if this throws, no signal has gone out and a new wishlist
    // is not in the list.
    m_repository.documentDatabaseRepository.putWishlistUpload({ wishlist });
    if (indexOf(*wishlist) < 0)
        hold(wishlist);
    else
        announceChange(*wishlist);
}

void WishlistBook::setNote(const Wishlist& wishlist, const QString& note)
{
    requireEditable(*wishlist);
    // The record is written from the model, so the note has to be changed first and put back if
    // storing fails.
    const std::optional<QString> previous = std::exchange(wishlist->note, note);
    try {
        store(wishlist);
    } catch (...) {
        wishlist->note = previous;
        throw;
    }
}

void WishlistBook::storeRow(const Wishlist& wishlist, const Row& row)
{
    requireEditable(*wishlist);
    m_repository.documentDatabaseRepository.putWishlistItemUpload(row);
    announceChange(*wishlist);
}

void WishlistBook::addRow(const Wishlist& wishlist, const Row& row)
{
    requireEditable(*wishlist);
    // The row gets its record before it joins the list; if this write throws, the wishlist is
    // untouched and needs no repair.
    m_repository.documentDatabaseRepository.putWishlistItemUpload(row);
    wishlist->wishlistItems.add(row);
    try {
        store(wishlist);
    } catch (...) {
        // A later attempt adds the row again: it is in the wishlist once.
        wishlist->wishlistItems.remove(row);
        throw;
    }
}

// Takes the row off the list and stores the wishlist, but leaves the row's own record alone;
// removing that is left to discardRow(). A row that is not in the wishlist changes nothing and
// gives an empty result.
WishlistBook::Restore WishlistBook::removeRow(const Wishlist& wishlist, const Row& row)
{
    requireEditable(*wishlist);
    const auto& rows = wishlist->wishlistItems;
    const auto position = std::find(rows.begin(), rows.end(), row);
    if (position == rows.end())
        return {};
    const auto index = static_cast<std::size_t>(position - rows.begin());
    wishlist->wishlistItems.removeAt(index);
    try {
        store(wishlist);
    } catch (...) {
        wishlist->wishlistItems.insert(index, row);
        throw;
    }
    // The function shares ownership of the wishlist and the row but holds the book by plain
    // pointer, so it must not outlive the book. It checks editing again, as the wishlist may have
    // been sent or the account changed since. The place is capped by the present length: a row
    // removed from index 4 of a list that now has two rows goes in at index 2.
    return [this, wishlist, row, index] {
        requireEditable(*wishlist);
        wishlist->wishlistItems.insert(std::min(index, wishlist->wishlistItems.size()), row);
        try {
            store(wishlist);
        } catch (...) {
            wishlist->wishlistItems.remove(row);
            throw;
        }
    };
}

void WishlistBook::discardRow(const Wishlist& wishlist, const Row& row)
{
    requireEditable(*wishlist);
    m_repository.documentDatabaseRepository.removeWishlistItemUpload(*row);
}

// Runs the given change on the model and, for rows whose records it removed by setting them to 0,
// returns the undo. When the change throws, the snapshot puts all touched rows back. The result is
// empty when no stored row was taken away.
WishlistBook::Restore WishlistBook::changeRows(
    const Wishlist& wishlist, const Row& row, const RowsChange& change)
{
    requireEditable(*wishlist);
    const RowsSnapshot before(*wishlist, row);
    // The stored rows with a quantity: those a change to 0 may take out of the store.
    std::vector<std::pair<Row, std::optional<qint64>>> stored;
    for (const Row& held : wishlist->wishlistItems) {
        if (held->id != 0 && held->itemQuantity.value_or(0) > 0)
            stored.emplace_back(held, held->itemQuantity);
    }
    try {
        change(rules());
    } catch (...) {
        before.restore(*wishlist);
        throw;
    }
    announceChange(*wishlist);
    std::vector<std::pair<Row, std::optional<qint64>>> zeroed;
    // A quantity of 0 alone is not enough: the row counts only if its record is gone too. A row
    // that went from 3 to 0 and lost its record is kept here with its 3.
    for (auto& [held, quantity] : stored) {
        if (held->itemQuantity.value_or(0) == 0 && !isStored(*held))
            zeroed.emplace_back(held, quantity);
    }
    if (zeroed.empty() || !m_repository.storeScope.store)
        return {};
    // A page's own copy of a removed row shows its quantity again too, so that its next step
    // starts from what it shows.
    const bool copyOfRemoved = row
        && std::find(wishlist->wishlistItems.begin(), wishlist->wishlistItems.end(), row)
            == wishlist->wishlistItems.end()
        && std::any_of(zeroed.begin(), zeroed.end(),
            [&row](const auto& removed) { return removed.first->itemCode == row->itemCode; });
    ZeroedRows rows { .stored = std::move(zeroed) };
    if (copyOfRemoved)
        rows.copy = { row, before.quantityOf(row) };
    return restoreZeroed(wishlist, std::move(rows));
}

WishlistBook::Restore WishlistBook::restoreZeroed(const Wishlist& wishlist, ZeroedRows zeroed)
{
    return [this, wishlist, zeroed = std::move(zeroed)] {
        requireEditable(*wishlist);
        const RowsSnapshot before(*wishlist, nullptr);
        try {
            // One transaction for all rows and the wishlist's record, so that the store does not
            // end up with some rows back and others missing.
            m_repository.storeScope.store->runInWriteTransaction([&] {
                for (const auto& [row, quantity] : zeroed.stored) {
                    // The quantity comes before the write, which stores the row as it stands. Its
                    // photos are linked anew because their links belonged to the record that was
                    // removed.
                    WishlistQuantityService::setItemQuantity(*row, quantity.value_or(0));
                    for (const auto& image : row->wishlistImages)
                        row->wishlistImages.relink(image);
                    m_repository.documentDatabaseRepository.putWishlistItemUpload(row);
                    // A page that closed since may have taken the row at 0 out of the wishlist.
                    if (std::find(wishlist->wishlistItems.begin(), wishlist->wishlistItems.end(), row)
                        != wishlist->wishlistItems.end())
                        wishlist->wishlistItems.relink(row);
                    else
                        wishlist->wishlistItems.add(row);
                }
                m_repository.documentDatabaseRepository.putWishlistUpload({ wishlist });
            });
        } catch (...) {
            before.restore(*wishlist);
            throw;
        }
        // Done after the transaction, so the page's copy shows the old quantity only once it is
        // really stored again.
        if (const auto& [copy, quantity] = zeroed.copy; copy)
            WishlistQuantityService::setItemQuantity(*copy, quantity.value_or(0));
        announceChange(*wishlist);
    };
}

// The id alone proves nothing, because a row object may keep its id after its record was removed;
// hence the query.
bool WishlistBook::isStored(const WishlistItemModel& row) const
{
    return row.id != 0
        && !m_repository.itemDatabaseRepository
                .getWishlistItems(QueryProperty<WishlistItemModel>("id").equals(row.id))
                .empty();
}

// A page may show a row object of its own. The wishlist's row with the same item code takes its
// place, so a change does not add the item a second time; with no such row the shown one is used.
WishlistBook::Row WishlistBook::rowOfItem(const WishlistModel& wishlist, const Row& shown)
{
    const auto& rows = wishlist.wishlistItems;
    const auto own = std::find_if(
        rows.begin(), rows.end(), [&shown](const Row& row) { return row->itemCode == shown->itemCode; });
    return own == rows.end() ? shown : *own;
}

WishlistBook::Restore WishlistBook::setItemQuantity(
    const Wishlist& wishlist, const Row& shown, qint64 quantity)
{
    requireEditable(*wishlist);
    const Row target = rowOfItem(*wishlist, shown);
    const auto& rows = wishlist->wishlistItems;
    // Three states steer the change: whether the row is in the list, whether the book holds the
    // wishlist, and whether the row still has its record. Only when all three hold may the
    // quantity rules write the row, or remove its record at 0, by themselves.
    const bool joined = std::find(rows.begin(), rows.end(), target) != rows.end();
    const bool stored = indexOf(*wishlist) >= 0;
    // A row whose record a quantity of 0 took away lost its link with it.
    const bool linked = stored && joined && isStored(*target);
    const qint64 value = WishlistQuantityService::bounded(quantity);
    if (!joined && value == 0) {
        // Nothing of the item is in the wishlist, and nothing joins it at 0.
        WishlistQuantityService::setItemQuantity(*shown, 0);
        return {};
    }
    // Undoing a removal shows the quantity put back in the list's copy too (changeRows).
    return changeRows(wishlist, shown, [&](const WishlistQuantityService& rules) {
        // Example: in a held wishlist, a new item set to 2 is not linked, so the rules write
        // nothing and the wishlist's record below stores it. Set to 0 afterwards it is linked, and
        // the rules take its record away.
        rules.changeWishlistItemQuantity(
            target, value, *wishlist, { .persistUpload = linked, .removeItemCacheOnZero = linked });
        // A row that joins (or joins again) is stored with the wishlist's record, in one write, so
        // it is never stored apart from its wishlist.
        if (stored && !linked && value > 0)
            m_repository.documentDatabaseRepository.putWishlistUpload({ wishlist });
        // A wishlist not stored yet keeps no row at 0 to store later.
        if (!stored && value == 0)
            wishlist->wishlistItems.remove(target);
        if (target != shown)
            WishlistQuantityService::setItemQuantity(*shown, value);
    });
}

// The row and the wishlist are taken by value, since the coroutine is suspended while the question
// is open and the caller's references might be gone by then.
QCoro::Task<bool> WishlistBook::decrementOrClear(
    WishlistQuantityService::RemovalQuestion confirmRemoval, Row row, Wishlist wishlist)
{
    requireEditable(*wishlist);
    const RowsSnapshot before(*wishlist, row);
    const WishlistQuantityService service = rules();
    bool changed = false;
    try {
        changed = co_await service.decrementOrClearWishlistItem(std::move(confirmRemoval), row, wishlist);
    } catch (...) {
        before.restore(*wishlist);
        throw;
    }
    // When nothing was changed, the result is false and no signal goes out.
    if (changed)
        announceChange(*wishlist);
    co_return changed;
}

void WishlistBook::rename(const Wishlist& wishlist, const QString& name)
{
    requireEditable(*wishlist);
    const QString previous = std::exchange(wishlist->name, name);
    try {
        store(wishlist);
    } catch (...) {
        wishlist->name = previous;
        throw;
    }
}

QCoro::Task<WishlistBook::Wishlist> WishlistBook::duplicate(Wishlist source)
{
    // Only ownership is asked for, not the right to edit: the source is merely read, so a wishlist
    // already sent can be duplicated too.
    requireOwned(*source);
    Wishlist copy = newWishlist();
    copy->name = source->name;
    copy->note = source->note;
    std::vector<std::pair<QString, QString>> files;
    for (const Row& row : source->wishlistItems)
        copy->wishlistItems.add(copyRow(*row, files));
    // The files are copied before the wishlist is stored, so a failed copy stores nothing. The
    // list of pairs is captured by copy because the clean-up below needs it again.
    auto copying = [files] {
        copyFiles(files);
        return true;
    };
    co_await runOnWorker(std::move(copying));
    try {
        store(copy);
    } catch (...) {
        // Nothing stored refers to these new files if storing failed, so they are removed; the
        // originals are not touched.
        for (const auto& [from, to] : files)
            QFile::remove(to);
        throw;
    }
    co_return copy;
}

// Builds the new row and only notes which files to copy, as pairs of source and target;
// duplicate() does the copying on a worker. The row gets a uuid of its own so that it is not taken
// for the source row.
WishlistBook::Row WishlistBook::copyRow(
    const WishlistItemModel& source, std::vector<std::pair<QString, QString>>& files) const
{
    auto row = std::make_shared<WishlistItemModel>();
    row->uuidRow = QUuid::createUuid().toString(QUuid::WithoutBraces);
    row->itemCode = source.itemCode;
    row->itemName = source.itemName;
    row->productGroupCode = source.productGroupCode;
    row->productGroupName = source.productGroupName;
    row->itemQuantity = source.itemQuantity;
    row->isCustom = source.isCustom;
    const WishlistPhotoFiles& photoFiles = m_repository.documentRepository.photoFiles();
    for (const auto& image : source.wishlistImages) {
        const QString name = image->photoName.value_or(QString());
        const QString photo = photoFiles.photoPath(name);
        // A photo without a valid name or without its file is left out, so the copy may have fewer
        // photos than the source. A missing thumbnail, in contrast, does not keep the photo out.
        if (!WishlistPhotoFiles::isPhotoName(name) || !QFile::exists(photo))
            continue;
        const QString newName = QUuid::createUuid().toString(QUuid::WithoutBraces);
        files.emplace_back(photo, photoFiles.photoPath(newName));
        if (const QString thumbnail = photoFiles.thumbnailPath(name); QFile::exists(thumbnail))
            files.emplace_back(thumbnail, photoFiles.thumbnailPath(newName));
        // Marked unsent even if the source photo was sent, because the photo has a new name under
        // which nothing was uploaded yet.
        row->wishlistImages.add(std::make_shared<WishlistImageModel>(
            WishlistImageModel { .photoName = newName, .photoSynced = false }));
    }
    return row;
}

WishlistBook::Restore WishlistBook::remove(const Wishlist& wishlist)
{
    requireEditable(*wishlist);
    // The store goes first: if it throws, the wishlist stays in the list. The signals then enclose
    // the removal, and a wishlist the book does not hold causes none.
    m_repository.documentDatabaseRepository.removeWishlistUpload(*wishlist);
    const int index = indexOf(*wishlist);
    if (index >= 0) {
        Q_EMIT aboutToRemove(index);
        m_wishlists.erase(m_wishlists.begin() + index);
        Q_EMIT removed(index);
    }
    return [this, wishlist] { restoreRemoved(wishlist); };
}

void WishlistBook::restoreRemoved(const Wishlist& wishlist)
{
    // The rows and photos stayed stored; the wishlist's record comes back under its own identity
    // and links its rows anew, so the store holds what it held before the removal.
    for (const Row& row : wishlist->wishlistItems)
        wishlist->wishlistItems.relink(row);
    store(wishlist);
}

void WishlistBook::close(const Wishlist& wishlist)
{
    requireEditable(*wishlist);
    // Closing is what makes an unsent wishlist count as waiting in isWaiting(). It does not lock
    // the wishlist: only a sent one is refused by requireEditable().
    wishlist->closed = true;
    try {
        store(wishlist);
    } catch (...) {
        wishlist->closed = false;
        throw;
    }
}

QCoro::Task<bool> WishlistBook::sendWaiting()
{
    const DocumentProvider provider(
        m_repository.httpClient, m_repository.documentRepository, m_repository.documentDatabaseRepository);
    // No value ends the sending with false, whereas an empty list still goes on to the photos,
    // which may be left over from wishlists sent earlier.
    const std::optional<QStringList> confirmed = co_await provider.uploadWaitingWishlists();
    if (!confirmed)
        co_return false;
    // Marked before the photos are sent, so that a failing photo upload does not make confirmed
    // wishlists look unsent.
    markConfirmed(*confirmed);
    if (co_await provider.zipWishlistImages()) {
        co_await provider.uploadWishlistImageZip();
        // The confirmed photos lost their files: the wishlists holding them wait no longer.
        for (std::size_t index = 0; index < m_wishlists.size(); ++index) {
            if (m_wishlists[index]->synced)
                Q_EMIT changed(static_cast<int>(index));
        }
    }
    co_return true;
}

void WishlistBook::requireOwned(const WishlistModel& wishlist) const
{
    // An empty account means that nobody is signed in, and then every wishlist is refused. A
    // wishlist that names no account passes for whoever is signed in.
    const QString& signedIn = m_repository.storeScope.account;
    if (signedIn.isEmpty() || (wishlist.account && *wishlist.account != signedIn))
        throw WishlistAccountError();
}

void WishlistBook::requireEditable(const WishlistModel& wishlist) const
{
    requireOwned(wishlist);
    if (wishlist.synced)
        throw WishlistReadOnlyError();
    // A change works on the rows the store holds: rows added to a list not read yet would be
    // read a second time with it.
    static_cast<void>(wishlist.wishlistItems.size());
}

WishlistQuantityService WishlistBook::rules() const
{
    return WishlistQuantityService(m_repository);
}

void WishlistBook::hold(const Wishlist& wishlist)
{
    // After every wishlist created at the same moment or later, as the stable sort puts it.
    const auto position = std::find_if(m_wishlists.begin(), m_wishlists.end(),
        [&wishlist](const Wishlist& held) { return held->createdAt < wishlist->createdAt; });
    // With wishlists of 10:00, 9:00 and 9:00, a new one of 9:30 goes to index 1 and one of 9:00 to
    // index 3. The found position is used after the first signal, so its receivers must not alter
    // the list.
    const int index = static_cast<int>(position - m_wishlists.begin());
    Q_EMIT aboutToInsert(index);
    m_wishlists.insert(position, wishlist);
    Q_EMIT inserted(index);
}

void WishlistBook::announceChange(const WishlistModel& wishlist)
{
    // A wishlist the book does not hold, such as a draft not stored yet, has no index to report
    // and is passed over.
    if (const int index = indexOf(wishlist); index >= 0)
        Q_EMIT changed(index);
}

// Changes only the held objects and writes nothing to the store. Wishlists already marked as sent
// are skipped, so each one is announced once.
void WishlistBook::markConfirmed(const QStringList& uuids)
{
    const QSet<QString> confirmed(uuids.begin(), uuids.end());
    for (std::size_t index = 0; index < m_wishlists.size(); ++index) {
        WishlistModel& wishlist = *m_wishlists[index];
        if (!wishlist.synced && confirmed.contains(wishlist.uuid)) {
            wishlist.synced = true;
            Q_EMIT changed(static_cast<int>(index));
        }
    }
}
