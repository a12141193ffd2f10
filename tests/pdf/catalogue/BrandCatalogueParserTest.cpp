// Preparing a brand catalogue: the finds of the catalogue items, the record made of them, the
// parsed copy (same text and content, a translucent yellow box over each find) and the errors of
// catalogue copies that cannot be read.

#include "pdf/catalogue/BrandCatalogueParser.h"

#include "HighlightProbe.h"
#include "RunTask.h"
#include "SamplePdf.h"
#include "pdf/catalogue/CatalogueFindsFile.h"
#include "pdf/engine/PdfDocument.h"
#include "pdf/engine/PdfDocumentError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>

namespace {

// Every test files its catalogue under this name. The parser reads it from the name with ".pdf"
// added and writes the copy to the name with "_parsed.pdf" added, both in the test's folder.
const QString kName = QStringLiteral("0cc175b9c0f1b6a831c399e269772661");

// The group is the same for all items, so finds can be told apart only by code and name, the two
// things describe() prints.
std::shared_ptr<ItemModel> item(const QString& code, const QString& name)
{
    return std::make_shared<ItemModel>(
        ItemModel { 0, code, name, QStringLiteral("G1"), QStringLiteral("Group") });
}

// Page 1: "1234" twice as a word, once inside "foo-1234"; "12" once; "777" only inside "777-X".
// Page 2: "1234" once. Page 3: no codes.
std::vector<SamplePage> cataloguePages()
{
    // The origin is at the lower-left, so falling y values (760, 700, 640) print the lines from
    // top to bottom. This is the order in which the finds of a page are expected.
    return {
        SamplePage()
            .withText(72, 760, "AB 1234 foo-1234")
            .withText(72, 700, "12 kit 1234")
            .withText(72, 640, "777-X spare"),
        SamplePage().withText(300, 400, "1234 end"),
        SamplePage().withText(72, 760, "Terms of sale"),
    };
}

// A catalogue long enough to be read by several threads: every page prints "1234", every odd page
// "12" as well.
std::vector<SamplePage> longCataloguePages(int pages)
{
    // Page numbers count from 0 here: of 12 pages, those at 1, 3, 5, 7, 9 and 11 print "12", which
    // makes six finds of "12" and twelve of "1234".
    std::vector<SamplePage> long_;
    for (int page = 0; page < pages; ++page)
        long_.push_back(SamplePage().withText(72, 760, page % 2 ? "12 and 1234" : "1234 alone"));
    return long_;
}

// Writes a find as "page:code:name" with the page counted from 0. The code is the one printed in
// the catalogue, so a find of the item AB1234 under the prefix AB reads "0:1234:Needle".
QStringList describe(const std::vector<CatalogueFind>& finds)
{
    QStringList described;
    for (const CatalogueFind& find : finds)
        described << QStringLiteral("%1:%2:%3").arg(find.pageIndex).arg(find.itemCode, find.itemName);
    return described;
}

// A missing file and an empty one both give an empty array, so callers that care about the
// difference check for the file separately.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The handles refer to objects of the given QPDF, which must stay alive while they are used. An
// index past the last page throws.
std::vector<QPDFObjectHandle> contentStreamsOf(QPDF& pdf, std::size_t pageIndex)
{
    return QPDFPageDocumentHelper(pdf).getAllPages().at(pageIndex).getPageContents();
}

// Copies the bytes, so the result stays valid after the buffer is released.
QByteArray bytesOf(const std::shared_ptr<Buffer>& buffer)
{
    return QByteArray(reinterpret_cast<const char*>(buffer->getBuffer()), qsizetype(buffer->getSize()));
}

} // namespace

class BrandCatalogueParserTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void findsFollowCatalogueThenDocumentOrder();
    void emptyPrefixLooksForWholeCodes();
    void recordHoldsEveryFind();
    void parsedCopyKeepsTextAndContent();
    void boxesAreVisibleWhereTheCodesArePrinted();
    void itemsWithEqualCodesEachDrawABox();
    void catalogueWithoutFindsStillGetsAParsedCopy();
    void unreadableCatalogueRaisesAndWritesNoParsedCopy_data();
    void unreadableCatalogueRaisesAndWritesNoParsedCopy();
    void findsOfALongCatalogueKeepDocumentOrder();
    void unwritableParsedCopyRaises();
    void progressReachesTheCallingThreadPageByPage();

