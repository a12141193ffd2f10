/*
 * Checks the arithmetic that turns an available width into columns and tile sizes, first on the
 * bare rule and then in a real widget. A builder makes a delegate from a tile extent and spacings,
 * layoutFor() turns a width into a geometry, and the geometry answers for tile rectangles and
 * total height. The plain rule resizes its tiles to fill the width, while the rule wrapped by
 * keepingTileExtent() holds them at the extent and leaves spare width unused. Qt Test runs a
 * table-driven slot once for each row of the _data slot that shares its name.
 */
#include "ui/kit/CardGridDelegate.h"
#include "ui/kit/ResponsiveCardGrid.h"

#include <QTest>

class CardGridRuleTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void columnsFollowTheAvailableWidth_data();
    void columnsFollowTheAvailableWidth();
    void tilesFillRowsLeftToRightThenDown();
    void gridGrowsAndReflowsWithItsWidth();
    void keptExtentAddsWholeColumns_data();
    void keptExtentAddsWholeColumns();
    void keptExtentNeverShrinksAsTheWidthGrows();
};

// The expected columns fit width / (extent + spacing) rounded up, with at least one column: 1000 /
// 240 gives 5 columns of 200, and 320 / 160 gives 2 columns of (320 - 10) / 2 = 155. With a gap, a
// tile can therefore come out wider than the extent. Height is the tile width divided by the
// aspect ratio.
void CardGridRuleTest::columnsFollowTheAvailableWidth_data()
{
    QTest::addColumn<qreal>("maxExtent");
    QTest::addColumn<qreal>("aspectRatio");
    QTest::addColumn<qreal>("spacing");
    QTest::addColumn<qreal>("width");
    QTest::addColumn<int>("columns");
    QTest::addColumn<qreal>("tileWidth");
    QTest::addColumn<qreal>("tileHeight");

    // Each value must have exactly its column's type, hence 240.0 for a qreal and 5 for an int; Qt
    // Test stops at run time on a mismatch.
    QTest::newRow("document list at 1000") << 240.0 << 0.78 << 0.0 << 1000.0 << 5 << 200.0 << 200.0 / 0.78;
    QTest::newRow("document list at 230") << 240.0 << 0.78 << 0.0 << 230.0 << 1 << 230.0 << 230.0 / 0.78;
    QTest::newRow("exact multiple keeps the extent")
        << 240.0 << 0.78 << 0.0 << 480.0 << 2 << 240.0 << 240.0 / 0.78;
    QTest::newRow("one pixel more adds a column")
        << 240.0 << 0.78 << 0.0 << 481.0 << 3 << 481.0 / 3 << 481.0 / 3 / 0.78;
    // Without any width the tile shrinks to nothing but the column count stays at 1, so a division
    // by it stays defined.
    QTest::newRow("zero width still one column") << 240.0 << 0.78 << 0.0 << 0.0 << 1 << 0.0 << 0.0;
    QTest::newRow("negative width treated as zero") << 240.0 << 0.78 << 0.0 << -20.0 << 1 << 0.0 << 0.0;
    QTest::newRow("news list squares") << 240.0 << 1.0 << 0.0 << 1000.0 << 5 << 200.0 << 200.0;
    QTest::newRow("photo gallery at 320") << 150.0 << 1.0 << 10.0 << 320.0 << 2 << 155.0 << 155.0;
    QTest::newRow("photo gallery at 150") << 150.0 << 1.0 << 10.0 << 150.0 << 1 << 150.0 << 150.0;
    QTest::newRow("photo gallery at 480")
        << 150.0 << 1.0 << 10.0 << 480.0 << 3 << (480.0 - 20) / 3 << (480.0 - 20) / 3;
}

