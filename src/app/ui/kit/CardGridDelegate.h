#pragma once

#include <QRectF>

// Where the tiles of a card grid go for one available width.
struct CardGridGeometry
{
    int columns = 1;
    qreal tileWidth = 0;
    qreal tileHeight = 0;
    qreal columnStep = 0; // tile width + column spacing
    qreal rowStep = 0; // tile height + row spacing

    // The box of the tile at `index` (row by row, left to right), relative to the grid's origin.
    QRectF tileRect(int index) const;
    // Height of a grid holding `count` tiles.
    qreal heightFor(int count) const;
};

struct CardGridOptions
{
    qreal childAspectRatio = 0.78; // tile width / tile height
    qreal crossAxisSpacing = 0; // between columns
    qreal mainAxisSpacing = 0; // between rows
};

// The layout rule of a card grid: as many columns as needed so that no tile is wider than
// maxCrossAxisExtent (but at least one), sharing the width equally. A rule that keeps the tile
// extent lays out only the whole tiles of maxCrossAxisExtent that fit the width instead, from its
// left edge, so tiles never shrink as the window grows and columns are added as it does; only a
// width below one tile narrows the single column.
struct CardGridDelegate
{
    qreal maxCrossAxisExtent = 0;
    qreal childAspectRatio = 0.78;
    qreal crossAxisSpacing = 0;
    qreal mainAxisSpacing = 0;
    bool keepsTileExtent = false;

    CardGridGeometry layoutFor(qreal availableWidth) const;
    // The widest width up to `availableWidth` that whole tiles of maxCrossAxisExtent fill exactly,
    // or `availableWidth` itself when it holds less than one tile.
    qreal wholeTilesWidth(qreal availableWidth) const;

    bool operator==(const CardGridDelegate&) const = default;
};

CardGridDelegate buildResponsiveCardGridDelegate(
    qreal maxCrossAxisExtent, const CardGridOptions& options = {});
// `rule`, keeping its tile extent: the layout a desktop window's grids use.
CardGridDelegate keepingTileExtent(CardGridDelegate rule);
