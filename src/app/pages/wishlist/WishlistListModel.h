#pragma once

#include "entity/WishlistModel.h"

#include <QAbstractListModel>
#include <memory>

class WishlistBook;

// The wishlists of the book as rows of the wishlist list, in the book's order. It follows the
// book's row-level changes, so a change of one wishlist redraws its row only and the selection
// stays where it was. The texts are made from what the book holds in memory.
class WishlistListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    // What the state button of a row shows.
    enum class State { Synced, Closed, Open };
    Q_ENUM(State)

    enum Role {
        TitleRole = Qt::UserRole + 1,
        SubtitleRole,
        StateRole, // State
        StartedFromNewsRole, // bool: the wishlist was started from a news post
        StateTextRole, // the state in words, for the state button
        WaitingRole, // bool: finalised, waiting to be sent (WishlistBook::isWaiting)
    };

    explicit WishlistListModel(const WishlistBook& book, QObject* parent = nullptr);

    static State stateOf(const WishlistModel& wishlist);

    // The wishlist of `row`; null outside the list.
    std::shared_ptr<WishlistModel> wishlistAt(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    QString subtitle(const WishlistModel& wishlist) const;

    const WishlistBook& m_book;
};