void CardGridRuleTest::columnsFollowTheAvailableWidth()
{
    QFETCH(qreal, maxExtent);
    QFETCH(qreal, aspectRatio);
    QFETCH(qreal, spacing);
    QFETCH(qreal, width);
    QFETCH(int, columns);
    QFETCH(qreal, tileWidth);
    QFETCH(qreal, tileHeight);

    const CardGridDelegate delegate = buildResponsiveCardGridDelegate(maxExtent,
        { .childAspectRatio = aspectRatio, .crossAxisSpacing = spacing, .mainAxisSpacing = spacing });
    const CardGridGeometry geometry = delegate.layoutFor(width);
    QCOMPARE(geometry.columns, columns);
    QCOMPARE(geometry.tileWidth, tileWidth);
    QCOMPARE(geometry.tileHeight, tileHeight);
    // A step runs from one tile's start to the next one's, so it is the tile plus one gap: 155 +
    // 10 = 165 in the gallery at 320.
    QCOMPARE(geometry.columnStep, tileWidth + spacing);
    QCOMPARE(geometry.rowStep, tileHeight + spacing);
}

void CardGridRuleTest::tilesFillRowsLeftToRightThenDown()
{
    const CardGridGeometry geometry = buildResponsiveCardGridDelegate(
        150, { .childAspectRatio = 1.0, .crossAxisSpacing = 10, .mainAxisSpacing = 10 })
                                          .layoutFor(320);
    QCOMPARE(geometry.tileRect(0), QRectF(0, 0, 155, 155));
    QCOMPARE(geometry.tileRect(1), QRectF(165, 0, 155, 155));
    QCOMPARE(geometry.tileRect(2), QRectF(0, 165, 155, 155));
    // Three tiles in two columns need two rows: 155 + 10 + 155 = 320. Gaps count only between
    // rows, and no tiles means height 0, not minus one gap.
    QCOMPARE(geometry.heightFor(3), 320.0);
    QCOMPARE(geometry.heightFor(0), 0.0);
}

void CardGridRuleTest::gridGrowsAndReflowsWithItsWidth()
{
    ResponsiveCardGrid grid(buildResponsiveCardGridDelegate(240));
    for (int index = 0; index < 7; ++index) {
        auto* tile = new QWidget;
        tile->setObjectName(QStringLiteral("tile%1").arg(index));
        grid.addTile(tile);
    }
    // Seven tiles in 5 columns make two rows of 200 / 0.78 = 256.41. The total of 512.82 is
    // rounded up once, to 513; rounding each row up first would give 514, hence the - 1.
    QCOMPARE(grid.heightForWidth(1000), 2 * qCeil(200 / 0.78) - 1);
    grid.resize(1000, grid.heightForWidth(1000));
    grid.show();
    // The fifth tile ends the first row at x = 4 * 200. Its height of 256.41 is rounded to whole
    // pixels, and so is the top of the second row below it.
    QCOMPARE(grid.tileAt(4)->geometry(), QRect(800, 0, 200, 256));
    QCOMPARE(grid.tileAt(5)->geometry().topLeft(), QPoint(0, 256));

    grid.resize(230, grid.heightForWidth(230));
    // The grid is visible by now, so the check polls until the new layout has been applied. One
    // column of 230 puts the second tile at 230 / 0.78 = 294.87, rounded to 295.
    QTRY_COMPARE(grid.tileAt(1)->geometry().topLeft(), QPoint(0, 295));
    QCOMPARE(grid.tileAt(0)->width(), 230);
    QCOMPARE(grid.heightForWidth(230), qCeil(7 * 230 / 0.78));

    grid.clearTiles();
    QCOMPARE(grid.tileCount(), 0);
    QCOMPARE(grid.heightForWidth(1000), 0);
}

