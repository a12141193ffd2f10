#include "ui/kit/SoftShadow.h"

#include "ui/kit/ActiveTheme.h"
#include "ui/kit/AppButton.h"
#include "ui/kit/AppPageBackground.h"

#include <QPainter>
#include <QTest>
#include <QVBoxLayout>

// Shadows fall beyond the widget that casts them (and beyond its parent), onto the page; a long
// box's shadow keeps its corners and edges, with no seam where its middle is stretched.
class SoftShadowTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void shadowFallsBelowTheCastersParent();
    void transparentButtonCastsNoShadow();
    void longBoxesKeepTheirEnds_data();
    void longBoxesKeepTheirEnds();

private:
    static int brightnessBelow(const QColor& buttonColour);
    // The alpha of the shadow of a box of `size` at (40, 40) on a transparent picture.
    static QImage shadowPicture(const QSizeF& size, qreal radius, qreal ratio);
};

int SoftShadowTest::brightnessBelow(const QColor& buttonColour)
{
    // A button in a tight container, so its shadow can only be seen beyond that container.
    auto* holder = new QWidget;
    auto* holderLayout = new QVBoxLayout(holder);
    holderLayout->setContentsMargins(0, 0, 0, 0);
    holderLayout->addWidget(new AppButton(QStringLiteral("Sign in"), {}, buttonColour));
    auto* column = new QWidget;
    auto* columnLayout = new QVBoxLayout(column);
    columnLayout->setContentsMargins(0, 0, 0, 0);
    columnLayout->addWidget(holder);
    columnLayout->addStretch();
    AppPageBackground page(column, QMargins(20, 20, 20, 20), false, false);
    page.resize(300, 160);
    page.show();
    QCoreApplication::processEvents();
    const QImage picture = page.grab().toImage();
    const int belowButton = holder->mapTo(&page, QPoint(0, holder->height())).y() + 4;
    return qGray(picture.pixel(150, belowButton));
}

void SoftShadowTest::shadowFallsBelowTheCastersParent()
{
    const int withShadow = brightnessBelow(activeTheme().scheme.primary);
    const int page = qGray(activeTheme().pageBackground.plainGradient[1].rgb());
    QVERIFY2(withShadow < page - 3,
        qPrintable(QStringLiteral("below the button %1, page %2").arg(withShadow).arg(page)));
}

void SoftShadowTest::transparentButtonCastsNoShadow()
{
    const int below = brightnessBelow(Qt::transparent);
    const int page = qGray(activeTheme().pageBackground.plainGradient[1].rgb());
    QVERIFY2(qAbs(below - page) <= 3,
        qPrintable(QStringLiteral("below the button %1, page %2").arg(below).arg(page)));
}

QImage SoftShadowTest::shadowPicture(const QSizeF& size, qreal radius, qreal ratio)
{
    QImage picture((size.toSize() + QSize(80, 80)) * ratio, QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    paintSoftShadow(painter, QRectF(QPointF(40, 40), size), radius, { Qt::black, QPointF(0, 0), 12 });
    painter.end();
    return picture.convertToFormat(QImage::Format_Alpha8);
}

void SoftShadowTest::longBoxesKeepTheirEnds_data()
{
    QTest::addColumn<qreal>("radius");
    QTest::addColumn<qreal>("ratio");
    // Short enough to be blurred whole: the corner with the blur's reach on both sides.
    QTest::addColumn<int>("whole");
    // How far from the picture's corner the far edges of that box do not reach.
    QTest::addColumn<int>("near");
    QTest::newRow("rounded") << qreal(24) << qreal(1) << 100 << 80;
    QTest::newRow("square, like a bar") << qreal(0) << qreal(1) << 52 << 60;
    QTest::newRow("rounded, high density") << qreal(24) << qreal(2) << 100 << 80;
}

void SoftShadowTest::longBoxesKeepTheirEnds()
{
    QFETCH(qreal, radius);
    QFETCH(qreal, ratio);
    QFETCH(int, whole);
    QFETCH(int, near);
    // Near a corner, where the far edges do not reach, the shadow of a long box is that of a box
    // blurred whole.
    const QImage small = shadowPicture(QSizeF(whole, whole), radius, ratio);
    const QImage large = shadowPicture(QSizeF(600, 600), radius, ratio);
    near = int(near * ratio);
    const int shift = large.width() - small.width();
    for (int y = 0; y < near; ++y) {
        for (int x = 0; x < near; ++x) {
            const QString where = QStringLiteral("(%1, %2)").arg(x).arg(y);
            QVERIFY2(qAlpha(large.pixel(x, y)) == qAlpha(small.pixel(x, y)),
                qPrintable(QStringLiteral("top left ") + where));
            QVERIFY2(qAlpha(large.pixel(shift + small.width() - 1 - x, shift + small.height() - 1 - y))
                    == qAlpha(small.pixel(small.width() - 1 - x, small.height() - 1 - y)),
                qPrintable(QStringLiteral("bottom right ") + where));
        }
    }
    // Along the stretched middle the shadow is the same in every row, fading outward from the box.
    const int outside = int(40 * ratio);
    const int middle = large.height() / 2;
    for (int x = 1; x < outside; ++x)
        QVERIFY2(qAlpha(large.pixel(x, middle)) >= qAlpha(large.pixel(x - 1, middle)),
            qPrintable(QString::number(x)));
    QVERIFY(qAlpha(large.pixel(outside - 1, middle)) > 0);
    for (int y = near; y < large.height() - near; ++y) {
        for (int x = 0; x < outside; ++x)
            QVERIFY2(qAlpha(large.pixel(x, y)) == qAlpha(large.pixel(x, middle)),
                qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
    }
}

QTEST_MAIN(SoftShadowTest)
#include "SoftShadowTest.moc"