private:
    ParsedCatalogue parse(const QString& prefix, std::vector<std::shared_ptr<ItemModel>> items,
        BrandCatalogueParser::Progress onProgress = {});

    // The parser works inside this folder. Each init() replaces both, and replacing a
    // QTemporaryDir deletes the old folder with all files in it.
    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<BrandCatalogueParser> m_parser;
};

// Runs before each test function and each data row. Tests that need another catalogue overwrite or
// remove the one written here.
void BrandCatalogueParserTest::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_folder->isValid());
    m_parser = std::make_unique<BrandCatalogueParser>(m_folder->path());
    writeSamplePdf(m_parser->cataloguePath(kName), cataloguePages());
}

ParsedCatalogue BrandCatalogueParserTest::parse(const QString& prefix,
    std::vector<std::shared_ptr<ItemModel>> items, BrandCatalogueParser::Progress onProgress)
{
    // Runs the task to its end and hands back its result. An error raised while parsing comes out
    // of this call, which the tests of failing catalogues rely on.
    return runTask(m_parser->extractText(prefix, kName, std::move(items), std::move(onProgress)));
}

void BrandCatalogueParserTest::findsFollowCatalogueThenDocumentOrder()
{
    // With the prefix AB, AB1234 is looked for as 1234 and AB12AB as 12, so the prefix is dropped
    // at the end of a code as well. The code 1234 has no prefix and is taken as it is. AB777 finds
    // nothing, as 777 is printed only as part of 777-X, and foo-1234 gives no find of 1234 either.
    const ParsedCatalogue parsed = parse(QStringLiteral("AB"),
        { item("AB1234", "Needle"), item("AB12AB", "Hook"), item("1234", "Needle, old code"),
            item("AB777", "Bobbin"), item("ZZ9", "Not printed") });

    // The order of the items comes first, then the page, then the place on the page. Two items
    // with the same printed code each get their own three finds.
    QCOMPARE(describe(parsed.finds),
        QStringList({ "0:1234:Needle", "0:1234:Needle", "1:1234:Needle", "0:12:Hook",
            "0:1234:Needle, old code", "0:1234:Needle, old code", "1:1234:Needle, old code" }));
    // The two finds of "1234" on page 1 are the two words, left to right.
    QVERIFY(parsed.finds[0].bounds.top() < parsed.finds[1].bounds.top());
}

void BrandCatalogueParserTest::emptyPrefixLooksForWholeCodes()
{
    // Nothing is cut off without a prefix, so AB1234 is looked for whole. The page prints "AB
    // 1234" with a space, which makes two words, and only the item 1234 is found.
    const ParsedCatalogue parsed
        = parse(QString(), { item("AB1234", "Needle"), item("1234", "Needle, old code") });
    QCOMPARE(describe(parsed.finds),
        QStringList({ "0:1234:Needle, old code", "0:1234:Needle, old code", "1:1234:Needle, old code" }));
}

void BrandCatalogueParserTest::recordHoldsEveryFind()
{
    // Hook comes first in the item list this time, so its find also leads the record, although
    // 1234 is printed above 12 on the page.
    const PdfBrandModel brand
        = parse(QStringLiteral("AB"), { item("AB12AB", "Hook"), item("AB1234", "Needle") }).toPdfBrandModel();

    QCOMPARE(brand.id, qint64(0));
    QCOMPARE(brand.uuid, QString(""));
    QCOMPARE(brand.name, kName);
    QCOMPARE(brand.path, m_folder->filePath(kName + "_parsed.pdf"));
    // Written as "id:page:code:name". The page number in the record still counts from 0, so the
    // find on the second page reads "0:1:1234:Needle".
    QStringList items;
    for (const auto& find : brand.items)
        items << QStringLiteral("%1:%2:%3:%4")
                     .arg(find->id)
                     .arg(find->pageNumber)
                     .arg(find->itemCode, find->itemName);
    QCOMPARE(items, QStringList({ "0:0:12:Hook", "0:0:1234:Needle", "0:0:1234:Needle", "0:1:1234:Needle" }));

    // The same finds stay beside the parsed copy for searches over every catalogue.
    QStringList kept;
    // The leading 0 is a fixed text that makes the two lists comparable. Page, code, name and
    // order are checked against the record, the id is not.
    for (const ItemPdfModel& find :
        CatalogueFindsFile::read(CatalogueFindsFile::pathOf(m_folder->path(), kName)))
        kept << QStringLiteral("0:%1:%2:%3").arg(find.pageNumber).arg(find.itemCode, find.itemName);
    QCOMPARE(kept, items);
}

