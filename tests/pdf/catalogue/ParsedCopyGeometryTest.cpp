// The parsed copy's boxes land on the printed codes whatever the page geometry: media and crop
// boxes away from the origin, and pages turned by /Rotate.

#include "HighlightProbe.h"
#include "RunTask.h"
#include "SamplePdf.h"
#include "pdf/catalogue/BrandCatalogueParser.h"
#include "pdf/engine/PdfDocument.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

const QString kName = QStringLiteral("92eb5ffee6ae2fec3ad71c777531578f");

// The four edges are compared one by one, so a box with the right centre but the wrong size fails
// too. A NaN edge also fails, as its comparison is false.
bool near(const QRectF& actual, const QRectF& expected, double tolerance)
{
    return qAbs(actual.left() - expected.left()) <= tolerance
        && qAbs(actual.top() - expected.top()) <= tolerance
        && qAbs(actual.right() - expected.right()) <= tolerance
        && qAbs(actual.bottom() - expected.bottom()) <= tolerance;
}

QString text(const QRectF& rect)
{
    return QStringLiteral("(%1, %2, %3, %4)")
        .arg(rect.left())
        .arg(rect.top())
        .arg(rect.right())
        .arg(rect.bottom());
}

} // namespace

// For each geometry the test prints a code at a known spot, has the parser find it and write the
// parsed copy, and then renders that copy. The find's box and the tint on the page are two
// separate results of the parser, and they have to agree.
class ParsedCopyGeometryTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void boxCoversTheCodeAsShown_data();
    void boxCoversTheCodeAsShown();
};

void ParsedCopyGeometryTest::boxCoversTheCodeAsShown_data()
{
    QTest::addColumn<QRectF>("mediaBox");
    QTest::addColumn<std::optional<QRectF>>("cropBox");
    QTest::addColumn<int>("rotate");

    const QRectF a4(0, 0, 595, 842);
    // QRectF takes a corner, a width and a height, so this page spans x 100..695 and y 200..1042
    // in user space.
    const QRectF offset(100, 200, 595, 842);
    QTest::newRow("A4") << a4 << std::optional<QRectF>() << 0;
    QTest::newRow("offset media box") << offset << std::optional<QRectF>() << 0;
    QTest::newRow("negative media box") << QRectF(-300, -400, 595, 842) << std::optional<QRectF>() << 0;
    QTest::newRow("offset crop box") << QRectF(0, 0, 700, 900) << std::optional(QRectF(50, 60, 500, 700))
                                     << 0;
    // The crop box reaches beyond the media box to the left and below; they share x 100..500 and y
    // 200..700. The code at (150, 300) lies within that part.
    QTest::newRow("crop box past the media box") << offset << std::optional(QRectF(0, 0, 500, 700)) << 0;
    QTest::newRow("crop box taller than the media box")
        << offset << std::optional(QRectF(0, 0, 500, 1000)) << 0;
    // The crop box would run to x 1020, but the media box ends at 695. The quarter turn on top of
    // this swaps the sides, so clipping and turning have to work together.
    QTest::newRow("crop box wider than the media box")
        << offset << std::optional(QRectF(120, 210, 900, 500)) << 90;
    QTest::newRow("rotate 90") << a4 << std::optional<QRectF>() << 90;
    QTest::newRow("rotate 180") << a4 << std::optional<QRectF>() << 180;
    QTest::newRow("rotate 270") << a4 << std::optional<QRectF>() << 270;
    // A negative angle is the same turn as 270 degrees.
    QTest::newRow("rotate -90") << a4 << std::optional<QRectF>() << -90;
    QTest::newRow("rotate 90, offset media box") << offset << std::optional<QRectF>() << 90;
    QTest::newRow("rotate 270, offset crop box")
        << QRectF(0, 0, 700, 900) << std::optional(QRectF(50, 60, 500, 700)) << 270;
}

void ParsedCopyGeometryTest::boxCoversTheCodeAsShown()
{
    QFETCH(QRectF, mediaBox);
    QFETCH(std::optional<QRectF>, cropBox);
    QFETCH(int, rotate);

    QTemporaryDir folder;
    BrandCatalogueParser parser(folder.path());
    // The code sits inside every visible box of the table, 150 and 300 points from its corner.
    const double x = (cropBox ? cropBox->left() : mediaBox.left()) + 150;
    // User space counts y upwards, so top(), the smaller y of the QRectF, is the lower edge of the
    // page here. For the offset media box the code is printed at (250, 500).
    const double y = (cropBox ? cropBox->top() : mediaBox.top()) + 300;
    // The sample has to be at the path the parser itself gives for this name, since extractText
    // receives the name and no path.
    writeSamplePdf(parser.cataloguePath(kName),
        { SamplePage().withMediaBox(mediaBox).withCropBox(cropBox).rotatedBy(rotate).withText(
            x, y, "Code 4711 fits") });

    // The item's code is VB4711 while the page prints 4711: the item is found only if the prefix
    // "VB" is removed before the search.
    const ParsedCatalogue parsed = runTask(parser.extractText(QStringLiteral("VB"), kName,
        { std::make_shared<ItemModel>(ItemModel { 0, "VB4711", "Needle", "", "" }) }));

    // This has to come before front(), which is undefined on an empty vector; a failing QCOMPARE
    // leaves the function.
    QCOMPARE(parsed.finds.size(), std::size_t(1));
    const QRectF code = parsed.finds.front().bounds;
    const QImage page = HighlightProbe::renderPage(parsed.path, 0);
    // The centre is tested first, so that a box beside the tint fails with its own coordinates in
    // the message.
    QVERIFY2(
        HighlightProbe::isHalfYellow(HighlightProbe::colourAt(page, code.center())), qPrintable(text(code)));
    // The tinted pixels are the code's box, to a pixel at the rendering's scale.
    const QRectF tinted = HighlightProbe::tintedBounds(page);
    // A tint at the centre says nothing about its extent. Comparing the edges catches a highlight
    // that is shifted, too large or left unturned on a rotated page.
    QVERIFY2(near(tinted, code, 1.0), qPrintable(text(tinted) + " for " + text(code)));
    // Highlighting must leave the text as it was: the copy has to give the same lines as the
    // catalogue it was made from.
    QCOMPARE(PdfDocument::openFile(parsed.path)->textLines(),
        PdfDocument::openFile(parser.cataloguePath(kName))->textLines());
}

QTEST_GUILESS_MAIN(ParsedCopyGeometryTest)
#include "ParsedCopyGeometryTest.moc"
