// The PDF engine layer: pages, sizes, text lines with word boxes in display coordinates, rendering,
// and the errors of files that are no PDF documents.

#include "SamplePdf.h"
#include "pdf/engine/PdfDocument.h"
#include "pdf/engine/PdfDocumentError.h"
#include "pdf/engine/PdfHighlightWriter.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <limits>

namespace {

// Documents are opened from bytes, which have no name of their own, so the caller passes the one
// that error messages use.
const QString kSource = QStringLiteral("sample.pdf");

QStringList wordTexts(const PdfTextLine& line)
{
    QStringList texts;
    for (const PdfTextWord& word : line.words)
        texts << word.text;
    return texts;
}

} // namespace

// Most tests build a small PDF in memory with samplePdf and read it back through PdfDocument, so
// the expected values follow from the numbers given to SamplePage. Display coordinates start at
// the upper-left corner of the page as shown and count y downwards, while SamplePage takes user
// space, which counts y upwards.
class PdfEngineTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void pageSizesAreDisplaySizes();
    void textLinesComeInReadingOrderWithTheirPages();
    void wordBoundsAreDisplayCoordinates_data();
    void wordBoundsAreDisplayCoordinates();
    void bytesThatAreNoPdfRaiseAClearError_data();
    void bytesThatAreNoPdfRaiseAClearError();
    void unreadableFileRaisesAClearError();
    void renderingGivesTheAskedSize();
    void outlineKeepsNestingAndPages();
    void documentWithoutOutlineHasNone();
    void highlightThatDoesNotFitPdfNumbersRaises_data();
    void highlightThatDoesNotFitPdfNumbersRaises();
};

void PdfEngineTest::pageSizesAreDisplaySizes()
{
    const auto document = PdfDocument::open(
        samplePdf({ SamplePage(), SamplePage().withMediaBox({ 100, 200, 600, 800 }),
            SamplePage().rotatedBy(90), SamplePage().withCropBox(QRectF(50, 60, 400, 700)) }),
        kSource);

    QCOMPARE(document->pageCount(), 4);
    QCOMPARE(document->pageSize(0), QSizeF(595, 842));
    // The origin (100, 200) of the media box does not count towards the size.
    QCOMPARE(document->pageSize(1), QSizeF(600, 800));
    // A quarter turn swaps width and height.
    QCOMPARE(document->pageSize(2), QSizeF(842, 595));
    // The crop box decides the size where there is one, not the larger media box.
    QCOMPARE(document->pageSize(3), QSizeF(400, 700));
}

void PdfEngineTest::textLinesComeInReadingOrderWithTheirPages()
{
    const auto document = PdfDocument::open(
        samplePdf({ SamplePage().withText(72, 700, "AB 1234 foo-1234").withText(72, 680, "second line"),
            SamplePage(), SamplePage().withText(72, 700, "last page") }),
        kSource);

    const std::vector<PdfTextLine> lines = document->textLines();

    // The blank page in the middle adds no line, yet it keeps its number: the last line reports
    // page 2, not 1.
    QCOMPARE(lines.size(), std::size_t(3));
    QCOMPARE(lines[0].pageIndex, 0);
    QCOMPARE(lines[0].text(), QStringLiteral("AB 1234 foo-1234"));
    // Words are split at spaces only; a hyphen keeps "foo-1234" in one piece, which matters to a
    // search for whole words.
    QCOMPARE(wordTexts(lines[0]), QStringList({ "AB", "1234", "foo-1234" }));
    QCOMPARE(lines[1].pageIndex, 0);
    QCOMPARE(wordTexts(lines[1]), QStringList({ "second", "line" }));
    QCOMPARE(lines[2].pageIndex, 2);
    QCOMPARE(lines[2].text(), QStringLiteral("last page"));
}