void BrandCatalogueParserTest::parsedCopyKeepsTextAndContent()
{
    const ParsedCatalogue parsed = parse(QStringLiteral("AB"), { item("AB1234", "Needle") });

    // The boxes are drawn shapes, so the text read from the copy must be the same as that of the
    // catalogue.
    QCOMPARE(PdfDocument::openFile(parsed.path)->textLines(),
        PdfDocument::openFile(m_parser->cataloguePath(kName))->textLines());

    // Both files are opened with qpdf to look at the raw page objects. The two QPDF objects are
    // declared before the handles taken from them and so outlive them.
    QPDF original;
    original.processFile(m_parser->cataloguePath(kName).toStdString().c_str());
    QPDF copy;
    copy.processFile(parsed.path.toStdString().c_str());
    std::vector<QPDFObjectHandle> originalContent = contentStreamsOf(original, 0);
    std::vector<QPDFObjectHandle> copiedContent = contentStreamsOf(copy, 0);
    QCOMPARE(originalContent.size(), std::size_t(1));
    // The page's single content stream becomes three: one that saves the graphics state, the old
    // stream, and one that restores the state and draws the boxes.
    QCOMPARE(copiedContent.size(), std::size_t(3));
    // The q here pairs with the Q that opens the third stream. Without the pair a transform or
    // clip left over from the page's own content would move or cut the boxes.
    QCOMPARE(bytesOf(copiedContent[0].getStreamData()), QByteArray("q\n"));
    // The raw data is compared before any decoding, so the old stream must have been carried over
    // byte for byte and not compressed anew.
    QCOMPARE(bytesOf(copiedContent[1].getRawStreamData()), bytesOf(originalContent[0].getRawStreamData()));
    const QByteArray boxes = bytesOf(copiedContent[2].getStreamData());
    // After the Q, gs picks the graphics state that holds the opacity and "1 1 0 rg" sets the fill
    // to yellow.
    QVERIFY2(boxes.startsWith("\nQ\nq /VeltraHighlight1 gs 1 1 0 rg "), boxes.constData());
    // One rectangle for each find on the page: 1234 stands there twice as a word, and foo-1234
    // gets none.
    QCOMPARE(boxes.count(" re f Q\n"), 2);

    // Resources may be inherited from the page tree, which getAttribute() follows. The false
    // leaves a shared dictionary as it is, since the test only reads.
    QPDFObjectHandle state = QPDFPageDocumentHelper(copy)
                                 .getAllPages()
                                 .at(0)
                                 .getAttribute("/Resources", false)
                                 .getKey("/ExtGState")
                                 .getKey("/VeltraHighlight1");
    // The /ca entry is the opacity of fills. At 0.5 the text under a box stays readable.
    QCOMPARE(state.getKey("/ca").getNumericValue(), 0.5);

    // A page without finds is left alone.
    QCOMPARE(contentStreamsOf(copy, 2).size(), std::size_t(1));
}

void BrandCatalogueParserTest::boxesAreVisibleWhereTheCodesArePrinted()
{
    const ParsedCatalogue parsed
        = parse(QStringLiteral("AB"), { item("AB1234", "Needle"), item("AB12", "Hook") });
    const QImage page = HighlightProbe::renderPage(parsed.path, 0);
    const QImage original = HighlightProbe::renderPage(m_parser->cataloguePath(kName), 0);

    // Only the first page is rendered, so the find on the second page is passed over. Three finds
    // are left to check: 1234 twice and 12 once.
    for (const CatalogueFind& find : parsed.finds) {
        if (find.pageIndex != 0)
            continue;
        // The find's bounds and colourAt() both use points in display coordinates, so the centre
        // needs no conversion. It may fall on a letter or on paper, and the yellow test accepts
        // either because it works over any grey.
        const QPointF centre = find.bounds.center();
        QVERIFY2(HighlightProbe::isHalfYellow(HighlightProbe::colourAt(page, centre)),
            qPrintable(
                find.itemCode + " at " + QString::number(centre.x()) + "," + QString::number(centre.y())));
        // The same point of the catalogue has no yellow, which shows that the tint comes from the
        // parsed copy.
        QVERIFY(HighlightProbe::isUnmarked(HighlightProbe::colourAt(original, centre)));
    }
    // Words that are no code and the empty page stay as they were.
    for (const PdfTextLine& line : PdfDocument::openFile(parsed.path)->pageTextLines(0)) {
        for (const PdfTextWord& word : line.words) {
            if (word.text != "1234" && word.text != "12")
                QVERIFY2(HighlightProbe::isUnmarked(HighlightProbe::colourAt(page, word.bounds.center())),
                    qPrintable(word.text));
        }
    }
    QVERIFY(HighlightProbe::isUnmarked(HighlightProbe::colourAt(page, QPointF(300, 500))));
}

