// The pan and zoom rules of the full-screen picture: the scale stays between 0.8 and 4, and the
// point under the wheel or the pinch stays where it is while the scale changes.

#include "pages/news/PictureZoom.h"

#include <QTest>

class PictureZoomTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void scaleStaysWithinBounds_data()
    {
        QTest::addColumn<QList<qreal>>("factors");
        QTest::addColumn<qreal>("scale");
        QTest::newRow("one step in") << QList<qreal> { 1.5 } << 1.5;
        QTest::newRow("far in stops at 4") << QList<qreal> { 3, 3 } << 4.0;
        QTest::newRow("far out stops at 0.8") << QList<qreal> { 0.5 } << 0.8;
        QTest::newRow("out at the limit, then in") << QList<qreal> { 0.1, 2 } << 1.6;
    }

    void scaleStaysWithinBounds()
    {
        QFETCH(QList<qreal>, factors);
        QFETCH(qreal, scale);
        PictureZoom zoom;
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