void PdfEngineTest::wordBoundsAreDisplayCoordinates_data()
{
    // The word is printed with its baseline starting at (150, 300) in user space; its box starts
    // at that point as the page is shown.
    QTest::addColumn<QRectF>("mediaBox");
    QTest::addColumn<int>("rotate");
    QTest::addColumn<QPointF>("expectedCorner");
    QTest::addColumn<bool>("startsAtLeft");

    // The y axis is flipped: 300 above the lower edge is 842 - 300 = 542 below the upper one.
    QTest::newRow("A4") << QRectF(0, 0, 595, 842) << 0 << QPointF(150, 842 - 300) << true;
    // The origin of the media box is taken off first: x is 150 - 100 = 50, and the baseline lies
    // 300 - 200 = 100 above the lower edge, so 742 below the upper one.
    QTest::newRow("offset media box") << QRectF(100, 200, 595, 842) << 0 << QPointF(50, 842 - 100) << true;
    // Turned clockwise: the text runs downwards, starting 150 from the top and 300 from the left.
    QTest::newRow("rotate 90") << QRectF(0, 0, 595, 842) << 90 << QPointF(300, 150) << false;
}

void PdfEngineTest::wordBoundsAreDisplayCoordinates()
{
    QFETCH(QRectF, mediaBox);
    QFETCH(int, rotate);
    QFETCH(QPointF, expectedCorner);
    QFETCH(bool, startsAtLeft);

    const auto document = PdfDocument::open(
        samplePdf({ SamplePage().withMediaBox(mediaBox).rotatedBy(rotate).withText(150, 300, "4711") }),
        kSource);
    // at() throws if no line or word was found, where operator[] would read past the end.
    const QRectF bounds = document->pageTextLines(0).at(0).words.at(0).bounds;

    // Along the baseline the box starts where the text does; across it, the glyphs' descent
    // reaches past the baseline by less than 4 points.
    if (startsAtLeft) {
        // The start is compared exactly, but the lower edge only within a range, as the descent
        // depends on the font.
        QCOMPARE(bounds.left(), expectedCorner.x());
        QVERIFY2(bounds.bottom() > expectedCorner.y() && bounds.bottom() < expectedCorner.y() + 4,
            qPrintable(QString::number(bounds.bottom())));
    } else {
        // On the turned page the baseline runs down, so top and left change roles and the descent
        // reaches to the left.
        QCOMPARE(bounds.top(), expectedCorner.y());
        QVERIFY2(bounds.left() < expectedCorner.x() && bounds.left() > expectedCorner.x() - 4,
            qPrintable(QString::number(bounds.left())));
    }
}

void PdfEngineTest::bytesThatAreNoPdfRaiseAClearError_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("text") << QByteArray("Dear customer, here is our catalogue.\n");
    QTest::newRow("empty") << QByteArray();
    // The signature holds NUL bytes, so the length of 16 is given; without it the array would end
    // at the first NUL.
    QTest::newRow("PNG") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
    // This starts as a PDF does, so looking at the first bytes is not enough to refuse it.
    QTest::newRow("header only") << QByteArray("%PDF-1.7\n");
}

void PdfEngineTest::bytesThatAreNoPdfRaiseAClearError()
{
    QFETCH(QByteArray, bytes);
    try {
        PdfDocument::open(bytes, QStringLiteral("brand/catalogue.pdf"));
        // QFAIL leaves the function, so the test cannot pass when open returns normally.
        QFAIL("no error raised");
    } catch (const PdfDocumentError& error) {
        // The same text is expected for each row: it names the source passed to open and leaves
        // out how the parsing failed.
        QCOMPARE(QString::fromUtf8(error.what()),
            QStringLiteral("Cannot open brand/catalogue.pdf: it is not a PDF document"));
    }
}

void PdfEngineTest::unreadableFileRaisesAClearError()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("missing.pdf"));
    try {
        PdfDocument::openFile(path);
        QFAIL("no error raised");
    } catch (const PdfDocumentError& error) {
        const QString text = QString::fromUtf8(error.what());
        // Only the start is compared, up to the colon after the path, because the reason that
        // follows may differ between systems.
        QVERIFY2(
            text.startsWith(QStringLiteral("Cannot read the PDF file ") + path + u':'), qPrintable(text));
    }
}

