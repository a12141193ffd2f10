// The size of the viewer's page thumbnails: aspect ratio and rendered height, with A4 for pages
// whose size is unknown.

#include "pdf/viewer/PdfThumbnailSize.h"

#include <QTest>

using namespace PdfThumbnailSize;

// Checks the aspect ratio and the pixel height computed from the lists of page widths and heights,
// with pages counted from 1. The expected heights are 104 divided by the aspect ratio, rounded and
// kept between 1 and 1000.
class PdfThumbnailSizeTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sizeFollowsThePage_data();
    void sizeFollowsThePage();
};

void PdfThumbnailSizeTest::sizeFollowsThePage_data()
{
    QTest::addColumn<QList<double>>("widths");
    QTest::addColumn<QList<double>>("heights");
    QTest::addColumn<int>("page");
    QTest::addColumn<double>("aspectRatio");
    QTest::addColumn<int>("height");

    // 104 / 0.75 is 138.67, which rounds to 139.
    QTest::newRow("600 x 800") << QList<double> { 600 } << QList<double> { 800 } << 1 << 0.75 << 139;
    QTest::newRow("second page") << QList<double> { 600, 842 } << QList<double> { 800, 595 } << 2
                                 << 842.0 / 595 << 73;
    QTest::newRow("unknown page is A4") << QList<double> {} << QList<double> {} << 1 << 595.0 / 842 << 147;
    QTest::newRow("page past the lists")
        << QList<double> { 600 } << QList<double> { 800 } << 2 << 595.0 / 842 << 147;
    // Only the unusable side is replaced: the width becomes 595 and the height stays 800, so 104 *
    // 800 / 595 = 139.8 gives 140.
    QTest::newRow("zero width") << QList<double> { 0 } << QList<double> { 800 } << 1 << 595.0 / 800 << 140;
    QTest::newRow("negative height") << QList<double> { 600 } << QList<double> { -1 } << 1 << 600.0 / 842
                                     << 146;
    // 104 * 3 / 208 is exactly 1.5.
    QTest::newRow("half rounds up") << QList<double> { 208 } << QList<double> { 3 } << 1 << 208.0 / 3 << 2;
    // The computed height is about 0.001 and would round to 0, leaving nothing to show.
    QTest::newRow("very wide page keeps 1 pixel")
        << QList<double> { 100000 } << QList<double> { 1 } << 1 << 100000.0 << 1;
    // Without the limit the height would be about 8757.
    QTest::newRow("very tall page stops at 1000")
        << QList<double> { 10 } << QList<double> { 842 } << 1 << 10.0 / 842 << 1000;
}

void PdfThumbnailSizeTest::sizeFollowsThePage()
{
    QFETCH(QList<double>, widths);
    QFETCH(QList<double>, heights);
    QFETCH(int, page);
    QFETCH(double, aspectRatio);
    QFETCH(int, height);

    QCOMPARE(thumbnailAspectRatio(widths, heights, page), aspectRatio);
    QCOMPARE(thumbnailHeight(widths, heights, page), height);
}

QTEST_APPLESS_MAIN(PdfThumbnailSizeTest)
#include "PdfThumbnailSizeTest.moc"
