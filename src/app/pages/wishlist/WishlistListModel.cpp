/*
 * Presents the shared wishlist list as rows without keeping a copy: row count and data are read
 * from the application context on every call. An announced change therefore only has to reset the
 * model, and code that alters the shared list must announce it, or views keep an outdated row
 * count.
 */
#include "pages/wishlist/WishlistListModel.h"

#include "core/AppContext.h"
#include "core/SharedListEvents.h"
#include "pages/wishlist/WishlistRowTexts.h"

WishlistListModel::WishlistListModel(QObject* parent)
    : QAbstractListModel(parent)
{
    // The shared list may have been replaced: start over rather than compare.
    connect(&SharedListEvents::instance(), &SharedListEvents::wishlistChanged, this, [this] {
        beginResetModel();
        endResetModel();
    });
}

WishlistListModel::State WishlistListModel::stateOf(const WishlistModel& wishlist)
{
    // Synced is tested first because a sent wishlist is normally closed as well; with both flags
    // set the row shows Synced.
    if (wishlist.synced)
        return State::Synced;
    return wishlist.closed ? State::Closed : State::Open;
}

const std::vector<std::shared_ptr<WishlistModel>>& WishlistListModel::wishlists() const
{
    return appContext().wishlist;
}

std::shared_ptr<WishlistModel> WishlistListModel::wishlistAt(int row) const
{
    // An invalid index has row -1, so it ends here too and data() gets null.
    if (row < 0 || row >= rowCount())
        return nullptr;
    return wishlists()[static_cast<std::size_t>(row)];
}

int WishlistListModel::rowCount(const QModelIndex& parent) const
{
    // A flat list has no children, so a valid parent has no rows.
    return parent.isValid() ? 0 : static_cast<int>(wishlists().size());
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
        return WishlistRowTexts::subtitle(*wishlist);
    // Screen readers get one line: title "A" with subtitle "B\nC" becomes "A, B, C".
    case Qt::AccessibleTextRole:
        return WishlistRowTexts::title(*wishlist) + QStringLiteral(", ")
            + WishlistRowTexts::subtitle(*wishlist).replace(u'\n', QStringLiteral(", "));
    case StateRole:
        return QVariant::fromValue(stateOf(*wishlist));
    case StartedFromNewsRole:
        return !wishlist->newsUuid.value_or(QString()).isEmpty();
    default:
        return {};
    }
}

QHash<int, QByteArray> WishlistListModel::roleNames() const
{
    // Starts from the inherited names so that the standard roles stay available.
    QHash<int, QByteArray> names = QAbstractListModel::roleNames();
    names.insert(TitleRole, "title");
    names.insert(SubtitleRole, "subtitle");
    names.insert(StateRole, "state");
    names.insert(StartedFromNewsRole, "startedFromNews");
    return names;
}
