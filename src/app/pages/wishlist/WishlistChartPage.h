#pragma once

#include "content/WishlistBook.h"
#include "entity/WishlistModel.h"
#include "pages/chrome/Page.h"

#include <QCoroTask>
#include <memory>
#include <vector>

class LoadingView;
class QPushButton;
class ThemedLabel;
class QuantityController;
class WishlistQuantityStepper;
class WishlistRowList;
class WishlistRowTile;
class WishlistOutbox;

// The chart of a wishlist, where it is reviewed before it leaves the device: every row with its
// quantity (plus stores the row at once, minus asks before a row at 1 goes to 0, typed quantities
// follow the quantity rules), the camera button of custom rows, and the note, stored on every
// keystroke. The top bar's action is the checkout: the wishlist is stored, then finalised and
// sent through the outbox, kept as a draft, or left open. While a finalised wishlist is being sent
// the body shows a busy indicator; afterwards the snack bar says whether it was sent or waits to be
// sent, and, as after a draft, the navigation goes back to its root. A typed 0 that takes a stored
// row out of the store offers Undo.
//
// A row leaves the wishlist by Delete or its context menu, with Undo in the snack bar; a row at 0
// stays until then. The number of rows and pieces stays in view above the scrolling rows.
//
// Keyboard: Up and Down move between the rows, + and - change the quantity of the row holding the
// focus, Enter on a row focuses its quantity field, Delete removes it.
class WishlistChartPage : public Page
{
    Q_OBJECT

public:
    WishlistChartPage(WishlistBook& book, WishlistOutbox& outbox,
        std::shared_ptr<WishlistModel> wishlistModel, QWidget* parent = nullptr);

    const std::shared_ptr<WishlistModel>& wishlist() const { return m_wishlist; }
    WishlistRowList* rowList() const { return m_rowList; }
    ThemedLabel* counts() const { return m_counts; }
    // Whether a finalised wishlist is being sent.
    bool isBusy() const { return m_busy; }

protected:
    QWidget* build() override;
    void setLoading(bool loading) override;

private:
    // A row as drawn: its quantity box and the text state the box shows.
    struct DrawnRow
    {
        std::shared_ptr<WishlistItemModel> row;
        WishlistQuantityStepper* stepper;
        QuantityController* shownState;
    };

    QWidget* buildContent();
    QWidget* buildCounts();
    void showCounts();
    void removeRow(int index);
    void showRestoredRow(const std::shared_ptr<WishlistItemModel>& row);
    void showRowMenu(int index, QPoint globalPosition);
    QWidget* buildRowsCard();
    QWidget* buildNoteCard();
    WishlistRowTile* buildRow(const std::shared_ptr<WishlistItemModel>& row);
    // Shows each row's current quantity text state again: a typed quantity may have merged a row
    // into an earlier one with the same code, which then shares its text state.
    void redrawRows();

    void increment(const std::shared_ptr<WishlistItemModel>& row);
    QCoro::Task<> decrement(std::shared_ptr<WishlistItemModel> row);
    void quantityTyped(const std::shared_ptr<WishlistItemModel>& row, const QString& text);
    void noteChanged(const QString& text);
    // Runs a change of the rows through the book and redraws them; a failure shows in the snack bar.
    WishlistBook::Restore changeRows(
        const std::shared_ptr<WishlistItemModel>& row, const WishlistBook::RowsChange& change);

    QCoro::Task<> checkout();
    // Sends through the outbox and answers what the user is told.
    static QCoro::Task<QString> sendFinalised(
        WishlistOutbox& outbox, std::shared_ptr<WishlistModel> wishlist);

    WishlistBook& m_book;
    WishlistOutbox& m_outbox;
    std::shared_ptr<WishlistModel> m_wishlist;
    bool m_busy = false;
    LoadingView* m_body = nullptr;
    QPushButton* m_doneButton = nullptr;
    WishlistRowList* m_rowList = nullptr;
    ThemedLabel* m_counts = nullptr;
    std::vector<DrawnRow> m_drawnRows;
};
