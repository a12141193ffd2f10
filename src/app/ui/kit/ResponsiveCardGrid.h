#pragma once

#include "ui/kit/ResponsiveCardGridLayout.h"

#include <QWidget>

// A widget whose tiles are laid out by a card grid rule; put it in a scroll area that resizes
// its widget. Keyboard focus moves through the tiles in the order they were added.
class ResponsiveCardGrid : public QWidget
{
    Q_OBJECT

public:
    explicit ResponsiveCardGrid(const CardGridDelegate& delegate, QWidget* parent = nullptr);

    // Takes ownership of `tile`.
    void addTile(QWidget* tile);
    // Deletes every tile.
    void clearTiles();
    int tileCount() const;
    QWidget* tileAt(int index) const;
    ResponsiveCardGridLayout* gridLayout() const { return m_layout; }

private:
    ResponsiveCardGridLayout* m_layout;
};
