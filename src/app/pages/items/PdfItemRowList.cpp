/*
 * Stacks quantity rows in a column and moves the keyboard focus between them. A key press that the
 * focused control leaves unhandled travels up to this widget, which looks up the row holding the
 * focus and steps from there.
 */
#include "pages/items/PdfItemRowList.h"

#include "pages/chrome/PageLayout.h"
#include "ui/wishlist/WishlistQuantityField.h"
#include "ui/wishlist/WishlistQuantityRow.h"

#include <QApplication>
#include <QKeyEvent>
#include <QVBoxLayout>

PdfItemRowList::PdfItemRowList(QWidget* parent)
    : QWidget(parent)
    , m_layout(PageLayout::tightColumn(this))
{
    m_layout->addStretch(1);
}

void PdfItemRowList::addRow(WishlistQuantityRow* row)
{
    // Rows go before the closing stretch, so they stay at the top of a tall panel.
    if (!m_rows.isEmpty())
        m_layout->insertWidget(m_layout->count() - 1, PageLayout::divider());
    m_layout->insertWidget(m_layout->count() - 1, row);
    m_rows.append(row);
}

int PdfItemRowList::focusedRow() const
{
    const QWidget* focus = QApplication::focusWidget();
    for (qsizetype index = 0; index < m_rows.size(); ++index) {
        if (focus && m_rows[index]->isAncestorOf(focus))
            return int(index);
    }
    return -1;
}

void PdfItemRowList::keyPressEvent(QKeyEvent* event)
{
    const int step = event->key() == Qt::Key_Up ? -1 : event->key() == Qt::Key_Down ? 1 : 0;
    const int current = focusedRow();
    if (step == 0 || current < 0) {
        QWidget::keyPressEvent(event);
        return;
    }
    // The bound holds the step at the ends: with 3 rows, Down on row 2 gives 3, cut back to 2, so
    // that row's own quantity field takes the focus.
    WishlistQuantityRow* target = m_rows[qBound(0, current + step, int(m_rows.size()) - 1)];
    target->quantityField()->setFocus(Qt::OtherFocusReason);
    PageLayout::scrollIntoView(target);
}