void BrandCatalogueParserTest::itemsWithEqualCodesEachDrawABox()
{
    // AB1234 without its prefix and 1234 are the same printed code, so the single 1234 on the
    // second page is found twice and gets two boxes, one over the other.
    const ParsedCatalogue parsed
        = parse(QStringLiteral("AB"), { item("AB1234", "Needle"), item("1234", "Needle, old") });
    const QImage page = HighlightProbe::renderPage(parsed.path, 1);

    // Two boxes at 50 % over white leave a quarter of the blue.
    const QColor colour = HighlightProbe::colourAt(page, parsed.finds.at(2).bounds.center());
    // Blue falls from 255 to about 128 under the first box and to about 64 under the second, while
    // red stays at 255. The difference is 255 - 64 = 191, where a single box would leave about
    // 127. The 12 allows for rounding and smoothing. The find at index 2 is the first item's on
    // the second page, after its two on the first.
    QVERIFY2(qAbs(colour.red() - colour.blue() - 191) <= 12, qPrintable(colour.name()));
}

void BrandCatalogueParserTest::catalogueWithoutFindsStillGetsAParsedCopy()
{
    // 999 is printed nowhere, so there is nothing to draw, yet the copy must still be written with
    // the text unchanged.
    const ParsedCatalogue parsed = parse(QStringLiteral("AB"), { item("AB999", "Not printed") });

    QVERIFY(parsed.finds.empty());
    QVERIFY(parsed.toPdfBrandModel().items.empty());
    QVERIFY(QFile::exists(parsed.path));
    QCOMPARE(PdfDocument::openFile(parsed.path)->textLines(),
        PdfDocument::openFile(m_parser->cataloguePath(kName))->textLines());
}

// The error column holds the start of the message, with %1 standing for the catalogue's path. The
// text for a missing file ends in a colon, as the reason that follows it depends on the system.
void BrandCatalogueParserTest::unreadableCatalogueRaisesAndWritesNoParsedCopy_data()
{
    QTest::addColumn<bool>("catalogueExists");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("olderParsedCopy");
    QTest::addColumn<QString>("error");

    QTest::newRow("missing") << false << QByteArray() << false << "Cannot read the PDF file %1:";
    QTest::newRow("no PDF") << true << QByteArray("<html>Not found</html>") << false
                            << "Cannot open %1: it is not a PDF document";
    QTest::newRow("no PDF, older parsed copy")
        << true << QByteArray("") << true << "Cannot open %1: it is not a PDF document";
}

void BrandCatalogueParserTest::unreadableCatalogueRaisesAndWritesNoParsedCopy()
{
    QFETCH(bool, catalogueExists);
    QFETCH(QByteArray, content);
    QFETCH(bool, olderParsedCopy);
    QFETCH(QString, error);

    const QString cataloguePath = m_parser->cataloguePath(kName);
    const QString parsedPath = m_parser->parsedCopyPath(kName);
    // init() has written a readable catalogue, which must go first so that the missing file is
    // really missing.
    QVERIFY(QFile::remove(cataloguePath));
    if (catalogueExists) {
        // The file closes at the end of the block, which flushes it before the parser reads it.
        QFile catalogue(cataloguePath);
        QVERIFY(catalogue.open(QIODevice::WriteOnly) && catalogue.write(content) == content.size());
    }
    // The older copy is a complete PDF, so it could be opened and used if the parser fell back on
    // it. The test expects the error all the same.
    const QByteArray older = olderParsedCopy ? samplePdf(cataloguePages()) : QByteArray();
    if (olderParsedCopy) {
        QFile parsedCopy(parsedPath);
        QVERIFY(parsedCopy.open(QIODevice::WriteOnly) && parsedCopy.write(older) == older.size());
    }

    try {
        parse(QStringLiteral("AB"), { item("AB1234", "Needle") });
        // QFAIL returns from the function, so the checks further down run only after an error was
        // raised and caught.
        QFAIL("no error raised");
    } catch (const PdfDocumentError& raised) {
        const QString text = QString::fromUtf8(raised.what());
        QVERIFY2(text.startsWith(error.arg(cataloguePath)), qPrintable(text));
    }
    // A failed run neither creates a copy nor touches an older one, which must be the same byte
    // for byte.
    QCOMPARE(QFile::exists(parsedPath), olderParsedCopy);
    QCOMPARE(readAll(parsedPath), older);
    // No temporary file is left behind either.
    QCOMPARE(int(QDir(m_folder->path()).entryList(QDir::Files | QDir::Hidden).size()),
        int(catalogueExists) + int(olderParsedCopy));
}

