// The viewer's tappable areas: which words of which pages become areas for which finds, their
// enlargement, and which area a tap hits.

#include "MessageCapture.h"
#include "SamplePdf.h"
#include "WrittenLines.h"
#include "pdf/engine/PdfDocument.h"
#include "pdf/engine/PdfDocumentError.h"
#include "pdf/viewer/PdfItemHitAreaBuilder.h"
#include "pdf/viewer/PdfItemHitAreas.h"

#include <QTest>

namespace {

// Feeds the hit-area code small, known inputs and compares the resulting rectangles and tap
// results with fixed expectations. The builder runs on hand-written lines, where the numbers can
// be worked out on paper, and the whole indexing runs on sample PDFs, once with a page that
// throws. Finds count pages from 0, while the area map and the tap lookup count from 1, so a find
// on index 2 shows up under page 3. Areas are turned into strings, so one comparison covers page,
// item, position and order.
std::shared_ptr<ItemPdfModel> find(int pageIndex, const QString& code, const QString& name)
{
    return std::make_shared<ItemPdfModel>(ItemPdfModel { 0, pageIndex, code, name });
}

// "<page number>:<item name>@<left>,<top>,<right>,<bottom>" per area, pages in order.
QStringList describe(const PdfItemHitAreas& areas)
{
    QStringList described;
    for (const auto& [page, pageAreas] : areas) {
        for (const PdfItemHitArea& area : pageAreas)
            described << QStringLiteral("%1:%2@%3,%4,%5,%6")
                             .arg(page)
                             .arg(area.item->itemName)
                             .arg(area.rect.left())
                             .arg(area.rect.top())
                             .arg(area.rect.right())
                             .arg(area.rect.bottom());
    }
    return described;
}

// A document whose second page cannot be read.
class DocumentFailingOnPage2 final : public PdfDocument
{
public:
    // Takes over the real document, which then lives as long as this wrapper.
    explicit DocumentFailingOnPage2(std::unique_ptr<PdfDocument> real)
        : m_real(std::move(real))
    { }
    int pageCount() const override { return m_real->pageCount(); }
    QSizeF pageSize(int pageIndex) const override { return m_real->pageSize(pageIndex); }
    std::vector<PdfTextLine> pageTextLines(int pageIndex) const override
    {
        // The page count still includes this page, so indexing meets the error midway, after page
        // 1 has given its areas.
        if (pageIndex == 1)
            throw PdfDocumentError("page 2 is damaged");
        return m_real->pageTextLines(pageIndex);
    }
    // Passes the call on without failing, so the error reaches only code that reads the page
    // through pageTextLines().
    void forEachWord(int pageIndex, const WordVisitor& onWord) const override
    {
        m_real->forEachWord(pageIndex, onWord);
    }
    QImage renderPage(int pageIndex, QSize size) const override
    {
        return m_real->renderPage(pageIndex, size);
    }
    std::vector<PdfOutlineEntry> outline() const override { return m_real->outline(); }

private:
    std::unique_ptr<PdfDocument> m_real;
};

} // namespace

using Finds = std::vector<std::shared_ptr<ItemPdfModel>>;
// Lets the list travel through a QTest data column. The macro specialises a Qt template, so it has
// to stand outside the anonymous namespace.
Q_DECLARE_METATYPE(Finds)

class PdfItemHitAreaTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void wordsOfFindsBecomeEnlargedAreas_data();
    void wordsOfFindsBecomeEnlargedAreas();
    void tapHitsTheFirstAreaHoldingIt_data();
    void tapHitsTheFirstAreaHoldingIt();
    void indexingReadsTheDocumentsWords();
    void indexingFailureKeepsTheAreasFoundBefore();
};

void PdfItemHitAreaTest::wordsOfFindsBecomeEnlargedAreas_data()
{
    QTest::addColumn<Finds>("finds");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("areas");

    // Written words come out 40 wide and 10 high, 100 apart. Here 1234 is the second word, at
    // (100, 0)-(140, 10), and 8 points on each side give 92, -8, 148, 18. The negative top shows
    // that areas are not cut off at the page edge.
    QTest::newRow("enlarged by 8 points")
        << Finds { find(0, "1234", "needle") } << QStringList { "0|see/1234" }
        << QStringList { "1:needle@92,-8,148,18" };
    QTest::newRow("every printed place")
        << Finds { find(0, "1234", "needle") } << QStringList { "0|1234/x/1234" }
        << QStringList { "1:needle@-8,-8,48,18", "1:needle@192,-8,248,18" };
    // Two finds share the code 1234 on one page, and the earlier one in the list gets the word.
    // The areas follow the order of the words, so hook comes first although its find is last.
    QTest::newRow("first find of the page per word")
        << Finds { find(0, "1234", "needle"), find(0, "1234", "needle, old"), find(0, "77", "hook") }
        << QStringList { "0|77/1234" } << QStringList { "1:hook@-8,-8,48,18", "1:needle@92,-8,148,18" };
    // The word on index 0 has no find on its own page and stays without an area. The other word is
    // on the second written line, at top 50, which becomes 42 once enlarged.
    QTest::newRow("finds of another page do not count")
        << Finds { find(2, "1234", "needle") } << QStringList { "0|1234", "2|1234" }
        << QStringList { "3:needle@-8,42,48,68" };
    QTest::newRow("same code on two pages")
        << Finds { find(0, "1234", "first"), find(1, "1234", "second") } << QStringList { "0|1234", "1|1234" }
        << QStringList { "1:first@-8,-8,48,18", "2:second@-8,42,48,68" };
    QTest::newRow("surrounding white space ignored")
        << Finds { find(0, "1234", "needle") } << QStringList { "0| 1234\t" }
        << QStringList { "1:needle@-8,-8,48,18" };
    // Each of the three words misses for its own reason: another letter case, a further digit, and
    // a suffix after the code.
    QTest::newRow("exact and case-sensitive")
        << Finds { find(0, "ab12", "needle") } << QStringList { "0|AB12/ab123/ab12-X" } << QStringList {};
    QTest::newRow("no finds") << Finds {} << QStringList { "0|1234" } << QStringList {};
}

