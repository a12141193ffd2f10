/*
 * Presents the wishlists of a book as a flat list model that keeps no copy: row n is element n of
 * the book's list, read at each call. The book's signals are passed on as the model's own change
 * notices. The data of a role is worked out when asked for, from the wishlist, its waiting state
 * and the book's tally.
 */
#include "pages/wishlist/WishlistListModel.h"

#include "content/WishlistBook.h"
#include "pages/wishlist/WishlistRowTexts.h"
#include "ui/shell/Translate.h"

WishlistListModel::WishlistListModel(const WishlistBook& book, QObject* parent)
    : QAbstractListModel(parent)
    , m_book(book)
{
    // The signals come in pairs around a change. Since rowCount reads the book's list directly,
    // the book must emit the first one while the list is still as it was, and the second once it
    // has changed.
    connect(&book, &WishlistBook::aboutToReset, this, [this] { beginResetModel(); });
    connect(&book, &WishlistBook::wasReset, this, [this] { endResetModel(); });
    connect(&book, &WishlistBook::aboutToInsert, this, [this](int row) { beginInsertRows({}, row, row); });
    connect(&book, &WishlistBook::inserted, this, [this] { endInsertRows(); });
    connect(&book, &WishlistBook::aboutToRemove, this, [this](int row) { beginRemoveRows({}, row, row); });
    connect(&book, &WishlistBook::removed, this, [this] { endRemoveRows(); });
    // No roles are named, so views take all the data of the row as changed.
    connect(
        &book, &WishlistBook::changed, this, [this](int row) { Q_EMIT dataChanged(index(row), index(row)); });
}

// Synced wins over closed: a wishlist with both flags set is Synced.
WishlistListModel::State WishlistListModel::stateOf(const WishlistModel& wishlist)
{
    if (wishlist.synced)
        return State::Synced;
    return wishlist.closed ? State::Closed : State::Open;
}

std::shared_ptr<WishlistModel> WishlistListModel::wishlistAt(int row) const
{
    // A negative row would become a huge number in the cast below. An invalid index has row -1, so
    // data() gets null for it and returns an empty value.
    if (row < 0 || row >= rowCount())
        return nullptr;
    return m_book.wishlists()[static_cast<std::size_t>(row)];
}

int WishlistListModel::rowCount(const QModelIndex& parent) const
{
    // The rows have no children, so any valid parent has a count of 0.
    return parent.isValid() ? 0 : static_cast<int>(m_book.wishlists().size());
}

QVariant WishlistListModel::data(const QModelIndex& index, int role) const
{
    const std::shared_ptr<WishlistModel> wishlist = wishlistAt(index.row());
    if (!wishlist || index.parent().isValid())
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case TitleRole:
        return WishlistRowTexts::title(*wishlist);
    case SubtitleRole:
        return subtitle(*wishlist);
    case Qt::AccessibleTextRole:
        return WishlistRowTexts::spoken(*wishlist, m_book.isWaiting(*wishlist), subtitle(*wishlist));
    case StateTextRole:
        return WishlistRowTexts::state(*wishlist, m_book.isWaiting(*wishlist));
    case WaitingRole:
        return m_book.isWaiting(*wishlist);
    case StateRole:
        return QVariant::fromValue(stateOf(*wishlist));
    case StartedFromNewsRole:
        // A missing news id and an empty one both give false.
        return !wishlist->newsUuid.value_or(QString()).isEmpty();
    default:
        return {};
    }
}

QString WishlistListModel::subtitle(const WishlistModel& wishlist) const
{
    // From the book's tally: the rows may not have been read yet.
    const WishlistTally tally = m_book.tally(wishlist);
    return WishlistRowTexts::subtitle(tally.rows, tally.quantities);
}

QHash<int, QByteArray> WishlistListModel::roleNames() const
{
    // Starts from the base names, so the standard roles keep theirs.
    QHash<int, QByteArray> names = QAbstractListModel::roleNames();
    names.insert(TitleRole, "title");
    names.insert(SubtitleRole, "subtitle");
    names.insert(StateRole, "state");
    names.insert(StartedFromNewsRole, "startedFromNews");
    names.insert(StateTextRole, "stateText");
    names.insert(WaitingRole, "waiting");
    return names;
}
