/*
 * Turns mouse, touch pad, keyboard and accessibility input on the list into signals that carry a
 * row number. At most one row is slid open, held in m_swiped with its distance in m_offset; the
 * delegate asks for it through swipeOffset. Drags and sideways scrolls both move that row through
 * slide and end in settleSwipe, a drag at the release and a scroll when its timer runs out. A
 * mouse press records the row, position and offset that the later move and release events measure
 * against.
 */
#include "pages/wishlist/WishlistListView.h"

#include "pages/wishlist/WishlistListModel.h"
#include "pages/wishlist/WishlistRowDelegate.h"
#include "ui/kit/AccessibleRowActions.h"
#include "ui/shell/Translate.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QWheelEvent>

namespace {

// How long a sideways scroll may pause before the row settles.
constexpr int scrollSettleMilliseconds = 180;

} // namespace

WishlistListView::WishlistListView(QAbstractItemModel* model, QWidget* parent)
    : QListView(parent)
    , m_model(model)
{
    setObjectName(QStringLiteral("wishlistList"));
    setAccessibleName(l10n::tr("wishlistPage"));
    setModel(model);
    // The delegate gets a callback instead of a value, so a new offset needs no more than a
    // repaint of the row.
    setItemDelegate(
        new WishlistRowDelegate([this](const QModelIndex& index) { return swipeOffset(index); }, this));
    // Lets the view take one row's size for all of them, which holds only while the delegate gives
    // every row the same height.
    setUniformItemSizes(true);
    // Assistive tools open a row as Return does, and press its state button as a click does.
    AccessibleRowActions::install(this,
        { .activate = [this](const QModelIndex& index) { Q_EMIT openRequested(index.row()); },
            .controls =
                [this](const QModelIndex& index) {
                    return std::vector<AccessibleRowActions::Control> { {
                        .role = QAccessible::Button,
                        .name = index.data(WishlistListModel::StateTextRole).toString(),
                        .rect = WishlistRowDelegate::stateButtonArea(visualRect(index)),
                    } };
                },
            .press = [this](const QModelIndex& index, int) { Q_EMIT contentsRequested(index.row()); } });
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setMouseTracking(true);
    viewport()->setAttribute(Qt::WA_Hover);
    viewport()->setAutoFillBackground(false);
    setAttribute(Qt::WA_TranslucentBackground);
    setStyleSheet(QStringLiteral("QListView { background: transparent; }"));

    m_scrollSettle.setSingleShot(true);
    m_scrollSettle.setInterval(scrollSettleMilliseconds);
    connect(&m_scrollSettle, &QTimer::timeout, this, &WishlistListView::settleSwipe);
    // A reset invalidates the swiped index, so the swipe is dropped with it. Connected after
    // setModel, this runs after the view's own reset has cleared the current index, and the first
    // row stays current for the keys to act on.
    connect(model, &QAbstractItemModel::modelReset, this, [this] {
        m_swiped = QPersistentModelIndex();
        m_offset = 0;
        if (m_model->rowCount() > 0)
            setCurrentIndex(m_model->index(0, 0));
    });
}

int WishlistListView::swipeOffset(const QModelIndex& index) const
{
    // When the swiped row is removed, m_swiped turns invalid by itself but m_offset keeps its
    // value. Without the validity test an invalid index would match it and get that old offset.
    return index.isValid() && index == m_swiped ? m_offset : 0;
}

// Also decides whether a row can be swiped or renamed, and whether its menu offers to open it. An
// invalid index gives false, so callers may pass the result of indexAt unchecked.
bool WishlistListView::isDeletable(const QModelIndex& index) const
{
    return index.isValid()
        && index.data(WishlistListModel::StateRole).value<WishlistListModel::State>()
        != WishlistListModel::State::Synced;
}

