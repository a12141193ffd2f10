/*
 * Each pass asks the delegate for a geometry from the width inside the margins; heightForWidth
 * turns it into a height and setGeometry into tile rectangles. Both subtract the margins the same
 * way, so the announced height fits the columns that are placed. The layout owns its items until
 * takeAt hands them out.
 */
#include "ui/kit/ResponsiveCardGridLayout.h"

#include <QWidget>
#include <cmath>

namespace {

// Rounds both edges rather than the size, so neighbouring tiles neither overlap nor leave
// one-pixel seams.
QRect snapped(const QRectF& box)
{
    const int left = qRound(box.left());
    const int top = qRound(box.top());
    // QRect's second corner is inclusive, hence the -1: boxes from 0 to 100.5 and from 100.5 to
    // 201 become pixels 0 to 100 and 101 to 200.
    return QRect(QPoint(left, top), QPoint(qRound(box.right()) - 1, qRound(box.bottom()) - 1));
}

} // namespace

ResponsiveCardGridLayout::ResponsiveCardGridLayout(const CardGridDelegate& delegate, QWidget* parent)
    : QLayout(parent)
    , m_delegate(delegate)
{
    setContentsMargins(0, 0, 0, 0);
}

ResponsiveCardGridLayout::~ResponsiveCardGridLayout()
{
    // QLayout leaves deleting the items to the subclass; the widgets belong to their parent
    // widget.
    while (QLayoutItem* item = takeAt(0))
        delete item;
}

void ResponsiveCardGridLayout::setDelegate(const CardGridDelegate& delegate)
{
    m_delegate = delegate;
    invalidate();
}

CardGridGeometry ResponsiveCardGridLayout::currentGeometry() const
{
    return m_delegate.layoutFor(contentsRect().width());
}

void ResponsiveCardGridLayout::addItem(QLayoutItem* item)
{
    m_items.append(item);
}

QLayoutItem* ResponsiveCardGridLayout::itemAt(int index) const
{
    return m_items.value(index);
}

QLayoutItem* ResponsiveCardGridLayout::takeAt(int index)
{
    if (index < 0 || index >= m_items.size())
        return nullptr;
    return m_items.takeAt(index);
}

int ResponsiveCardGridLayout::count() const
{
    return int(m_items.size());
}

QSize ResponsiveCardGridLayout::sizeHint() const
{
    const int width = int(std::ceil(m_delegate.maxCrossAxisExtent));
    return { width, heightForWidth(width) };
}

QSize ResponsiveCardGridLayout::minimumSize() const
{
    const QMargins margins = contentsMargins();
    // Just the margins, so a scroll area can shrink the grid to fewer columns instead of being
    // held at its present width.
    return { margins.left() + margins.right(), margins.top() + margins.bottom() };
}

bool ResponsiveCardGridLayout::hasHeightForWidth() const
{
    return true;
}

int ResponsiveCardGridLayout::heightForWidth(int width) const
{
    const QMargins margins = contentsMargins();
    const CardGridGeometry geometry = m_delegate.layoutFor(width - margins.left() - margins.right());
    return int(std::ceil(geometry.heightFor(count()))) + margins.top() + margins.bottom();
}

void ResponsiveCardGridLayout::setGeometry(const QRect& rect)
{
    // The base class stores the rectangle that contentsRect() reads next, so this call comes
    // first.
    QLayout::setGeometry(rect);
    const QRect area = contentsRect();
    const CardGridGeometry geometry = m_delegate.layoutFor(area.width());
    for (int index = 0; index < m_items.size(); ++index)
        m_items[index]->setGeometry(snapped(geometry.tileRect(index).translated(area.topLeft())));
}

Qt::Orientations ResponsiveCardGridLayout::expandingDirections() const
{
    return Qt::Horizontal;
}
