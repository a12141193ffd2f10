#pragma once

#include <QListView>
#include <QPersistentModelIndex>
#include <QTimer>

class QAbstractItemModel;
class QMenu;

// The rows of the wishlist list, with a desktop's ways to reach each action of a row:
// - open (rows of wishlists not synced only): a click on the row, Enter on the selected row, or
//   the context menu;
// - contents: a click on the state button, or Space;
// - rename (not synced only): F2 or the context menu; duplicate: Ctrl+D or the context menu;
// - delete (rows of wishlists not synced only): a horizontal swipe that slides the row to the left
//   over the red delete action and a click on that action, a drag with the mouse or a sideways
//   scroll of the touch pad alike; the context menu; or the Delete key.
// The view only reports what the user asked for; the page decides what follows.
class WishlistListView : public QListView
{
    Q_OBJECT

public:
    // `model` answers the roles of WishlistListModel.
    explicit WishlistListView(QAbstractItemModel* model, QWidget* parent = nullptr);

    // How far the row of `index` is slid to the left, in pixels.
    int swipeOffset(const QModelIndex& index) const;
    // Slides every row back to rest.
    void closeSwipe();

Q_SIGNALS:
    void openRequested(int row);
    void contentsRequested(int row);
    void deleteRequested(int row);
    void renameRequested(int row);
    void duplicateRequested(int row);
    // "Send now" on a row that waits to be sent.
    void sendRequested(int row);
    // The row's context menu is being made: the page adds its export entries to it.
    void exportMenuRequested(QMenu* menu, int row);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    bool isDeletable(const QModelIndex& index) const;
    void slide(const QModelIndex& index, int offset);
    // Leaves the swiped row fully open when it was slid past half of its action, closed otherwise.
    void settleSwipe();

    QAbstractItemModel* m_model;
    QPersistentModelIndex m_swiped;
    int m_offset = 0;
    // The press that may become a swipe or a click.
    QPersistentModelIndex m_pressed;
    QPoint m_pressPosition;
    int m_offsetAtPress = 0;
    bool m_swiping = false;
    // Ends a sideways scroll a moment after its last step.
    QTimer m_scrollSettle;
};
