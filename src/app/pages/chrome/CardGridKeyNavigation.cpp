/*
 * Filters the key presses of a grid's tiles and turns arrow keys into focus moves. eventFilter()
 * finds the position of the tile that has the key, targetIndex() computes where the key leads from
 * there, and the tile found gets the focus and is scrolled into view. The column count is read at
 * each key press, so the moves follow the grid's current layout.
 */
#include "pages/chrome/CardGridKeyNavigation.h"

#include "ui/kit/ResponsiveCardGrid.h"

#include <QKeyEvent>
#include <QScrollArea>

namespace {

QScrollArea* enclosingScrollArea(QWidget* widget)
{
    for (QWidget* parent = widget->parentWidget(); parent; parent = parent->parentWidget()) {
        if (auto* area = qobject_cast<QScrollArea*>(parent))
            return area;
    }
    return nullptr;
}

} // namespace

CardGridKeyNavigation::CardGridKeyNavigation(ResponsiveCardGrid* grid)
    : QObject(grid)
    , m_grid(grid)
{
    // Tiles added to the grid later get no filter from here.
    for (int index = 0; index < grid->tileCount(); ++index)
        grid->tileAt(index)->installEventFilter(this);
}

bool CardGridKeyNavigation::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    // Arrows on the numeric keypad carry KeypadModifier and still count; with Shift, Ctrl or Alt
    // held the key passes on to the tile.
    if (key->modifiers() & ~Qt::KeypadModifier)
        return false;
    int index = -1;
    for (int candidate = 0; candidate < m_grid->tileCount(); ++candidate) {
        if (m_grid->tileAt(candidate) == watched)
            index = candidate;
    }
    if (index < 0)
        return false;
    const std::optional<int> target = targetIndex(index, key->key());
    if (!target)
        return false;
    QWidget* tile = m_grid->tileAt(*target);
    tile->setFocus(Qt::OtherFocusReason);
    if (QScrollArea* area = enclosingScrollArea(m_grid))
        area->ensureWidgetVisible(tile, 0, 0);
    // The key is consumed even when the target is the same tile, so an arrow at the edge does not
    // reach the tile's own handling.
    return true;
}

std::optional<int> CardGridKeyNavigation::targetIndex(int index, int key) const
{
    // At least one column, since the remainder by zero below would be undefined.
    const int columns = qMax(1, m_grid->gridLayout()->currentGeometry().columns);
    int target = index;
    switch (key) {
    case Qt::Key_Left:
        // The first and last columns stop the move instead of wrapping to another row: with 3
        // columns, Left on tile 3 stays on 3 and Right on tile 5 stays on 5.
        target = index % columns == 0 ? index : index - 1;
        break;
    case Qt::Key_Right:
        target = (index + 1) % columns == 0 ? index : index + 1;
        break;
    case Qt::Key_Up:
        target = index - columns;
        break;
    case Qt::Key_Down:
        // May point past the last tile: with 7 tiles in 3 columns, Down on tile 5 gives 8, and the
        // range check at the end turns that back into 5.
        target = index + columns;
        break;
    default:
        return std::nullopt;
    }
    // An arrow at the grid's edge keeps the focus on the tile rather than leaving the grid.
    return target >= 0 && target < m_grid->tileCount() ? target : index;
}
