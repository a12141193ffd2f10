/*
 * Arranges items into centred rows at their preferred sizes. arrange() does the row breaking for
 * both heightForWidth(), which only measures, and setGeometry(), which also moves the items, so
 * the two agree on the height.
 */
#include "ui/kit/CentredWrapLayout.h"

#include <algorithm>

CentredWrapLayout::CentredWrapLayout(int spacing, QWidget* parent)
    : QLayout(parent)
    , m_gap(spacing)
{
    setContentsMargins(0, 0, 0, 0);
}

CentredWrapLayout::~CentredWrapLayout()
{
    // The layout owns its items until takeAt() hands one to the caller.
    qDeleteAll(m_items);
}

void CentredWrapLayout::addItem(QLayoutItem* item)
{
    m_items.append(item);
}

QLayoutItem* CentredWrapLayout::takeAt(int index)
{
    // Qt's layout code walks the items until it gets null, so an index out of range must give
    // null.
    return index >= 0 && index < m_items.size() ? m_items.takeAt(index) : nullptr;
}

int CentredWrapLayout::heightForWidth(int width) const
{
    return arrange(QRect(0, 0, width, 0), false);
}

QSize CentredWrapLayout::sizeHint() const
{
    int width = 0;
    int height = 0;
    for (const QLayoutItem* item : m_items) {
        // The preferred size is a single unwrapped row, with a gap before each item but the first.
        width += item->sizeHint().width() + (width > 0 ? m_gap : 0);
        height = std::max(height, item->sizeHint().height());
    }
    return { width, height };
}

QSize CentredWrapLayout::minimumSize() const
{
    QSize widest;
    for (const QLayoutItem* item : m_items)
        widest = widest.expandedTo(item->sizeHint());
    // Covers the widest and the tallest item, as a row may hold just one.
    return widest;
}

void CentredWrapLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    arrange(rect, true);
}

int CentredWrapLayout::arrange(const QRect& area, bool apply) const
{
    int top = area.top();
    qsizetype first = 0;
    while (first < m_items.size()) {
        // Take as many items as fit into the row (always at least one).
        int rowWidth = m_items[first]->sizeHint().width();
        int rowHeight = m_items[first]->sizeHint().height();
        qsizetype end = first + 1;
        // With gap 8, width 120 and three items 50 wide, two fit (108) and the third would need
        // 166, so it starts a new row.
        while (end < m_items.size() && rowWidth + m_gap + m_items[end]->sizeHint().width() <= area.width()) {
            rowWidth += m_gap + m_items[end]->sizeHint().width();
            rowHeight = std::max(rowHeight, m_items[end]->sizeHint().height());
            ++end;
        }
        if (apply) {
            // An item wider than the area starts at its left edge rather than to the left of it.
            int left = area.left() + std::max(0, (area.width() - rowWidth) / 2);
            for (qsizetype index = first; index < end; ++index) {
                const QSize size = m_items[index]->sizeHint();
                m_items[index]->setGeometry(QRect(QPoint(left, top + (rowHeight - size.height()) / 2), size));
                left += size.width() + m_gap;
            }
        }
        top += rowHeight + m_gap;
        first = end;
    }
    // The loop adds a gap after the last row too, which comes off here: two rows 20 high give 56 -
    // 8 = 48.
    return m_items.isEmpty() ? 0 : top - m_gap - area.top();
}