void WishlistListView::slide(const QModelIndex& index, int offset)
{
    // The row open until now falls back to offset 0 once m_swiped changes, so it needs a repaint
    // too.
    if (m_swiped.isValid() && m_swiped != index)
        update(m_swiped);
    m_swiped = index;
    // In a row 400 pixels wide the limit is 200: an offset of 260 becomes 200, and -30 becomes 0,
    // so a row cannot slide to the right of its resting place.
    m_offset = std::clamp(offset, 0, WishlistRowDelegate::openSwipeOffset(visualRect(index)));
    update(index);
}

void WishlistListView::closeSwipe()
{
    if (!m_swiped.isValid())
        return;
    // Kept aside because the repaint still needs the index after m_swiped is cleared.
    const QModelIndex swiped = m_swiped;
    m_swiped = QPersistentModelIndex();
    m_offset = 0;
    update(swiped);
}

void WishlistListView::settleSwipe()
{
    if (!m_swiped.isValid())
        return;
    const int open = WishlistRowDelegate::openSwipeOffset(visualRect(m_swiped));
    // With an open offset of 200, a row at 100 opens and one at 99 closes. Doubling the offset
    // avoids rounding half of an odd width.
    if (m_offset * 2 >= open)
        slide(m_swiped, open);
    else
        closeSwipe();
}

void WishlistListView::mousePressEvent(QMouseEvent* event)
{
    m_pressed = indexAt(event->position().toPoint());
    m_pressPosition = event->position().toPoint();
    // A drag may start on a row that is already open, and then continues from there.
    m_offsetAtPress = swipeOffset(m_pressed);
    m_swiping = false;
    QListView::mousePressEvent(event);
}

void WishlistListView::mouseMoveEvent(QMouseEvent* event)
{
    // While the left button is held on a swipeable row, moves do not reach the base class, even
    // before the swipe starts.
    if (!(event->buttons() & Qt::LeftButton) || !isDeletable(m_pressed)) {
        QListView::mouseMoveEvent(event);
        return;
    }
    const QPoint moved = event->position().toPoint() - m_pressPosition;
    // With a drag distance of 10, a move of (-12, 5) starts a swipe and (-12, 15) does not. Once
    // started, the swipe goes on whatever the vertical movement.
    if (!m_swiping && std::abs(moved.x()) > QApplication::startDragDistance()
        && std::abs(moved.x()) > std::abs(moved.y()))
        m_swiping = true;
    // Moving left makes x negative, hence the minus: -50 from rest gives an offset of 50, and +60
    // from 200 gives 140.
    if (m_swiping)
        slide(m_pressed, m_offsetAtPress - moved.x());
}

void WishlistListView::mouseReleaseEvent(QMouseEvent* event)
{
    QListView::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    // The end of a swipe is not a click, so it must not go on to the signals below.
    if (m_swiping) {
        m_swiping = false;
        settleSwipe();
        return;
    }
    const QModelIndex index = indexAt(event->position().toPoint());
    if (!index.isValid() || index != m_pressed)
        return;
    const QRect row = visualRect(index);
    const QPoint position = event->position().toPoint();
    // Tested before closeSwipe, since the area depends on the current offset and is empty for a
    // row at rest.
    if (WishlistRowDelegate::deleteActionArea(row, swipeOffset(index)).contains(position)) {
        Q_EMIT deleteRequested(index.row());
        return;
    }
    // Read before closeSwipe clears it. While a row is open, a click outside its delete action
    // only closes it, even when the click is on another row.
    const bool wasSwiped = m_swiped.isValid();
    closeSwipe();
    if (wasSwiped)
        return;
    if (WishlistRowDelegate::stateButtonArea(row).contains(position))
        Q_EMIT contentsRequested(index.row());
    else
        Q_EMIT openRequested(index.row());
}

