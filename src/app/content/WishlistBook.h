#pragma once

#include "content/WishlistQuantityService.h"
#include "entity/NewsModel.h"
#include "entity/WishlistModel.h"
#include "store/DocumentDatabaseRepository.h"

#include <QCoroTask>
#include <QHash>
#include <QObject>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class Repository;

// The one owner of the signed-in account's wishlists. When it is filled it reads the wishlists and
// what a list shows of their rows (tally()) at once, and their rows and photos on a worker right
// after, so a list of many wishlists shows without waiting for their rows, and nothing that shows
// them reads the store once the rows have come (allRowsRead()); a change loads the rows of its
// wishlist first. It is
// the only code that stores, closes, sends or removes a wishlist and its rows, and it tells what
// changed row by row, so a list that follows it keeps its selection and focus.
//
// Its rules hold for every caller: quantities change through WishlistQuantityService; a wishlist
// the portal has confirmed is read-only (every change raises WishlistReadOnlyError); only the
// signed-in account's wishlists change (WishlistAccountError otherwise, and while nobody is signed
// in); the items of a news post go into the post's wishlist only while that one has not been sent. A change
// that fails in the store raises its error and leaves the wishlists in memory as the store holds them.
//
// The list is kept newest first; wishlists created at the same moment keep their stored order.
class WishlistBook : public QObject
{
    Q_OBJECT

public:
    using Wishlist = std::shared_ptr<WishlistModel>;
    using Row = std::shared_ptr<WishlistItemModel>;
    // A change of rows made through the quantity rules.
    using RowsChange = std::function<void(const WishlistQuantityService& rules)>;
    // Puts back exactly what a removal took from the store: the same records with their
    // identities, fields and links. Empty when the change removed nothing stored. Raises the
    // store's error, leaving the removal in place.
    using Restore = std::function<void()>;

    explicit WishlistBook(const Repository& repository, QObject* parent = nullptr);

    // Reads the signed-in account's wishlists, their rows and photos. A wishlist already held keeps
    // its object (pages may hold it), with what the store now holds merged in by being the same.
    void fill();
    // Fills the book unless it was filled since the last clear().
    void ensureFilled();
    // Forgets every wishlist: the account signed out.
    void clear();
    // Whether the book holds the signed-in account's wishlists (filled since the last clear()).
    bool isFilled() const { return m_filled; }
    // Whether the rows and photos of every wishlist held have been read since the last fill().
    bool allRowsRead() const { return m_allRowsRead; }
    // What a list shows of the wishlist's rows: from its rows once they are read, else from the
    // tallies read when the book was filled.
    WishlistTally tally(const WishlistModel& wishlist) const;

    const std::vector<Wishlist>& wishlists() const { return m_wishlists; }
    // The position of the wishlist (the same object, else the same uuid); -1 when not held.
    int indexOf(const WishlistModel& wishlist) const;
    // How many wishlists the portal has not confirmed.
    int unsentCount() const;
    // Whether the wishlist waits to leave: finalised and not confirmed, or confirmed with a photo
    // the portal has not confirmed whose file is still there to send.
    bool isWaiting(const WishlistModel& wishlist) const;
    // How many wishlists wait to leave.
    int waitingCount() const;

    // A new wishlist: a fresh uuid, created now, unnamed, open. Not stored, not held.
    static Wishlist newWishlist();
    // A new wishlist, stored at once and held.
    Wishlist create();
    // The wishlist the items of `post` go into: the post's wishlist the portal has not confirmed, or
    // a new one tied to the post that is held and stored only once it is stored through store().
    Wishlist draftForPost(const NewsModel& post);

