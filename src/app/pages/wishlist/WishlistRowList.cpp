/*
 * Lays out the tiles in a column with a rule between neighbours, and turns keys and context menus
 * into focus moves or signals with a row number. m_tiles and the layout describe the same rows and
 * must change together: n tiles make 2n - 1 layout items. The event handlers find their row
 * through focusedRow or rowAt, where -1 means none.
 */
#include "pages/wishlist/WishlistRowList.h"

#include "pages/chrome/PageLayout.h"
#include "pages/wishlist/WishlistRowTile.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QVBoxLayout>

WishlistRowList::WishlistRowList(QWidget* parent)
    : QWidget(parent)
    , m_layout(PageLayout::tightColumn(this))
{ }

void WishlistRowList::addRow(WishlistRowTile* tile)
{
    insertRow(int(m_tiles.size()), tile);
}

void WishlistRowList::insertRow(int index, WishlistRowTile* tile)
{
    index = qBound(0, index, int(m_tiles.size()));
    // The layout holds row, rule, row, ...: the row at `index` sits at 2 * index.
    if (index == 0) {
        // The rule goes in first and the tile then pushes it down to place 1. A first and only row
        // gets no rule.
        if (!m_tiles.isEmpty())
            m_layout->insertWidget(0, PageLayout::divider());
        m_layout->insertWidget(0, tile);
    } else {
        // Inserting at 1 puts the rule at item 1 and the tile at item 2, which moves the old rule
        // and row to 3 and 4.
        m_layout->insertWidget(2 * index - 1, PageLayout::divider());
        m_layout->insertWidget(2 * index, tile);
    }
    m_tiles.insert(index, tile);
}

void WishlistRowList::removeRow(int index)
{
    if (index < 0 || index >= m_tiles.size())
        return;
    // A row goes with the rule above it, row 2 with item 3; the first row takes the one below,
    // item 1. The rule is deleted first, while these positions still hold.
    const int rule = index > 0 ? 2 * index - 1 : 1;
    if (m_tiles.size() > 1)
        delete m_layout->itemAt(rule)->widget();
    delete m_tiles.takeAt(index);
}

int WishlistRowList::focusedRow() const
{
    const QWidget* focus = QApplication::focusWidget();
    for (qsizetype index = 0; index < m_tiles.size(); ++index) {
        const WishlistRowTile* tile = m_tiles[index];
        if (focus && (tile == focus || tile->isAncestorOf(focus)))
            return int(index);
    }
    return -1;
}

void WishlistRowList::contextMenuEvent(QContextMenuEvent* event)
{
    const int row = event->reason() == QContextMenuEvent::Keyboard ? focusedRow() : rowAt(event->pos());
    if (row < 0) {
        QWidget::contextMenuEvent(event);
        return;
    }
    const QPoint where = event->reason() == QContextMenuEvent::Keyboard
        ? m_tiles[row]->mapToGlobal(m_tiles[row]->rect().center())
        : event->globalPos();
    Q_EMIT menuRequested(row, where);
}

int WishlistRowList::rowAt(QPoint position) const
{
    for (qsizetype index = 0; index < m_tiles.size(); ++index) {
        // A position on a rule lies in no tile and gives -1.
        if (m_tiles[index]->geometry().contains(position))
            return int(index);
    }
    return -1;
}

void WishlistRowList::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Delete && event->modifiers() == Qt::NoModifier && focusedRow() >= 0) {
        Q_EMIT removeRequested(focusedRow());
        return;
    }
    const int step = event->key() == Qt::Key_Up ? -1 : event->key() == Qt::Key_Down ? 1 : 0;
    const int current = focusedRow();
    if (step == 0 || current < 0) {
        QWidget::keyPressEvent(event);
        return;
    }
    // At either end the target is the current row itself, so Up from a control in the first row
    // moves the focus to that row.
    WishlistRowTile* target = m_tiles[qBound(0, current + step, int(m_tiles.size()) - 1)];
    target->setFocus(Qt::OtherFocusReason);
    PageLayout::scrollIntoView(target);
}
