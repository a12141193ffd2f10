/*
 * Tile calls are passed to the layout, which holds the sole list of tiles, so indexes follow the
 * order of the addTile calls.
 */
#include "ui/kit/ResponsiveCardGrid.h"

ResponsiveCardGrid::ResponsiveCardGrid(const CardGridDelegate& delegate, QWidget* parent)
    : QWidget(parent)
    , m_layout(new ResponsiveCardGridLayout(delegate, this))
{
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void ResponsiveCardGrid::addTile(QWidget* tile)
{
    m_layout->addWidget(tile);
}

void ResponsiveCardGrid::clearTiles()
{
    // takeAt unlinks the item without deleting it; the widget goes first because its pointer is
    // read from the item.
    while (QLayoutItem* item = m_layout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
}

int ResponsiveCardGrid::tileCount() const
{
    return m_layout->count();
}

QWidget* ResponsiveCardGrid::tileAt(int index) const
{
    QLayoutItem* item = m_layout->itemAt(index);
    return item ? item->widget() : nullptr;
}