void PdfEngineTest::renderingGivesTheAskedSize()
{
    // A black square of 100 points at (100, 100) from the lower-left corner of an A4 page.
    const auto document = PdfDocument::open(
        samplePdf({ SamplePage().withFill(QRectF(100, 100, 100, 100), 0x000000) }), kSource);

    const QImage image = document->renderPage(0, QSize(119, 168));

    QCOMPARE(image.size(), QSize(119, 168));
    // 0.2 pixels per point: the square spans x 20..40 and y 128..148.
    QCOMPARE(image.pixelColor(30, 138), QColor(Qt::black));
    // The first point is far from the square. The second lies on the square's own rows but right
    // of its edge at 40, so a square drawn too wide fails. The black point above also proves the y
    // axis: without the flip the square would lie at y 20..40.
    QCOMPARE(image.pixelColor(5, 5), QColor(Qt::white));
    QCOMPARE(image.pixelColor(60, 138), QColor(Qt::white));
}

void PdfEngineTest::highlightThatDoesNotFitPdfNumbersRaises_data()
{
    QTest::addColumn<QRectF>("box");

    const double infinity = std::numeric_limits<double>::infinity();
    // Comparisons with NaN are false, so a check that only asks whether a value is too large would
    // let it through.
    QTest::newRow("not a number") << QRectF(std::numeric_limits<double>::quiet_NaN(), 100, 40, 12);
    QTest::newRow("infinite") << QRectF(100, infinity, 40, 12);
    QTest::newRow("minus infinite") << QRectF(-infinity, 100, 40, 12);
    // The corner is ordinary; it is the right edge, 100 + 40000 = 40100, that is too large, so
    // checking the position alone is not enough.
    QTest::newRow("beyond PDF reals") << QRectF(100, 100, 40000, 12);
    // This value is finite, so a test for infinity and NaN does not stop it, yet written out
    // without an exponent it takes 301 digits.
    QTest::newRow("beyond any fixed-point text") << QRectF(1e300, 100, 40, 12);
}

void PdfEngineTest::highlightThatDoesNotFitPdfNumbersRaises()
{
    QFETCH(QRectF, box);
    // The document is valid and the writer is built outside the check below, so the expected error
    // can come only from the box.
    PdfHighlightWriter writer(samplePdf({ SamplePage() }), QStringLiteral("sample.pdf"));

    // The writer raises before the page is touched; the parse then stops and writes no copy.
    QVERIFY_THROWS_EXCEPTION(PdfDocumentError, writer.highlightPage(0, { box }));
}

void PdfEngineTest::outlineKeepsNestingAndPages()
{
    const std::vector<portal::PdfOutlineEntry> bookmarks { { "Introduction", 0,
                                                               { { "Safety", 1, {} }, { "Tools", 2, {} } } },
        { "Maintenance", 2, { { "Oiling", 2, {} } } } };
    // Pages are counted from 0 and the bookmarks point as far as page 2, so the document needs
    // three pages.
    const auto document = PdfDocument::open(samplePdf(std::vector<SamplePage>(3), bookmarks), kSource);

    const std::vector<PdfOutlineEntry> expected { { "Introduction", 0,
                                                      { { "Safety", 1, {} }, { "Tools", 2, {} } } },
        { "Maintenance", 2, { { "Oiling", 2, {} } } } };
    // The comparison covers titles, pages, order and nesting at once. "Maintenance" and its child
    // share page 2, so entries cannot be told apart by page alone.
    QCOMPARE(document->outline(), expected);
}

void PdfEngineTest::documentWithoutOutlineHasNone()
{
    const auto document = PdfDocument::open(samplePdf({ SamplePage() }), kSource);

    // A missing outline is an empty list and no error.
    QVERIFY(document->outline().empty());
}

QTEST_GUILESS_MAIN(PdfEngineTest)
#include "PdfEngineTest.moc"
