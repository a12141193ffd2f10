/*
 * Stacks row tiles in one column and steps the keyboard focus between them. Key presses that the
 * focused tile or control leaves unhandled arrive here, are measured from the row that holds the
 * focus, and otherwise go on to the base class.
 */
#include "pages/wishlist/WishlistRowList.h"

#include "pages/chrome/PageLayout.h"
#include "pages/wishlist/WishlistRowTile.h"

#include <QApplication>
#include <QKeyEvent>
#include <QVBoxLayout>

WishlistRowList::WishlistRowList(QWidget* parent)
    : QWidget(parent)
    , m_layout(PageLayout::tightColumn(this))
{ }

void WishlistRowList::addRow(WishlistRowTile* tile)
{
    if (!m_tiles.isEmpty())
        m_layout->addWidget(PageLayout::divider());
    m_layout->addWidget(tile);
    m_tiles.append(tile);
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

void WishlistRowList::keyPressEvent(QKeyEvent* event)
{
    const int step = event->key() == Qt::Key_Up ? -1 : event->key() == Qt::Key_Down ? 1 : 0;
    const int current = focusedRow();
    if (step == 0 || current < 0) {
        QWidget::keyPressEvent(event);
        return;
    }
    // The target is clamped to the list: Up on row 0 stays there, as does Down on row 2 of three.
    // `current` is not -1 here, so there is at least one row and the bounds are valid.
    WishlistRowTile* target = m_tiles[qBound(0, current + step, int(m_tiles.size()) - 1)];
    target->setFocus(Qt::OtherFocusReason);
    PageLayout::scrollIntoView(target);
}
