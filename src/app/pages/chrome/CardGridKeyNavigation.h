#pragma once

#include <QObject>
#include <optional>

class ResponsiveCardGrid;

// Moves the keyboard focus between the tiles of a card grid with the arrow keys: left and right
// to the neighbouring tile, up and down by one row of the grid's current column count. The
// focused tile is scrolled into view. Enter and Space stay with the tile, which opens itself.
class CardGridKeyNavigation : public QObject
{
    Q_OBJECT

public:
    // Watches every tile the grid holds now; the grid owns the navigation.
    explicit CardGridKeyNavigation(ResponsiveCardGrid* grid);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The tile an arrow key leads to from `index` (the same tile at the grid's edge); none for
    // any other key.
    std::optional<int> targetIndex(int index, int key) const;

    ResponsiveCardGrid* m_grid;
};