void PdfItemHitAreaTest::wordsOfFindsBecomeEnlargedAreas()
{
    QFETCH(Finds, finds);
    QFETCH(QStringList, lines);
    QFETCH(QStringList, areas);

    PdfItemHitAreaBuilder builder(finds);
    builder.addLines(writtenLines(lines));
    QCOMPARE(describe(builder.hitAreas()), areas);
}

void PdfItemHitAreaTest::tapHitsTheFirstAreaHoldingIt_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QPointF>("tap");
    QTest::addColumn<QString>("item");

    // Page 3 holds "a" at (10, 10)-(50, 30) and "b" at (40, 20)-(90, 60); page 1 has no areas.
    QTest::newRow("inside") << 3 << QPointF(20, 15) << "a";
    QTest::newRow("left and top edges inside") << 3 << QPointF(10, 10) << "a";
    // The point lies on the right edge of b. QRectF::contains() counts points on the edges as
    // inside, so it alone would not give this result.
    QTest::newRow("right edge outside") << 3 << QPointF(90, 50) << "";
    QTest::newRow("bottom edge outside") << 3 << QPointF(60, 60) << "";
    // The point is inside both rectangles, and the order of the page's list decides.
    QTest::newRow("overlap goes to the first") << 3 << QPointF(45, 25) << "a";
    // At y 35 the point is already below a, which ends at 30.
    QTest::newRow("only the second") << 3 << QPointF(45, 35) << "b";
    QTest::newRow("outside every area") << 3 << QPointF(5, 5) << "";
    // A page that has no entry in the map must give no item instead of an error.
    QTest::newRow("page without areas") << 1 << QPointF(20, 15) << "";
    QTest::newRow("no page") << 0 << QPointF(20, 15) << "";
    QTest::newRow("before the first page") << -1 << QPointF(20, 15) << "";
}

void PdfItemHitAreaTest::tapHitsTheFirstAreaHoldingIt()
{
    QFETCH(int, page);
    QFETCH(QPointF, tap);
    QFETCH(QString, item);

    // The finds say index 2 and the map key says 3: the same page, counted from 0 and from 1. Keep
    // a before b, as the overlap row depends on it.
    const PdfItemHitAreas areas { { 3,
        { PdfItemHitArea { find(2, "A", "a"), QRectF(QPointF(10, 10), QPointF(50, 30)) },
            PdfItemHitArea { find(2, "B", "b"), QRectF(QPointF(40, 20), QPointF(90, 60)) } } } };
    const auto tapped = findTappedItem(areas, page, tap);
    // No hit comes back as a null pointer and is compared as an empty name, which neither item
    // has.
    QCOMPARE(tapped ? tapped->itemName : QString(), item);
}

void PdfItemHitAreaTest::indexingReadsTheDocumentsWords()
{
    // Both pages print 4711, but the find belongs to index 1 only, so just the second page may get
    // an area.
    const auto document = PdfDocument::open(samplePdf({ SamplePage().withText(72, 700, "Hook 4711 fits"),
                                                SamplePage().withText(72, 700, "4711") }),
        QStringLiteral("parsed.pdf"));
    const auto tapped = find(1, "4711", "hook");

    const PdfItemHitAreas areas = indexPdfItemHitAreas(*document, { tapped });

    QCOMPARE(areas.size(), std::size_t(1));
    // The expected rectangle starts from the bounds the document itself reports, so the test does
    // not depend on font metrics.
    const QRectF word = document->pageTextLines(1).at(0).words.at(0).bounds;
    QCOMPARE(areas.at(2).at(0).rect, word.adjusted(-8, -8, 8, 8));
    // Within 8 points of the printed code still hits it.
    QCOMPARE(findTappedItem(areas, 2, word.topLeft() - QPointF(7.5, 7.5)), tapped);
    // Page 1 prints the code too, yet has no find, so a tap there gives nothing.
    QCOMPARE(findTappedItem(areas, 1, word.center()), nullptr);
}

void PdfItemHitAreaTest::indexingFailureKeepsTheAreasFoundBefore()
{
    // Three equal pages, of which only the middle one fails, show what happens both before and
    // after the error.
    const DocumentFailingOnPage2 document(
        PdfDocument::open(samplePdf(std::vector<SamplePage>(3, SamplePage().withText(72, 700, "4711"))),
            QStringLiteral("parsed.pdf")));
    // Has to exist before the indexing runs, or the message would be missed.
    MessageCapture capture;

    const PdfItemHitAreas areas = indexPdfItemHitAreas(
        document, { find(0, "4711", "first"), find(1, "4711", "second"), find(2, "4711", "third") });

    // Page 3 is readable and has a find, but gets no area: indexing stops at the first failing
    // page instead of skipping it.
    QCOMPARE(areas.size(), std::size_t(1));
    QCOMPARE(areas.at(1).at(0).item->itemName, QStringLiteral("first"));
    // Comparing the whole list also proves that the failure is reported once, with the text of the
    // exception.
    QCOMPARE(capture.messagesOf("veltra.pdf"),
        QStringList({ "PDF item hit-area indexing failed: page 2 is damaged" }));
}

QTEST_GUILESS_MAIN(PdfItemHitAreaTest)
#include "PdfItemHitAreaTest.moc"