void WishlistListView::wheelEvent(QWheelEvent* event)
{
    // A touch pad reports pixels, a tilting wheel only angles.
    const QPoint pixels = event->pixelDelta();
    // A usual wheel notch of 120 angle units moves the row by 30 pixels.
    const int sideways = pixels.isNull() ? event->angleDelta().x() / 4 : pixels.x();
    const int upwards = pixels.isNull() ? event->angleDelta().y() : pixels.y();
    const QModelIndex index = indexAt(event->position().toPoint());
    // Mainly vertical scrolls, and scrolls over rows that cannot be swiped, stay with the list.
    // Equal amounts both ways count as sideways.
    if (sideways == 0 || std::abs(sideways) < std::abs(upwards) || !isDeletable(index)) {
        QListView::wheelEvent(event);
        return;
    }
    // Content follows the fingers: a scroll to the left (negative) slides the row open.
    slide(index, swipeOffset(index) - sideways);
    // Starting a running timer begins its interval anew, so the row settles only after the last
    // step.
    m_scrollSettle.start();
    event->accept();
}

// Keys that return here are used up even when the current row does not allow their action; those
// that break go on to the base class.
void WishlistListView::keyPressEvent(QKeyEvent* event)
{
    const QModelIndex current = currentIndex();
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (current.isValid())
            Q_EMIT openRequested(current.row());
        return;
    case Qt::Key_Space:
        if (current.isValid())
            Q_EMIT contentsRequested(current.row());
        return;
    case Qt::Key_Delete:
        if (isDeletable(current))
            Q_EMIT deleteRequested(current.row());
        return;
    case Qt::Key_F2:
        if (isDeletable(current))
            Q_EMIT renameRequested(current.row());
        return;
    case Qt::Key_D:
        // Compares the modifiers exactly: a plain D or Ctrl+Shift+D goes to the base class.
        if (event->modifiers() == Qt::ControlModifier) {
            if (current.isValid())
                Q_EMIT duplicateRequested(current.row());
            return;
        }
        break;
    case Qt::Key_Escape:
        if (m_swiped.isValid()) {
            closeSwipe();
            return;
        }
        break;
    default:
        break;
    }
    QListView::keyPressEvent(event);
}

void WishlistListView::contextMenuEvent(QContextMenuEvent* event)
{
    // From the keyboard the menu belongs to the selected row, from the mouse to the row under it.
    const QModelIndex index
        = event->reason() == QContextMenuEvent::Keyboard ? currentIndex() : indexAt(event->pos());
    if (!index.isValid())
        return;
    setCurrentIndex(index);
    const int row = index.row();
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("wishlistRowMenu"));
    const bool editable = isDeletable(index);
    if (editable)
        menu.addAction(l10n::tr("wishlistOpen"), this, [this, row] { Q_EMIT openRequested(row); });
    menu.addAction(l10n::tr("itemPage"), this, [this, row] { Q_EMIT contentsRequested(row); });
    if (editable) {
        QAction* rename
            = menu.addAction(l10n::tr("wishlistRename"), this, [this, row] { Q_EMIT renameRequested(row); });
        // Shows the key beside the entry. The action lives only as long as this menu, so
        // keyPressEvent handles the key the rest of the time.
        rename->setShortcut(Qt::Key_F2);
    }
    QAction* duplicate = menu.addAction(
        l10n::tr("wishlistDuplicate"), this, [this, row] { Q_EMIT duplicateRequested(row); });
    duplicate->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    if (index.data(WishlistListModel::WaitingRole).toBool())
        menu.addAction(l10n::tr("wishlistSendNow"), this, [this, row] { Q_EMIT sendRequested(row); });
    menu.addSeparator();
    // Receivers must add their entries during this call: the menu is shown right after it and
    // destroyed when this method returns.
    Q_EMIT exportMenuRequested(&menu, row);
    if (editable) {
        menu.addSeparator();
        QAction* remove
            = menu.addAction(l10n::tr("delete"), this, [this, row] { Q_EMIT deleteRequested(row); });
        remove->setShortcut(Qt::Key_Delete);
    }
    // visualRect is in viewport coordinates, so the viewport does the mapping, not the list
    // itself.
    const QPoint where = event->reason() == QContextMenuEvent::Keyboard
        ? viewport()->mapToGlobal(visualRect(index).center())
        : event->globalPos();
    menu.exec(where);
}
