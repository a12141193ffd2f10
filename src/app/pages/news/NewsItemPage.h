#pragma once

#include "entity/NewsItemModel.h"
#include "entity/WishlistModel.h"
#include "ui/wishlist/StoredRowActions.h"

#include <QWidget>
#include <memory>
#include <vector>

// The content of the items sheet of a news post: a header with close and save, and one row per
// distinct related item with its quantity for the post's wishlist. Plus, minus and typed
// quantities follow the wishlist quantity rules (plus stores the row at once, minus asks before
// it removes a row at 1). Close (or Escape) leaves the wishlist unsaved; save stores it with its
// rows. Either closes the sheet; a save that fails shows why and keeps the sheet open.
class NewsItemPage : public QWidget
{
    Q_OBJECT

public:
    NewsItemPage(const std::vector<std::shared_ptr<NewsItemModel>>& newsItems, WishlistBook& book,
        std::shared_ptr<WishlistModel> wishlist, QWidget* parent = nullptr);

    const std::vector<std::shared_ptr<WishlistItemModel>>& rows() const { return m_rows; }
    const std::shared_ptr<WishlistModel>& wishlist() const { return m_wishlist; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QWidget* buildList();
    QWidget* buildRow(const std::shared_ptr<WishlistItemModel>& row);
    void closeSheet();
    void save();

    WishlistBook& m_book;
    std::shared_ptr<WishlistModel> m_wishlist;
    std::vector<std::shared_ptr<WishlistItemModel>> m_rows;
    StoredRowActions m_rowActions;
};