// Here the expected columns fit (width + spacing) / (extent + spacing) rounded down, again with at
// least one. For the gallery 319 / 160 still gives 1 and 320 / 160 gives 2, using 150 + 10 + 150 =
// 310. A tile is narrower than the extent only when the width itself is.
void CardGridRuleTest::keptExtentAddsWholeColumns_data()
{
    QTest::addColumn<qreal>("maxExtent");
    QTest::addColumn<qreal>("spacing");
    QTest::addColumn<qreal>("width");
    QTest::addColumn<int>("columns");
    QTest::addColumn<qreal>("tileWidth");
    QTest::addColumn<qreal>("usedWidth");

    QTest::newRow("narrower than a tile") << 240.0 << 0.0 << 230.0 << 1 << 230.0 << 230.0;
    QTest::newRow("one tile exactly") << 240.0 << 0.0 << 240.0 << 1 << 240.0 << 240.0;
    QTest::newRow("just short of two") << 240.0 << 0.0 << 479.0 << 1 << 240.0 << 240.0;
    QTest::newRow("two tiles exactly") << 240.0 << 0.0 << 480.0 << 2 << 240.0 << 480.0;
    QTest::newRow("grid column at 1000") << 240.0 << 0.0 << 952.0 << 3 << 240.0 << 720.0;
    QTest::newRow("grid column at 1440") << 240.0 << 0.0 << 1392.0 << 5 << 240.0 << 1200.0;
    QTest::newRow("grid column at 1920") << 240.0 << 0.0 << 1680.0 << 7 << 240.0 << 1680.0;
    QTest::newRow("gallery, the gap not yet room") << 150.0 << 10.0 << 309.0 << 1 << 150.0 << 150.0;
    QTest::newRow("gallery, two with their gap") << 150.0 << 10.0 << 310.0 << 2 << 150.0 << 310.0;
    QTest::newRow("zero width") << 240.0 << 0.0 << 0.0 << 1 << 0.0 << 0.0;
}

void CardGridRuleTest::keptExtentAddsWholeColumns()
{
    QFETCH(qreal, maxExtent);
    QFETCH(qreal, spacing);
    QFETCH(qreal, width);
    QFETCH(int, columns);
    QFETCH(qreal, tileWidth);
    QFETCH(qreal, usedWidth);

    const CardGridDelegate rule = keepingTileExtent(buildResponsiveCardGridDelegate(
        maxExtent, { .childAspectRatio = 1.0, .crossAxisSpacing = spacing, .mainAxisSpacing = spacing }));
    QCOMPARE(rule.wholeTilesWidth(width), usedWidth);
    const CardGridGeometry geometry = rule.layoutFor(width);
    QCOMPARE(geometry.columns, columns);
    QCOMPARE(geometry.tileWidth, tileWidth);
    // Spare width is not placed before the first tile: at 952 three tiles use 720 from the left
    // edge on, and the other 232 stay free.
    QCOMPARE(geometry.tileRect(0).left(), 0.0);
}

// The plain rule would fail this: from 480 to 481 its tiles drop from 240 to 160.33 as a third
// column appears. Each width is compared with the one before, for a rule without a column gap and
// one with a gap of 10.
void CardGridRuleTest::keptExtentNeverShrinksAsTheWidthGrows()
{
    for (const CardGridDelegate& rule : { keepingTileExtent(buildResponsiveCardGridDelegate(240)),
             keepingTileExtent(buildResponsiveCardGridDelegate(150, { .crossAxisSpacing = 10 })) }) {
        // Width 0 gives one column of zero width, the smallest layout, so the comparison at width
        // 1 has a valid start.
        CardGridGeometry previous = rule.layoutFor(0);
        for (int width = 1; width <= 2400; ++width) {
            const CardGridGeometry geometry = rule.layoutFor(width);
            QVERIFY2(geometry.tileWidth >= previous.tileWidth && geometry.columns >= previous.columns,
                qPrintable(QStringLiteral("at %1 px the tiles went from %2 x %3 to %4 x %5")
                               .arg(width)
                               .arg(previous.columns)
                               .arg(previous.tileWidth)
                               .arg(geometry.columns)
                               .arg(geometry.tileWidth)));
            // No tolerance is allowed, so a tile width that a division pushes even slightly past
            // the extent fails here.
            QVERIFY(geometry.tileWidth <= rule.maxCrossAxisExtent);
            previous = geometry;
        }
    }
}

// The class is declared in this source file, so its moc output has to be included below for the
// Q_OBJECT code to be built.
QTEST_MAIN(CardGridRuleTest)
#include "CardGridRuleTest.moc"