void BrandCatalogueParserTest::findsOfALongCatalogueKeepDocumentOrder()
{
    constexpr int kPages = 12;
    writeSamplePdf(m_parser->cataloguePath(kName), longCataloguePages(kPages));

    const ParsedCatalogue parsed
        = parse(QStringLiteral("AB"), { item("AB12", "Hook"), item("AB1234", "Needle") });

    // All finds of the first item come before those of the second: six of 12 on the odd pages,
    // then twelve of 1234, one on each page. Results gathered by several threads have to be put
    // back into this order.
    QStringList expected;
    for (int page = 1; page < kPages; page += 2)
        expected << QStringLiteral("%1:12:Hook").arg(page);
    for (int page = 0; page < kPages; ++page)
        expected << QStringLiteral("%1:1234:Needle").arg(page);
    QCOMPARE(describe(parsed.finds), expected);
    // Every page got its box.
    for (int page = 0; page < kPages; ++page) {
        const QImage shown = HighlightProbe::renderPage(parsed.path, page);
        // The six finds of Hook come first, so the needle of page 0 is at index 6 and that of page
        // 11 at index 17.
        const CatalogueFind& needle = parsed.finds.at(std::size_t(kPages / 2 + page));
        QVERIFY2(HighlightProbe::isHalfYellow(HighlightProbe::colourAt(shown, needle.bounds.center())),
            qPrintable(QStringLiteral("page %1").arg(page + 1)));
    }
}

void BrandCatalogueParserTest::unwritableParsedCopyRaises()
{
    // A folder where the parsed copy belongs cannot be replaced by a file.
    const QString parsedPath = m_parser->parsedCopyPath(kName);
    // Makes a folder at the very path of the parsed copy. The parser can still read the catalogue
    // and fails only when it puts the copy in place.
    QVERIFY(QDir().mkpath(parsedPath));

    try {
        parse(QStringLiteral("AB"), { item("AB1234", "Needle") });
        QFAIL("no error raised");
    } catch (const PdfDocumentError& raised) {
        const QString text = QString::fromUtf8(raised.what());
        QVERIFY2(text.startsWith(QStringLiteral("Cannot write %1:").arg(parsedPath)), qPrintable(text));
    }
    QVERIFY(QFileInfo(parsedPath).isDir());
    // Only the catalogue is left as a file, so whatever the parser wrote before it failed has been
    // removed again.
    QCOMPARE(QDir(m_folder->path()).entryList(QDir::Files | QDir::Hidden),
        QStringList({ kName + QStringLiteral(".pdf") }));
}

void BrandCatalogueParserTest::progressReachesTheCallingThreadPageByPage()
{
    constexpr int kPages = 12;
    // Overwrites the catalogue from init(), so that there are twelve pages to report.
    writeSamplePdf(m_parser->cataloguePath(kName), longCataloguePages(kPages));
    QStringList expected;
    // Progress counts finished pages from 1, so the list runs from "1/12" to "12/12" with no page
    // left out or repeated.
    for (int page = 1; page <= kPages; ++page)
        expected << QStringLiteral("%1/%2").arg(page).arg(kPages);

    QStringList heard;
    QThread* const caller = QThread::currentThread();
    parse(QStringLiteral("AB"), { item("AB1234", "Needle") }, [&](int done, int total) {
        // A call from another thread adds " elsewhere" to its entry, so a failure shows directly
        // which report came from the wrong thread.
        heard << QStringLiteral("%1/%2%3").arg(done).arg(total).arg(
            QThread::currentThread() == caller ? "" : " elsewhere");
    });
    QCOMPARE(heard, expected);
}

// Starts a QCoreApplication only, as these tests create no widgets or windows and draw into
// images.
QTEST_GUILESS_MAIN(BrandCatalogueParserTest)
#include "BrandCatalogueParserTest.moc"
