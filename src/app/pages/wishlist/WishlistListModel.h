#pragma once

#include "entity/WishlistModel.h"

#include <QAbstractListModel>
#include <memory>
#include <vector>

// The wishlists of the shared list `wishlist` as rows of the wishlist list, in the list's order.
// It follows every announced change of the shared list (SharedListEvents). The texts are made when
// a row is drawn, so a long list opens without reading every wishlist's rows first.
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
    };

    explicit WishlistListModel(QObject* parent = nullptr);

    static State stateOf(const WishlistModel& wishlist);

    // The wishlist of `row`; null outside the list.
    std::shared_ptr<WishlistModel> wishlistAt(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    const std::vector<std::shared_ptr<WishlistModel>>& wishlists() const;
};