    // Stores the wishlist with its rows; holds it from now on when it was not held.
    void store(const Wishlist& wishlist);
    // Gives the wishlist the note and stores it; the note it had stays when storing fails.
    void setNote(const Wishlist& wishlist, const QString& note);
    // Stores one row with its photos.
    void storeRow(const Wishlist& wishlist, const Row& row);
    // Stores a new row and then the wishlist with the row added.
    void addRow(const Wishlist& wishlist, const Row& row);
    // Takes the row out of the wishlist and stores the wishlist.
    Restore removeRow(const Wishlist& wishlist, const Row& row);
    // Removes the stored copies of a row that never joined the wishlist (a custom row left unsaved).
    void discardRow(const Wishlist& wishlist, const Row& row);
    // Runs `change` on the rows of the wishlist (the row given may be one the page made, not in the
    // wishlist yet). When it fails, the wishlist's rows, their quantities and the row given are put
    // back as they were before the failure is raised. When the change removed stored rows (a
    // quantity set to 0), answers how to put them back with their quantities (the row given too,
    // when it is a page's copy of one of them).
    Restore changeRows(const Wishlist& wishlist, const Row& row, const RowsChange& change);
    // The quantity a list of items puts into the wishlist for the item `shown` stands for: the
    // wishlist's own row with its code when it has one, else `shown` (the list's own copy) itself.
    static Row rowOfItem(const WishlistModel& wishlist, const Row& shown);
    // Gives that row (rowOfItem) the quantity and shows it in `shown` as well. Above 0 the row is
    // stored together with its place in the wishlist (a row the wishlist lacks joins it); at 0 the
    // stored row leaves the store and the answer puts it back (empty when nothing stored was
    // removed). A wishlist the book does not hold yet (a post's wishlist before it is stored)
    // changes in memory only: store() stores it with its rows. So the store never holds a row
    // that belongs to no wishlist. A failure puts back the quantities before it is raised.
    Restore setItemQuantity(const Wishlist& wishlist, const Row& shown, qint64 quantity);
    // The minus button of rows stored as they change (WishlistQuantityService::
    // decrementOrClearWishlistItem), with the same putting back on failure. Answers false when the
    // user kept the row.
    QCoro::Task<bool> decrementOrClear(
        WishlistQuantityService::RemovalQuestion confirmRemoval, Row row, Wishlist wishlist);
    // Gives the wishlist another name and stores it; the name it had stays when storing fails.
    void rename(const Wishlist& wishlist, const QString& name);
    // Orders again: a new open wishlist, stored and held, with the same name, note and rows
    // (codes, names, groups, quantities, custom rows), each row and photo under a new identity.
    // Every photo whose file is still on the device is copied to new files on a worker; a photo the
    // portal has received no longer has one and stays behind. The source may have been sent. When
    // copying or storing fails, the files copied so far are removed and the error is raised.
    QCoro::Task<Wishlist> duplicate(Wishlist source);
    // Removes the stored wishlist and its links; its rows and photos stay.
    Restore remove(const Wishlist& wishlist);

    // Marks the wishlist finalised by the user and stores it.
    void close(const Wishlist& wishlist);
    // Sends every finalised wishlist the portal has not confirmed and marks those the portal
    // confirmed as sent; then sends the pending photos of the sent wishlists as one archive.
    // Answers false when the portal could not be reached: nothing is sent and every flag stays.
    // A failure raises its error with the flags as the portal left them. Runs to its end also when
    // the page that started it is gone. WishlistOutbox runs it, one run at a time.
    QCoro::Task<bool> sendWaiting();

Q_SIGNALS:
    void aboutToReset();
    void wasReset();
    void aboutToInsert(int index);
    void inserted(int index);
    void aboutToRemove(int index);
    void removed(int index);
    // The wishlist at `index` changed: a field, its rows or a quantity.
    void changed(int index);
    // The rows and photos of every wishlist held have been read (allRowsRead()).
    void rowsRead();

private:
    QCoro::Task<> readRows(quint64 fillNumber);
    void requireOwned(const WishlistModel& wishlist) const;
    void requireEditable(const WishlistModel& wishlist) const;
    // A copy of the row under new identities, with the photo files it needs appended to `files`
    // as (from, to) pairs.
    Row copyRow(const WishlistItemModel& source, std::vector<std::pair<QString, QString>>& files) const;
    // Whether the store holds the row's record.
    bool isStored(const WishlistItemModel& row) const;
    WishlistQuantityService rules() const;
    void hold(const Wishlist& wishlist);
    void announceChange(const WishlistModel& wishlist);
    void markConfirmed(const QStringList& uuids);
    void restoreRemoved(const Wishlist& wishlist);
    // The stored rows a change set to 0, with their quantities before it, and the page's copy of
    // one of them that the change was made through.
    struct ZeroedRows
    {
        std::vector<std::pair<Row, std::optional<qint64>>> stored;
        std::pair<Row, std::optional<qint64>> copy;
    };
    Restore restoreZeroed(const Wishlist& wishlist, ZeroedRows zeroed);

    const Repository& m_repository;
    std::vector<Wishlist> m_wishlists;
    QHash<qint64, WishlistTally> m_tallies;
    bool m_filled = false;
    bool m_allRowsRead = false;
    // Changes with each fill and clear, so that rows read for an earlier fill are not taken.
    quint64 m_fillNumber = 0;
};
