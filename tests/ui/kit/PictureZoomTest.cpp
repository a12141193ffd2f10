// The pan and zoom rules of the full-screen pictures: the scale stays between its bounds (0.8 and 4
// unless the viewer gives its own), and the point under the wheel or the pinch stays where it is
// while the scale changes.

#include "ui/kit/PictureZoom.h"

#include <QTest>
#include <optional>
#include <utility>

// No bounds: the zoom's standard ones.
using Bounds = std::optional<std::pair<qreal, qreal>>;

class PictureZoomTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void scaleStaysWithinBounds_data()
    {
        QTest::addColumn<QList<qreal>>("factors");
        QTest::addColumn<Bounds>("bounds");
        QTest::addColumn<qreal>("scale");
        const Bounds standard;
        QTest::newRow("one step in") << QList<qreal> { 1.5 } << standard << 1.5;
        QTest::newRow("far in stops at 4") << QList<qreal> { 3, 3 } << standard << 4.0;
        QTest::newRow("far out stops at 0.8") << QList<qreal> { 0.5 } << standard << 0.8;
        QTest::newRow("out at the limit, then in") << QList<qreal> { 0.1, 2 } << standard << 1.6;
        const Bounds bounds = std::pair<qreal, qreal>(0.7, 9.0);
        QTest::newRow("own bounds, far in") << QList<qreal> { 3, 4 } << bounds << 9.0;
        QTest::newRow("own bounds, far out") << QList<qreal> { 0.5 } << bounds << 0.7;
        QTest::newRow("lower bound above the fitted size, out")
            << QList<qreal> { 0.9 } << Bounds(std::pair<qreal, qreal>(1.1, 3)) << 1.1;
    }

    void scaleStaysWithinBounds()
    {
        QFETCH(QList<qreal>, factors);
        QFETCH(Bounds, bounds);
        QFETCH(qreal, scale);
        PictureZoom zoom;
        if (bounds)
            zoom.setBounds(bounds->first, bounds->second);
        QCOMPARE(zoom.scale(), 1.0);
        for (const qreal factor : factors)
            zoom.zoomBy(factor);
        QCOMPARE(zoom.scale(), scale);
    }

    void anchorKeepsItsPicturePoint_data()
    {
        QTest::addColumn<qreal>("factor");
        QTest::newRow("zoom in") << 2.0;
        QTest::newRow("zoom out") << 0.8;
        QTest::newRow("bounded") << 10.0;
    }

    void anchorKeepsItsPicturePoint()
    {
        QFETCH(qreal, factor);
        const QRectF fitted(100, 50, 800, 500);
        PictureZoom zoom;
        zoom.moveBy({ 30, -20 });
        // The anchor 200 right of and 100 below the view's centre, as a share of the picture.
        const QPointF anchor(200, 100);
        const auto share = [&](const QRectF& placed) {
            const QPointF point = fitted.center() + anchor;
            return QPointF(
                (point.x() - placed.left()) / placed.width(), (point.y() - placed.top()) / placed.height());
        };
        const QPointF before = share(zoom.place(fitted));

        zoom.zoomBy(factor, anchor);

        const QPointF after = share(zoom.place(fitted));
        QVERIFY2(qAbs(after.x() - before.x()) < 1e-9 && qAbs(after.y() - before.y()) < 1e-9,
            "the picture point under the anchor moved");
    }
};

QTEST_MAIN(PictureZoomTest)
#include "PictureZoomTest.moc"
