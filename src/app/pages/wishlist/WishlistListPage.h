#pragma once

#include "entity/WishlistModel.h"
#include "pages/chrome/Page.h"

#include <QPointer>
#include <exception>
#include <memory>

class QPushButton;
class WishlistBook;
class WishlistOutbox;
class WishlistListControls;
class WishlistListFilter;
class WishlistListModel;
class WishlistListView;
struct WishlistListQuery;

// The wishlist tab: every stored wishlist of the signed-in account, newest first, with its state.
// A row not synced opens the brand page, where it is named and filled; the state button shows its
// rows in a sheet; the add action creates and stores a new wishlist and opens it; a wishlist not
// synced can be deleted after a confirmation, and Undo in the snack bar brings it back. A
// finalised wishlist that waits to be sent says so, and "Send now" (its context menu, the top
// bar while anything waits) sends what waits at once. The rows are the book's, which the page
// fills from the store before its first frame (or reads again after it when the book was filled
// before) and then follows change by change.
//
// Above the rows, a search field with a sort and a state choice narrows and orders them; what the
// user chose lives in the query the page is given, so it stays while the client runs. A row can
// be renamed (F2) and ordered again (Ctrl+D: a new draft with its rows, also of a sent one). With
// no wishlist at all the page offers "New wishlist"; when none matches, clearing the search.
class WishlistListPage : public Page
{
    Q_OBJECT

public:
    WishlistListPage(
        WishlistBook& book, WishlistOutbox& outbox, WishlistListQuery& query, QWidget* parent = nullptr);

    WishlistListView* listView() const { return m_view; }
    WishlistListControls* controls() const { return m_controls; }

Q_SIGNALS:
    // A load ended, with the rows in place or with its failure shown.
    void loaded();

protected:
    QWidget* build() override;
    void afterFirstFrame() override;

private:
    QWidget* buildBody();
    QWidget* buildNoWishlists();
    QWidget* buildList();
    QWidget* buildNoMatch();
    void clearQuery();
    void showWhetherAnyMatches();
    std::shared_ptr<WishlistModel> wishlistAt(int row) const;
    QCoro::Task<> renameWishlist(std::shared_ptr<WishlistModel> wishlist);
    QCoro::Task<> duplicateWishlist(std::shared_ptr<WishlistModel> wishlist);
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
    WishlistListFilter* m_filter;
    WishlistListView* m_view = nullptr;
    WishlistListControls* m_controls = nullptr;
    QPointer<QWidget> m_listCard;
    QPointer<QWidget> m_noMatch;
    // Whether the book was read for this page's first frame, and how that read failed.
    bool m_readAtOpening = false;
    std::exception_ptr m_openingFailure;
    bool m_builtEmpty = true;
};
