#pragma once

#include "entity/WishlistModel.h"
#include "pages/chrome/Page.h"

#include <QPointer>
#include <exception>
#include <memory>

class QPushButton;
class WishlistBook;
class WishlistOutbox;
class WishlistListModel;
class WishlistListView;

// The wishlist tab: every stored wishlist of the signed-in account, newest first, with its state.
// A row not synced opens the brand page, where it is named and filled; the state button shows its
// rows in a sheet; the add action creates and stores a new wishlist and opens it; a wishlist not
// synced can be deleted after a confirmation, and Undo in the snack bar brings it back. A
// finalised wishlist that waits to be sent says so, and "Send now" (its context menu, the top
// bar while anything waits) sends what waits at once. The rows are the book's, which the page
// fills from the store before its first frame (or reads again after it when the book was filled
// before) and then follows change by change.
class WishlistListPage : public Page
{
    Q_OBJECT

public:
    WishlistListPage(WishlistBook& book, WishlistOutbox& outbox, QWidget* parent = nullptr);

    WishlistListView* listView() const { return m_view; }

Q_SIGNALS:
    // A load ended, with the rows in place or with its failure shown.
    void loaded();

protected:
    QWidget* build() override;
    void afterFirstFrame() override;

private:
    QWidget* buildBody();
    void addWishlist();
    QCoro::Task<> openWishlist(std::shared_ptr<WishlistModel> wishlist, bool addMode);
    QCoro::Task<> showContents(std::shared_ptr<WishlistModel> wishlist);
    QCoro::Task<> deleteWishlist(std::shared_ptr<WishlistModel> wishlist);
    QCoro::Task<> sendNow();
    void showSendAction();
    void sayBackgroundFailure(std::exception_ptr failure);
    void showWhetherEmpty();

    WishlistBook& m_book;
    WishlistOutbox& m_outbox;
    QPointer<QPushButton> m_sendButton;
    WishlistListModel* m_model;
    WishlistListView* m_view = nullptr;
    // Whether the book was read for this page's first frame, and how that read failed.
    bool m_readAtOpening = false;
    std::exception_ptr m_openingFailure;
    bool m_builtEmpty = true;
};
