/*
 * Works out card positions by plain arithmetic, without touching a widget. layoutFor turns a width
 * into a CardGridGeometry, going through wholeTilesWidth first when the tile extent is kept;
 * tileRect and heightFor then work from that geometry alone.
 */
#include "ui/kit/CardGridDelegate.h"

#include <algorithm>
#include <cmath>

namespace {

// Widths are whole or nearly whole pixels; this keeps 480 / 240 from becoming 2.0000001 columns.
constexpr qreal columnTolerance = 1e-9;

} // namespace

QRectF CardGridGeometry::tileRect(int index) const
{
    const int row = index / columns;
    const int column = index % columns;
    return { column * columnStep, row * rowStep, tileWidth, tileHeight };
}

qreal CardGridGeometry::heightFor(int count) const
{
    if (count <= 0)
        return 0;
    // Rounds up to whole rows: 7 tiles in 3 columns give (7 + 2) / 3 = 3 rows, with 2 gaps between
    // them and none after the last.
    const int rows = (count + columns - 1) / columns;
    return rows * tileHeight + (rows - 1) * (rowStep - tileHeight);
}

CardGridGeometry CardGridDelegate::layoutFor(qreal availableWidth) const
{
    const qreal width
        = std::max<qreal>(0, keepsTileExtent ? wholeTilesWidth(availableWidth) : availableWidth);
    // With an extent of 240 and no spacing, a width of 500 gives 2.08 and so 3 columns of about
    // 166.7 each. A width of zero still gives one column, so the division by columns below stays
    // valid.
    const int columns
        = std::max(1, int(std::ceil(width / (maxCrossAxisExtent + crossAxisSpacing) - columnTolerance)));
    const qreal usable = std::max<qreal>(0, width - crossAxisSpacing * (columns - 1));
    const qreal tileWidth = usable / columns;
    const qreal tileHeight = tileWidth / childAspectRatio;
    return { columns, tileWidth, tileHeight, tileWidth + crossAxisSpacing, tileHeight + mainAxisSpacing };
}

qreal CardGridDelegate::wholeTilesWidth(qreal availableWidth) const
{
    const qreal width = std::max<qreal>(0, availableWidth);
    const qreal step = maxCrossAxisExtent + crossAxisSpacing;
    // The last tile has no gap after it, so one spacing is added before dividing. Extent 240,
    // spacing 10 and width 800 give 810 / 250, so 3 columns and a width of 740, which layoutFor
    // then splits into tiles of exactly 240.
    const int columns = int(std::floor((width + crossAxisSpacing) / step + columnTolerance));
    if (columns < 1)
        return width;
    return std::min(width, columns * step - crossAxisSpacing);
}

CardGridDelegate keepingTileExtent(CardGridDelegate rule)
{
    rule.keepsTileExtent = true;
    return rule;
}

CardGridDelegate buildResponsiveCardGridDelegate(qreal maxCrossAxisExtent, const CardGridOptions& options)
{
    return { .maxCrossAxisExtent = maxCrossAxisExtent,
        .childAspectRatio = options.childAspectRatio,
        .crossAxisSpacing = options.crossAxisSpacing,
        .mainAxisSpacing = options.mainAxisSpacing };
}
