#pragma once

#include "entity/NewsItemModel.h"
#include "entity/WishlistModel.h"
#include "ui/shell/LeaveGuard.h"
#include "ui/wishlist/StoredRowActions.h"

#include <QWidget>
#include <memory>
#include <vector>

// The content of the items sheet of a news post: a header with close and save, and one row per
// distinct related item with its quantity for the post's wishlist. Plus, minus and typed
// quantities follow the wishlist quantity rules (plus stores the row at once, minus asks before
// it removes a row at 1). Save stores the wishlist with its rows and closes the sheet; a save that
// fails shows why and keeps the sheet open. Close (or Escape, or closing the window) while a
// quantity differs from what the sheet opened with or last saved asks whether to save, remain or
// quit without saving; with nothing changed the sheet just closes.
class NewsItemPage : public QWidget, public LeaveGuard
{
    Q_OBJECT

public:
    NewsItemPage(const std::vector<std::shared_ptr<NewsItemModel>>& newsItems, WishlistBook& book,
        std::shared_ptr<WishlistModel> wishlist, QWidget* parent = nullptr);

    const std::vector<std::shared_ptr<WishlistItemModel>>& rows() const { return m_rows; }
    const std::shared_ptr<WishlistModel>& wishlist() const { return m_wishlist; }

    bool hasUnsavedChanges() const override;
    QCoro::Task<bool> confirmLeave() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QWidget* buildList();
    QWidget* buildRow(const std::shared_ptr<WishlistItemModel>& row);
    // Saves the wishlist; false (with the failure shown) when the store refused it.
    bool save();
    void saveAndClose();
    std::vector<int> quantities() const;

    WishlistBook& m_book;
    std::shared_ptr<WishlistModel> m_wishlist;
    std::vector<std::shared_ptr<WishlistItemModel>> m_rows;
    StoredRowActions m_rowActions;
    // The rows' quantities when the sheet opened or was last saved.
    std::vector<int> m_savedQuantities;
    bool m_asking = false;
};
