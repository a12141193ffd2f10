// The PDF brand viewer on a catalogue made by the test, with the real viewer, renderer and store:
// the hit areas of the finds and what a click on them opens, the text selection, the items panel
// and its quantities reaching the wishlist and the chart, the zoom buttons, find in catalogue,
// the keys, the thumbnail pane (sizes, one request per page, a renderer that fails, bitmaps that
// arrive after the page closed) and the pointer over a code.

#include "pages/brand/WishlistPdfBrandViewerPage.h"

#include "ClientFixture.h"
#include "MessageCapture.h"
#include "PageTestWindow.h"
#include "PortalProcess.h"
#include "RunTask.h"
#include "SamplePdf.h"
#include "core/AppContext.h"
#include "pages/brand/CatalogueFindBar.h"
#include "pages/brand/CataloguePageBar.h"
#include "pages/brand/CatalogueThumbnailDelegate.h"
#include "pages/brand/CatalogueThumbnailModel.h"
#include "pages/brand/CatalogueThumbnailPane.h"
#include "pages/brand/CatalogueThumbnails.h"
#include "pages/brand/HitAreaHover.h"
#include "pages/chrome/CommonRoutes.h"
#include "pages/items/PdfItemRowList.h"
#include "pages/items/WishlistPdfItemPage.h"
#include "pages/wishlist/WishlistRowTile.h"
#include "pdf/catalogue/BrandCatalogueParser.h"
#include "pdf/catalogue/PreparedCatalogueFinds.h"
#include "pdf/engine/PdfDocument.h"
#include "pdf/viewer/PdfItemHitAreas.h"
#include "ui/kit/ActiveTheme.h"
#include "ui/kit/AppFloatingButton.h"
#include "ui/kit/AppIconButton.h"
#include "ui/pdfviewer/PdfPageView.h"
#include "ui/pdfviewer/PdfViewer.h"
#include "ui/wishlist/WishlistQuantityRow.h"

#include <QAccessible>
#include <QCoroTimer>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QUuid>
#include <algorithm>
#include <chrono>
#include <map>
#include <ranges>
#include <stdexcept>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// Where the catalogue made by the test prints its codes: page 3 holds A100 and, one line below so
// that their areas overlap, B200, and C300 far from both; page 4 holds D400; pages 1 and 2 no code.
struct PrintedCode
{
    // Counted from 0 as in the PDF engine, while the viewer and the keys of its areas count from
    // 1: index 2 is page 3.
    int pageIndex;
    // Points from the page's lower-left corner, the PDF convention, so the smaller y of B200 puts
    // it below A100.
    double x;
    double y;
    const char* code;
    const char* name;
};
// An area reaches 8 points past its word on each side. A100 and B200 are 12 points apart, less
// than their two facing margins of 16 together, which is why they overlap.
constexpr PrintedCode printedCodes[] {
    { 2, 100, 700, "A100", "Needle" },
    { 2, 100, 688, "B200", "Bobbin" },
    { 2, 300, 400, "C300", "Hook" },
    { 3, 100, 700, "D400", "Plate" },
};

// Writes the file and returns the finds that belong to it, both from the same table, so the viewer
// gets matching data without the parser. Calling it again with the same path and page size writes
// the same pages again and returns a fresh model that a test may change.
std::shared_ptr<PdfBrandModel> writeCatalogue(const QString& path, const QRectF& mediaBox)
{
    std::vector<SamplePage> pages(4);
    // Every page gets this line, so that a page without codes still has a word to click on.
    for (SamplePage& page : pages)
        page.withMediaBox(mediaBox).withText(60, 780, "Sewing parts");
    auto brand = std::make_shared<PdfBrandModel>();
    brand->name = u"catalogue"_s;
    brand->path = path;
    for (const PrintedCode& printed : printedCodes) {
        pages[std::size_t(printed.pageIndex)].withText(printed.x, printed.y, printed.code);
        brand->items.add(std::make_shared<ItemPdfModel>(ItemPdfModel {
            0, printed.pageIndex, QString::fromLatin1(printed.code), QString::fromLatin1(printed.name) }));
    }
    writeSamplePdf(path, pages);
    return brand;
}

// The bounds of a printed word, as the engine reads them.
QRectF wordBounds(const QString& path, int pageIndex, const QString& text)
{
    for (const PdfTextLine& line : PdfDocument::openFile(path)->pageTextLines(pageIndex)) {
        for (const PdfTextWord& word : line.words) {
            // The whole word has to match, and the first match on the page is returned.
            if (word.text == text)
                return word.bounds;
        }
    }
    // A word that is not found gives a null rectangle, which callers can tell by isValid.
    return {};
}

std::shared_ptr<WishlistModel> newWishlist()
{
    auto wishlist = std::make_shared<WishlistModel>();
    wishlist->uuid = QUuid::createUuid().toString(QUuid::WithoutBraces);
    return wishlist;
}

// The real renderer, counting the pages asked of it.
class CountingRenderer : public PdfPageRenderer
{
public:
    // The map is shared because the renderer itself is moved into the page, while the test still
    // has to read the counts.
    explicit CountingRenderer(std::shared_ptr<std::map<int, int>> requests)
        : m_requests(std::move(requests))
    { }
    QCoro::Task<std::optional<QByteArray>> getPage(
        int index, int width, int height, QString documentId) override
    {
        // Counted when the page is asked for, so a request counts even if its bitmap never
        // arrives.
        ++(*m_requests)[index];
        return PdfPageRenderer::getPage(index, width, height, std::move(documentId));
    }

private:
    std::shared_ptr<std::map<int, int>> m_requests;
};

// A renderer that cannot open any document.
class FailingRenderer : public PdfPageRenderer
{
public:
    QCoro::Task<QString> initializePdfRenderer(QByteArray, QString, std::optional<QString>) override
    {
        // Suspends first, so the failure arrives from the event loop after the call has returned.
        // The exception is kept in the task and thrown where the task is awaited.
        co_await QCoro::sleepFor(1ms);
        throw std::runtime_error("renderer out of order");
    }
};

// Grey pixels, a while after they were asked for, counted when they arrive. It touches nothing of
// the renderer once asked, so the renderer may be gone by then.
QCoro::Task<std::optional<QByteArray>> slowPixels(int width, int height, std::shared_ptr<int> delivered)
{
    co_await QCoro::sleepFor(300ms);
    // The counter was passed by value, so the coroutine keeps it alive even when the page and the
    // renderer are gone.
    ++*delivered;
    // Four bytes a pixel: 104 by 139 gives 57824 bytes. The cast comes first so that the product
    // is computed in qsizetype.
    co_return QByteArray(qsizetype(width) * height * 4, char(0x7f));
}

// The real renderer, answering no bitmap for one page.
class PageLosingRenderer : public PdfPageRenderer
{
public:
    explicit PageLosingRenderer(int lostPage)
        : m_lostPage(lostPage)
    { }
    QCoro::Task<std::optional<QByteArray>> getPage(
        int index, int width, int height, QString documentId) override
    {
        // The lost page answers with an empty optional, not an exception, so it fails by itself
        // while the renderer stays in use for the others.
        if (index == m_lostPage)
            return noPixels();
        return PdfPageRenderer::getPage(index, width, height, std::move(documentId));
    }

private:
    // A coroutine of its own, which leaves getPage a plain function that can hand on the task of
    // the base class.
    static QCoro::Task<std::optional<QByteArray>> noPixels() { co_return std::nullopt; }

    int m_lostPage;
};

class SlowRenderer : public PdfPageRenderer
{
public:
    SlowRenderer(std::shared_ptr<int> requested, std::shared_ptr<int> delivered)
        : m_requested(std::move(requested))
        , m_delivered(std::move(delivered))
    { }
    QCoro::Task<std::optional<QByteArray>> getPage(int, int width, int height, QString) override
    {
        // Counted at the request, while the other counter moves on arrival; the difference is the
        // number of bitmaps still on their way.
        ++*m_requested;
        return slowPixels(width, height, m_delivered);
    }

private:
    std::shared_ptr<int> m_requested;
    std::shared_ptr<int> m_delivered;
};

PdfPageView* pagesOf(WishlistPdfBrandViewerPage* page)
{
    return page->viewer()->findChild<PdfPageView*>(u"pdfPages"_s);
}

QStringList panelCodes(const WishlistPdfBrandViewerPage* page)
{
    // Stays empty when no panel is open, so tests compare with an empty list to say that nothing
    // opened.
    QStringList codes;
    if (const WishlistPdfItemPage* panel = page->itemsPanel()) {
        for (const auto& row : panel->rows())
            codes.append(row->itemCode.value_or(QString()));
    }
    return codes;
}

// The open panel makes its rows from the event loop once it shows; waits until all are there.
bool panelRowsMade(const WishlistPdfBrandViewerPage* page)
{
    return QTest::qWaitFor([page] {
        const WishlistPdfItemPage* panel = page->itemsPanel();
        // The panel knows its item rows at once, but their widgets follow later; the counts agree
        // when the last one is made.
        return panel && panel->rowList()->rows().size() == qsizetype(panel->rows().size());
    });
}

bool panelHighlightsFirst(const WishlistPdfBrandViewerPage* page)
{
    // Expects an open panel and does not check for one. Called before panelRowsMade it could find
    // no row yet and answer false.
    const auto rows = page->itemsPanel()->rowList()->rows();
    return !rows.isEmpty() && rows.front()->isHighlighted();
}

QAbstractItemModel* thumbnailModel(const WishlistPdfBrandViewerPage* page)
{
    return page->thumbnailPane()->list()->model();
}

} // namespace

// Most tests go through showAtPage, which writes the catalogue, pushes the viewer, waits until its
// areas are indexed and jumps to a page. They then act on a point of the page taken from
// wordBounds, so a click or a pointer move lands on the printed word wherever the layout puts it.
// The panel opens during the click, but its row widgets come later, so panelRowsMade has to stand
// before a check on them. Tests of the thumbnails hand in their own renderer.
class WishlistPdfBrandViewerPageTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void findsBecomeHitAreasOfTheirPages();
    void preparedFindsGiveTheAreasTheDocumentGives();
    void clickOnTheCataloguePage_data();
    void clickOnTheCataloguePage();
    void selectedTextOpensTheCurrentPagesPanel_data();
    void selectedTextOpensTheCurrentPagesPanel();
    void repeatedClickKeepsThePanelAndEscCloses();
    void thumbnailsStepAsideForThePanelInANarrowWindow_data();
    void thumbnailsStepAsideForThePanelInANarrowWindow();
    void quantitySetInThePanelReachesTheWishlistAndTheChart();
    void customItemButtonOpensTheCustomRow();
    void zoomButtonsStepBetweenOneAndThree();
    void wheelZoomMovesTheButtonsStates();
    void findInCatalogueJumpsToThePageAndOpensItsPanel();
    void keysTurnThePagesAndThePaneFollows();
    void pointerOverACodeShowsAHandAndAnOutline();
    void markedCodesAreButtonsForAssistiveTools();
    void markedCodesSayTheQuantityInTheWishlist();
    void thumbnailKeepsTheWidthAndScalesTheHeight();
    void everyPageIsAskedOnceAndAClickJumps();
    void failingRendererLeavesOnePlaceholderPerPage();
    void placeholderRingsTurnWhileThePagesRender();
    void failedThumbnailsShowTheErrorLook_data();
    void failedThumbnailsShowTheErrorLook();
    void bitmapsArrivingAfterCloseAreDropped();
    void unreadableCatalogueKeepsTheViewerWithoutAreas();
    void goToPageWithCtrlG_data();
    void goToPageWithCtrlG();
    void reopensWhereTheUserLeftIt_data();
    void reopensWhereTheUserLeftIt();
    void fitButtonsReturnToZoomOne();
    void panelEdgeDragsItsWidthAndTheWidthIsKept();
    void pointedPanelRowMarksItsCodeOnThePage();
    void pointedCodeOutlinesItsPanelRow();
    void outlineGoesWhenThePanelOpens();
    void panelLiesOverThePageInANarrowWindow_data();
    void panelLiesOverThePageInANarrowWindow();

private:
    // The default is the real renderer; a test passes its own to count, delay or break the drawing
    // of the thumbnails.
    WishlistPdfBrandViewerPage* show(PageTestWindow& window, std::shared_ptr<PdfBrandModel> brand,
        std::unique_ptr<PdfPageRenderer> renderer = std::make_unique<PdfPageRenderer>());
    // Shows the viewer on the test's catalogue at `pageNumber`, its areas indexed.
    WishlistPdfBrandViewerPage* showAtPage(PageTestWindow& window, int pageNumber,
        std::unique_ptr<PdfPageRenderer> renderer = std::make_unique<PdfPageRenderer>());
    static void clickPagePoint(WishlistPdfBrandViewerPage* page, int pageNumber, const QPointF& pagePoint);

    PortalProcess m_portal;
    std::unique_ptr<ClientFixture> m_client;
    // Removed with its content when the test object is destroyed.
    QTemporaryDir m_files;
    // The viewer gets this same object, so a test sees in it what was set in the panel. It is new
    // for each test, which keeps quantities from carrying over.
    std::shared_ptr<WishlistModel> m_wishlist;
    QString m_cataloguePath;
};

void WishlistPdfBrandViewerPageTest::initTestCase()
{
    QVERIFY2(m_portal.start(), qPrintable(m_portal.errorString()));
    QVERIFY(m_files.isValid());
    m_cataloguePath = m_files.filePath(u"catalogue_parsed.pdf"_s);
    // Written once here so that the path holds a catalogue from the start; the tests write it
    // again when they need its model.
    writeCatalogue(m_cataloguePath, QRectF(0, 0, 595, 842));
}

void WishlistPdfBrandViewerPageTest::init()
{
    m_portal.clearFaults();
    m_client = std::make_unique<ClientFixture>(m_portal);
    m_client->openStore();
    m_client->storeSession(m_portal.demoEmail(), m_portal.demoPassword());
    m_wishlist = newWishlist();
}

void WishlistPdfBrandViewerPageTest::cleanup()
{
    m_client.reset();
}

WishlistPdfBrandViewerPage* WishlistPdfBrandViewerPageTest::show(
    PageTestWindow& window, std::shared_ptr<PdfBrandModel> brand, std::unique_ptr<PdfPageRenderer> renderer)
{
    if (!window.waitForOnlyPage(CommonRoutes::home))
        return nullptr;
    auto* page = new WishlistPdfBrandViewerPage(
        m_client->book(), std::move(brand), m_wishlist, nullptr, std::move(renderer));
    window.router().pushPage(page);
    // A page count above zero means that the document is loaded, without which a jump or a click
    // has nothing to work on.
    if (!QTest::qWaitFor([&] { return window.router().top() == page && page->pageCount() > 0; }, 20'000)
        || !window.waitForTransitions())
        return nullptr;
    return page;
}

WishlistPdfBrandViewerPage* WishlistPdfBrandViewerPageTest::showAtPage(
    PageTestWindow& window, int pageNumber, std::unique_ptr<PdfPageRenderer> renderer)
{
    WishlistPdfBrandViewerPage* page
        = show(window, writeCatalogue(m_cataloguePath, QRectF(0, 0, 595, 842)), std::move(renderer));
    // A click before the areas are indexed would find no code, so this wait belongs before every
    // test that points at one.
    if (!page || !QTest::qWaitFor([&] { return page->hitAreasReady(); }, 20'000))
        return nullptr;
    page->viewer()->controller().jumpToPage(pageNumber);
    // The page's own number follows the controller, so it is waited for rather than read right
    // after the jump.
    if (!QTest::qWaitFor([&] { return page->currentPage() == pageNumber; }, 5'000))
        return nullptr;
    return page;
}

void WishlistPdfBrandViewerPageTest::clickPagePoint(
    WishlistPdfBrandViewerPage* page, int pageNumber, const QPointF& pagePoint)
{
    PdfPageView* pages = pagesOf(page);
    // viewportPoint counts pages from 0 and turns page points into viewport pixels, so the click
    // stays on its word at the zoom and scroll position of the moment.
    QTest::mouseClick(
        pages->viewport(), Qt::LeftButton, {}, pages->viewportPoint(pageNumber - 1, pagePoint).toPoint());
}

void WishlistPdfBrandViewerPageTest::findsBecomeHitAreasOfTheirPages()
{
    PageTestWindow window;
    WishlistPdfBrandViewerPage* page = showAtPage(window, 1);
    QVERIFY(page);

    QStringList areas;
    for (const auto& [pageNumber, pageAreas] : page->hitAreas()) {
        for (const PdfItemHitArea& area : pageAreas)
            areas.append(QString::number(pageNumber) + u':' + area.item->itemCode);
    }
    // Pages 1 and 2 have no finds and add nothing; within page 3 the order is that of the brand's
    // items.
    QCOMPARE(areas, (QStringList { u"3:A100"_s, u"3:B200"_s, u"3:C300"_s, u"4:D400"_s }));
    const QRectF word = wordBounds(m_cataloguePath, 2, u"C300"_s);
    // The third area of page 3 is C300: the word's bounds grown by 8 points on each side.
    QCOMPARE(page->hitAreas().at(3).at(2).rect, word.adjusted(-8, -8, 8, 8));
}

void WishlistPdfBrandViewerPageTest::preparedFindsGiveTheAreasTheDocumentGives()
{
    QTemporaryDir brandFolder;
    writeCatalogue(brandFolder.filePath(u"catalogue.pdf"_s), QRectF(0, 0, 595, 842));
    std::vector<std::shared_ptr<ItemModel>> items;
    // These items carry no page, unlike those of writeCatalogue, so the parser has to find each
    // code in the file itself.
    for (const PrintedCode& printed : printedCodes) {
        auto item = std::make_shared<ItemModel>();
        item->itemCode = QString::fromLatin1(printed.code);
        item->itemName = QString::fromLatin1(printed.name);
        items.push_back(std::move(item));
    }
    const ParsedCatalogue parsed
        = runTask(BrandCatalogueParser(brandFolder.path()).extractText(QString(), u"catalogue"_s, items));
    // Makes sure that prepared finds exist; without them the comparison below would not test what
    // was saved at preparation.
    QVERIFY2(PreparedCatalogueFinds::of(parsed.path), "the viewer opens the catalogue just prepared");
    auto brand = std::make_shared<PdfBrandModel>(parsed.toPdfBrandModel());
    PageTestWindow window;
    WishlistPdfBrandViewerPage* page = show(window, brand);
    QVERIFY(page);
    QTRY_VERIFY_WITH_TIMEOUT(page->hitAreasReady(), 20'000);

    // The reference: areas read from the document directly, for the same items that the viewer was
    // given.
    const PdfItemHitAreas read = indexPdfItemHitAreas(
        *PdfDocument::openFile(parsed.path), std::vector(brand->items.begin(), brand->items.end()));
    const auto describe = [](const PdfItemHitAreas& areas) {
        QStringList described;
        for (const auto& [pageNumber, pageAreas] : areas) {
            for (const PdfItemHitArea& area : pageAreas)
                described.append(u"%1:%2@%3,%4,%5,%6"_s.arg(pageNumber)
                                     .arg(area.item->itemCode)
                                     .arg(area.rect.left())
                                     .arg(area.rect.top())
                                     .arg(area.rect.right())
                                     .arg(area.rect.bottom()));
        }
        return described;
    };
    // Compares page, code and all four edges as text, so a difference shows up readably in the
    // failure message.
    QCOMPARE(describe(page->hitAreas()), describe(read));
    // Pages 3 and 4. This also rules out that two empty results were compared.
    QCOMPARE(page->hitAreas().size(), std::size_t(2));
}

void WishlistPdfBrandViewerPageTest::clickOnTheCataloguePage_data()
{
    QTest::addColumn<int>("pageNumber");
    QTest::addColumn<QString>("word");
    // Where the click lands, from the word's top-left corner, in points.
    QTest::addColumn<QPointF>("offset");
    QTest::addColumn<QStringList>("panel");

    // The clicked item moves to the front and the others keep their stored order behind it.
    QTest::newRow("on a marked code: its item first")
        << 3 << u"C300"_s << QPointF(10, 4) << QStringList { u"C300"_s, u"A100"_s, u"B200"_s };
    // The margin is 8 points, so 6 points outside the word is still in its area and 12 points, in
    // the next row, is not.
    QTest::newRow("6 points left of the code still hits it")
        << 3 << u"C300"_s << QPointF(-6, 4) << QStringList { u"C300"_s, u"A100"_s, u"B200"_s };
    QTest::newRow("12 points left of the code hits nothing")
        << 3 << u"C300"_s << QPointF(-12, 4) << QStringList {};
    // The point is 2 points below the top of B200's word and within the margin under A100. The
    // areas are tried in the order they were indexed, so A100 answers.
    QTest::newRow("on B200, inside A100's area too: the first indexed")
        << 3 << u"B200"_s << QPointF(10, 2) << QStringList { u"A100"_s, u"B200"_s, u"C300"_s };
    QTest::newRow("a page without finds opens nothing")
        << 1 << u"Sewing"_s << QPointF(10, 4) << QStringList {};
}

void WishlistPdfBrandViewerPageTest::clickOnTheCataloguePage()
{
    QFETCH(int, pageNumber);
    QFETCH(QString, word);
    QFETCH(QPointF, offset);
    QFETCH(QStringList, panel);
    PageTestWindow window;
    WishlistPdfBrandViewerPage* page = showAtPage(window, pageNumber);
    QVERIFY(page);
    const QRectF bounds = wordBounds(m_cataloguePath, pageNumber - 1, word);
    // A null rectangle would put the click near the corner of the page, and the rows that expect
    // no panel would then pass for the wrong reason.
    QVERIFY(bounds.isValid());

    clickPagePoint(page, pageNumber, bounds.topLeft() + offset);

    // Read right after the click without waiting: the panel and its item list are there when the
    // click returns.
    QCOMPARE(panelCodes(page), panel);
    if (!panel.isEmpty()) {
        QVERIFY(panelRowsMade(page));
        QVERIFY2(panelHighlightsFirst(page), "the clicked item is highlighted");
    }
}

void WishlistPdfBrandViewerPageTest::selectedTextOpensTheCurrentPagesPanel_data()
{
    QTest::addColumn<int>("pageNumber");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("panel");
    QTest::addColumn<bool>("highlighted");

    // The spaces around the code are ignored, as a selection by hand often takes some along.
    QTest::newRow("a code: that item first")
        << 3 << u" B200 "_s << QStringList { u"B200"_s, u"A100"_s, u"C300"_s } << true;
    QTest::newRow("part of a code") << 3 << u"C3"_s << QStringList { u"C300"_s, u"A100"_s, u"B200"_s }
                                    << true;
    QTest::newRow("text matching no item: stored order, nothing highlighted")
        << 3 << u"Sewing"_s << QStringList { u"A100"_s, u"B200"_s, u"C300"_s } << false;
    // A100 exists on page 3, but the text is looked up on the current page alone.
    QTest::newRow("a page without finds opens nothing") << 1 << u"A100"_s << QStringList {} << false;
}

void WishlistPdfBrandViewerPageTest::selectedTextOpensTheCurrentPagesPanel()
{
    QFETCH(int, pageNumber);
    QFETCH(QString, text);
    QFETCH(QStringList, panel);
    QFETCH(bool, highlighted);
    PageTestWindow window;
    WishlistPdfBrandViewerPage* page = showAtPage(window, pageNumber);
    QVERIFY(page);

    // Emits the viewer's signal directly instead of dragging over text, so the row decides the
    // exact text, spaces included.
    Q_EMIT page->viewer()->textSelectionChanged(text);

    QCOMPARE(panelCodes(page), panel);
    if (!panel.isEmpty()) {
        QVERIFY(panelRowsMade(page));
        QCOMPARE(panelHighlightsFirst(page), highlighted);
    }
}

void WishlistPdfBrandViewerPageTest::repeatedClickKeepsThePanelAndEscCloses()
{
    PageTestWindow window;
    WishlistPdfBrandViewerPage* page = showAtPage(window, 3);
    QVERIFY(page);
    const QPointF onC300 = wordBounds(m_cataloguePath, 2, u"C300"_s).center();
    clickPagePoint(page, 3, onC300);
    // A QPointer turns null if the panel is deleted, so the later comparison does not use a
    // dangling address.
    QPointer<WishlistPdfItemPage> first = page->itemsPanel();
    QVERIFY(first);

    clickPagePoint(page, 3, onC300);
    // The very same object: a second click on the same code must not rebuild the panel and lose
    // what was entered there.
    QCOMPARE(page->itemsPanel(), first.data());
    clickPagePoint(page, 3, wordBounds(m_cataloguePath, 2, u"A100"_s).center());
    // Another code does get a new panel, or the old one would still list C300 first.
    QVERIFY(page->itemsPanel() != first.data());
    QCOMPARE(panelCodes(page).value(0), u"A100"_s);

    // The key goes to the page view, so closing has to work while the focus is outside the panel.
    pagesOf(page)->setFocus();
    QTest::keyClick(pagesOf(page), Qt::Key_Escape);
    QCOMPARE(page->itemsPanel(), nullptr);
    // The widget of this name is the frame around the panel; it stays for the next opening and is
    // merely hidden.
    QVERIFY(page->findChild<QWidget*>(u"itemsPanel"_s)->isHidden());
}

void WishlistPdfBrandViewerPageTest::thumbnailsStepAsideForThePanelInANarrowWindow_data()
{
    QTest::addColumn<int>("windowWidth");
    QTest::addColumn<bool>("thumbnailsBesideThePanel");
    // The least width in pixels that the page view has to keep while the panel is open.
    QTest::addColumn<int>("narrowestPage");
    QTest::newRow("wide") << 1400 << true << 360;
    QTest::newRow("the usual width") << 1000 << true << 360;
    // Beside the thumbnails the page would keep less than 200 pixels.
    QTest::newRow("narrow") << 800 << false << 320;
}

void WishlistPdfBrandViewerPageTest::thumbnailsStepAsideForThePanelInANarrowWindow()
{
    QFETCH(int, windowWidth);
    QFETCH(bool, thumbnailsBesideThePanel);
    QFETCH(int, narrowestPage);
    PageTestWindow window;
    // Resized before the page is shown, so the viewer is laid out for this width from the
    // beginning.
    window.window().resize(windowWidth, 700);
    WishlistPdfBrandViewerPage* page = showAtPage(window, 3);
    QVERIFY(page);
    QVERIFY(page->thumbnailPane()->isVisible());

    clickPagePoint(page, 3, wordBounds(m_cataloguePath, 2, u"C300"_s).center());
    QVERIFY(page->itemsPanel());
    QTRY_VERIFY(page->itemsPanel()->isVisible());
    QCOMPARE(page->thumbnailPane()->isVisible(), thumbnailsBesideThePanel);
    // Waited for, because the layout takes the new widths after the panel has become visible.
    QTRY_VERIFY2(
        page->viewer()->width() >= narrowestPage, qPrintable(QString::number(page->viewer()->width())));

    // Closing brings the thumbnails back in the narrow window too, so stepping aside leaves no
    // lasting change.
    page->closeItemsPanel();
    QVERIFY(page->thumbnailPane()->isVisible());
}

void WishlistPdfBrandViewerPageTest::quantitySetInThePanelReachesTheWishlistAndTheChart()
{
    PageTestWindow window;
    WishlistPdfBrandViewerPage* page = showAtPage(window, 3);
    QVERIFY(page);
    // Six points below the centre of B200 is 18 below that of A100, past A100's margin but within
    // B200's own. Higher up, where the areas overlap, A100 would answer as the first indexed.
    clickPagePoint(page, 3, wordBounds(m_cataloguePath, 2, u"B200"_s).center() + QPointF(0, 6));
    QCOMPARE(panelCodes(page).value(0), u"B200"_s);
    QVERIFY(panelRowsMade(page));

    // The front row is B200, the clicked item, and one press takes it from nothing to 1.
    QTest::mouseClick(page->itemsPanel()->rowList()->rows().front()->plusButton(), Qt::LeftButton);

    // A single row: the items of the panel left untouched must not enter the wishlist.
    QCOMPARE(m_wishlist->wishlistItems.size(), std::size_t(1));
    QCOMPARE(m_wishlist->wishlistItems[0]->itemCode, std::optional<QString>(u"B200"_s));
    QCOMPARE(m_wishlist->wishlistItems[0]->itemQuantity, std::optional<qint64>(1));
    QTest::mouseClick(page->findChild<QPushButton*>(u"chartAction"_s), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(window.topName(), u"WishlistChartRoute"_s, 10'000);
    // The chart makes its tiles after its route is on top, hence the second wait.
    QTRY_COMPARE_WITH_TIMEOUT(window.router().top()->findChildren<WishlistRowTile*>().size(), 1, 10'000);
}

void WishlistPdfBrandViewerPageTest::customItemButtonOpensTheCustomRow()
{
    PageTestWindow window;
    WishlistPdfBrandViewerPage* page = showAtPage(window, 1);
    QVERIFY(page);
    QTest::mouseClick(page->findChild<QWidget*>(u"pdf_add_custom_item"_s), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(window.topName(), u"WishlistCustomItemRoute"_s, 10'000);
}

void WishlistPdfBrandViewerPageTest::zoomButtonsStepBetweenOneAndThree()
{
    PageTestWindow window;
    WishlistPdfBrandViewerPage* page = showAtPage(window, 1);
    QVERIFY(page);
    auto* zoomIn = page->findChild<AppFloatingButton*>(u"pdf_zoom_in"_s);
    auto* zoomOut = page->findChild<AppFloatingButton*>(u"pdf_zoom_out"_s);
    QCOMPARE(page->zoomLevel(), 1.0);
    QVERIFY(zoomIn->isEnabled());
    QVERIFY(!zoomOut->isEnabled());
    // Small buttons in the surface colour, not bare glyphs on the page.
    for (AppFloatingButton* button : { zoomIn, zoomOut }) {
        QCOMPARE(button->size(), QSize(40, 40));
        // Sampled near the left edge at half height, beside the glyph, where the button shows its
        // background.
        QCOMPARE(button->grab().toImage().pixelColor(4, 20), activeTheme().scheme.surface);
    }

    // Eight steps of 0.25 lead from 1.0 to 3.0. The button is checked before each press, so it
    // must not switch off early; after the last one it has to be off.
    for (int press = 1; press <= 8; ++press) {
        QVERIFY2(zoomIn->isEnabled(), qPrintable(u"before press %1"_s.arg(press)));
        QTest::mouseClick(zoomIn, Qt::LeftButton);
        QCOMPARE(page->zoomLevel(), 1.0 + 0.25 * press);
    }
    // The viewer's controller must hold the same level as the page, or the buttons would describe
    // a zoom that is not shown.
    QCOMPARE(page->viewer()->controller().zoomLevel(), 3.0);
    QVERIFY(!zoomIn->isEnabled());
    QVERIFY(zoomOut->isEnabled());
    QTest::mouseClick(zoomOut, Qt::LeftButton);
    QCOMPARE(page->zoomLevel(), 2.75);
    QVERIFY(zoomIn->isEnabled());
}

void WishlistPdfBrandViewerPageTest::wheelZoomMovesTheButtonsStates()
{
    PageTestWindow window;
    WishlistPdfBrandViewerPage* page = showAtPage(window, 1);
    QVERIFY(page);
    QWidget* viewport = pagesOf(page)->viewport();
    const QPointF centre = QRectF(viewport->rect()).center();
    // An angle of 120 is one notch of a common mouse wheel; the Control key makes it a zoom
    // instead of a scroll.
    QWheelEvent wheel(centre, viewport->mapToGlobal(centre), {}, QPoint(0, 120), Qt::NoButton,
        Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(viewport, &wheel);

    // Compared with 1.0 and with the controller, not with a fixed step, so the test does not tie
    // the wheel to the step of the buttons.
    QVERIFY(page->zoomLevel() > 1.0);
    QCOMPARE(page->zoomLevel(), page->viewer()->controller().zoomLevel());
    QVERIFY(page->findChild<AppFloatingButton*>(u"pdf_zoom_out"_s)->isEnabled());
}

void WishlistPdfBrandViewerPageTest::findInCatalogueJumpsToThePageAndOpensItsPanel()
{
    PageTestWindow window;
    WishlistPdfBrandViewerPage* page = showAtPage(window, 1);
    QVERIFY(page);
    pagesOf(page)->setFocus();
    QTest::keyClick(pagesOf(page), Qt::Key_F, Qt::ControlModifier);
    QLineEdit* field = page->findBar()->field();
    QTRY_VERIFY(field->hasFocus());

    // Matches the name of C300, "Hook", without regard to case, which leaves one entry for Return
    // to take.
    QTest::keyClicks(field, u"hook"_s);
    QCOMPARE(page->findBar()->list()->model()->rowCount(), 1);
    // The clear button that typing shows carries a name for assistive tools.
    int shownButtons = 0;
    for (QToolButton* button : field->findChildren<QToolButton*>()) {
        // The field may hold buttons it does not show at the moment; they are neither counted nor
        // asked for a name.
        if (!button->isVisible())
            continue;
        ++shownButtons;
        QVERIFY(!QAccessible::queryAccessibleInterface(button)->text(QAccessible::Name).isEmpty());
    }
    // Without this count the loop would also pass when no button was shown.
    QCOMPARE(shownButtons, 1);
    QTest::keyClick(field, Qt::Key_Return);

    QTRY_COMPARE(page->currentPage(), 3);
    // The result is not just a jump: the find opens the page's panel with its item in front, as a
    // click on the code does.
    QCOMPARE(panelCodes(page).value(0), u"C300"_s);
    QVERIFY(panelRowsMade(page));
    QVERIFY(panelHighlightsFirst(page));
    QVERIFY(page->findBar()->isHidden());
}

void WishlistPdfBrandViewerPageTest::keysTurnThePagesAndThePaneFollows()
{
    PageTestWindow window;
    WishlistPdfBrandViewerPage* page = showAtPage(window, 1);
    QVERIFY(page);
    pagesOf(page)->setFocus();

    QTest::keyClick(pagesOf(page), Qt::Key_PageDown);
    QTRY_COMPARE(page->currentPage(), 2);
    QTest::keyClick(pagesOf(page), Qt::Key_Right);
    QTRY_COMPARE(page->currentPage(), 3);
    QTest::keyClick(pagesOf(page), Qt::Key_Left);
    QTRY_COMPARE(page->currentPage(), 2);
    // Rows count from 0, so row 1 is page 2.
    QCOMPARE(page->thumbnailPane()->list()->currentIndex().row(), 1);
    QTest::keyClick(pagesOf(page), Qt::Key_Plus, Qt::ControlModifier);
    // One press equals one step of the zoom button.
    QCOMPARE(page->zoomLevel(), 1.25);
}

void WishlistPdfBrandViewerPageTest::pointerOverACodeShowsAHandAndAnOutline()
{
    PageTestWindow window;
    WishlistPdfBrandViewerPage* page = showAtPage(window, 3);
    QVERIFY(page);
    PdfPageView* pages = pagesOf(page);
    const QPoint onCode
        = pages->viewportPoint(2, wordBounds(m_cataloguePath, 2, u"C300"_s).center()).toPoint();

    QTest::mouseMove(pages->viewport(), onCode);
    QTRY_COMPARE(pages->viewport()->cursor().shape(), Qt::PointingHandCursor);
    // C300 stands alone on its part of the page, so 80 pixels lower is outside every area.
    QTest::mouseMove(pages->viewport(), onCode + QPoint(0, 80));
    QTRY_VERIFY(pages->viewport()->cursor().shape() != Qt::PointingHandCursor);
}

void WishlistPdfBrandViewerPageTest::markedCodesAreButtonsForAssistiveTools()
{
    PageTestWindow window;
    WishlistPdfBrandViewerPage* page = showAtPage(window, 3);
    QVERIFY(page);
    PdfPageView* pages = pagesOf(page);
    // The codes are no widgets of their own: the overlay that draws the outline offers them as
    // accessible children.
    QAccessibleInterface* codes
        = QAccessible::queryAccessibleInterface(pages->viewport()->findChild<QWidget*>(u"hitAreaHover"_s));
    QVERIFY(codes);
    const auto buttonNames = [codes] {
        QStringList names;
        for (int index = 0; index < codes->childCount(); ++index)
            names.append(codes->child(index)->text(QAccessible::Name));
        return names;
    };

    QVERIFY(!codes->text(QAccessible::Name).isEmpty());
    // The children follow the order of the page's areas, so index 2 below is C300.
    QCOMPARE(buttonNames(), (QStringList { u"A100, Needle"_s, u"B200, Bobbin"_s, u"C300, Hook"_s }));
    QAccessibleInterface* hook = codes->child(2);
    QCOMPARE(hook->role(), QAccessible::Button);
    QCOMPARE(hook->parent(), codes);
    QCOMPARE(codes->indexOfChild(hook), 2);
    const QPointF codeCentre = wordBounds(m_cataloguePath, 2, u"C300"_s).center();
    // Accessible rectangles are in screen coordinates, so the word's centre goes from the page to
    // the viewport and then to the screen.
    const QPoint shownAt = pages->viewport()->mapToGlobal(pages->viewportPoint(2, codeCentre).toPoint());
    QVERIFY2(hook->rect().contains(shownAt), "the button lies over its code");
    QCOMPARE(codes->childAt(shownAt.x(), shownAt.y()), hook);
    QAccessibleActionInterface* action = hook->actionInterface();
    QVERIFY(action);
    QVERIFY(action->actionNames().contains(QAccessibleActionInterface::pressAction()));

    // Pressing through the accessible interface has to give the same panel as the mouse, with the
    // item in front and highlighted.
    action->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(panelCodes(page), (QStringList { u"C300"_s, u"A100"_s, u"B200"_s }));
    QVERIFY(panelRowsMade(page));
    QVERIFY2(panelHighlightsFirst(page), "the pressed code's item is highlighted");

    // Another page shows other codes; the buttons of a page out of view are gone.
    const QAccessible::Id hookId = QAccessible::uniqueId(hook);
    page->viewer()->controller().jumpToPage(4);
    QTRY_COMPARE(buttonNames(), QStringList { u"D400, Plate"_s });
    // Asked by the id noted before the jump, because the pointer itself must not be touched once
    // its interface is deleted.
    QCOMPARE(QAccessible::accessibleInterface(hookId), nullptr);
    page->viewer()->controller().jumpToPage(1);
    // Page 1 prints no code, so the overlay has no children at all.
    QTRY_COMPARE(codes->childCount(), 0);
}

void WishlistPdfBrandViewerPageTest::markedCodesSayTheQuantityInTheWishlist()
{
    // A row at zero holds no quantity; a row of another code does not count for this one.
    for (const auto& [code, quantity] :
        { std::pair { u"C300"_s, 4 }, std::pair { u"B200"_s, 0 }, std::pair { u"Z999"_s, 7 } }) {
        // The rows go in before the viewer is built, so it has to take up a wishlist that already
        // has content.
        auto row = std::make_shared<WishlistItemModel>();
        row->uuidRow = QUuid::createUuid().toString(QUuid::WithoutBraces);
        row->itemCode = code;
        row->itemQuantity = quantity;
        m_wishlist->wishlistItems.add(row);
    }
    PageTestWindow window;
    WishlistPdfBrandViewerPage* page = showAtPage(window, 3);
    QVERIFY(page);
    QAccessibleInterface* codes = QAccessible::queryAccessibleInterface(
        pagesOf(page)->viewport()->findChild<QWidget*>(u"hitAreaHover"_s));
    QVERIFY(codes);
    QStringList said;
    for (int index = 0; index < codes->childCount(); ++index)
        said.append(codes->child(index)->text(QAccessible::Name) + u": "_s
            + codes->child(index)->text(QAccessible::Description));
    // B200 has a row with quantity 0 and A100 has none; both read the same. Z999 is on no page, so
    // its 7 appears nowhere.
    QCOMPARE(said,
        (QStringList { u"A100, Needle: Not in the wishlist"_s, u"B200, Bobbin: Not in the wishlist"_s,
            u"C300, Hook: In the wishlist: 4"_s }));

    // A quantity set meanwhile is what the code says next.
    m_wishlist->wishlistItems[0]->itemQuantity = 6;
    // The quantity was changed in the row without telling the viewer, so the description has to be
    // worked out when it is asked for.
    QCOMPARE(codes->child(2)->text(QAccessible::Description), u"In the wishlist: 6"_s);
}

void WishlistPdfBrandViewerPageTest::thumbnailKeepsTheWidthAndScalesTheHeight()
{
    // A file of its own, since this page size differs from the catalogue the other tests share.
    const QString path = m_files.filePath(u"wide_parsed.pdf"_s);
    PageTestWindow window;
    WishlistPdfBrandViewerPage* page = show(window, writeCatalogue(path, QRectF(0, 0, 600, 800)));
    QVERIFY(page);
    QAbstractItemModel* model = thumbnailModel(page);

    QTRY_VERIFY_WITH_TIMEOUT(
        !model->index(0, 0).data(CatalogueThumbnailModel::ThumbnailRole).value<QImage>().isNull(), 20'000);
    // The width is fixed at 104; the height follows the page: 104 * 800 / 600 = 138.67, rounded to
    // 139.
    QCOMPARE(model->index(0, 0).data(CatalogueThumbnailModel::ThumbnailRole).value<QImage>().size(),
        QSize(104, 139));
}

void WishlistPdfBrandViewerPageTest::everyPageIsAskedOnceAndAClickJumps()
{
    auto requests = std::make_shared<std::map<int, int>>();
    PageTestWindow window;
    WishlistPdfBrandViewerPage* page = showAtPage(window, 1, std::make_unique<CountingRenderer>(requests));
    QVERIFY(page);
    QAbstractItemModel* model = thumbnailModel(page);
    QCOMPARE(model->rowCount(), 4);
    QTRY_VERIFY_WITH_TIMEOUT(
        !model->index(0, 0).data(CatalogueThumbnailModel::ThumbnailRole).value<QImage>().isNull(), 20'000);
    // Repainting and reading all rows again are what could ask for a page a second time, so both
    // are repeated before counting.
    for (int round = 0; round < 3; ++round) {
        page->thumbnailPane()->list()->viewport()->repaint();
        for (int row = 0; row < model->rowCount(); ++row)
            model->index(row, 0).data(CatalogueThumbnailModel::ThumbnailRole);
    }

    for (const auto& [pageNumber, count] : *requests)
        QVERIFY2(count == 1, qPrintable(u"page %1 was asked %2 times"_s.arg(pageNumber).arg(count)));
    // Together with the counts above this means four pages with one request each, including rows
    // that may lie out of view.
    QCOMPARE(int(requests->size()), 4);

    QListView* list = page->thumbnailPane()->list();
    // Row 2 is page 3; the click goes to the rectangle the list itself gives for that row.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(model->index(2, 0)).center());
    QTRY_COMPARE(page->currentPage(), 3);
    QCOMPARE(page->viewer()->controller().pageNumber(), 3);
    QVERIFY(model->index(2, 0).data(CatalogueThumbnailModel::CurrentPageRole).toBool());
}

void WishlistPdfBrandViewerPageTest::failingRendererLeavesOnePlaceholderPerPage()
{
    // Created before the window, so that a message logged while the page opens is caught too.
    MessageCapture messages;
    PageTestWindow window;
    WishlistPdfBrandViewerPage* page = showAtPage(window, 3, std::make_unique<FailingRenderer>());
    QVERIFY(page);
    QTRY_VERIFY(messages.messagesOf("veltra.pdf")
                    .contains(u"PDF thumbnail renderer initialization failed: renderer out of order"_s));

    QAbstractItemModel* model = thumbnailModel(page);
    // The rows come from the catalogue's pages and not from the renderer, so all four are there
    // without a bitmap.
    QCOMPARE(model->rowCount(), 4);
    QVERIFY(!page->thumbnailPane()->isBusy());
    for (int row = 0; row < model->rowCount(); ++row)
        QVERIFY(model->index(row, 0).data(CatalogueThumbnailModel::ThumbnailRole).isNull());
    // The catalogue itself still works.
    clickPagePoint(page, 3, wordBounds(m_cataloguePath, 2, u"C300"_s).center());
    QCOMPARE(panelCodes(page).value(0), u"C300"_s);
}

void WishlistPdfBrandViewerPageTest::placeholderRingsTurnWhileThePagesRender()
{
    auto requested = std::make_shared<int>(0);
    auto delivered = std::make_shared<int>(0);
    PageTestWindow window;
    // Uses show and not showAtPage, whose waits for the areas and the jump could outlast the 300
    // milliseconds a bitmap takes.
    WishlistPdfBrandViewerPage* page = show(window, writeCatalogue(m_cataloguePath, QRectF(0, 0, 595, 842)),
        std::make_unique<SlowRenderer>(requested, delivered));
    QVERIFY(page);
    CatalogueThumbnailPane* pane = page->thumbnailPane();
    QAbstractItemModel* model = thumbnailModel(page);
    QTRY_VERIFY_WITH_TIMEOUT(*requested > 0, 10'000);

    QTRY_VERIFY2(pane->isTurningRings(), "a page being drawn turns its ring");
    QCOMPARE(model->index(0, 0).data(CatalogueThumbnailModel::ThumbnailStateRole).toInt(),
        int(CatalogueThumbnails::State::Pending));
    // The phase is noted and then has to change, which shows that the animation runs and was not
    // merely switched on.
    const qreal phase = pane->delegate()->phase();
    QTRY_VERIFY2(pane->delegate()->phase() != phase, "the ring moves on");

    // Equal counts mean that no bitmap is still on its way; after that the rings have to stop by
    // themselves.
    QTRY_COMPARE_WITH_TIMEOUT(*delivered, *requested, 10'000);
    QTRY_VERIFY2(!pane->isTurningRings(), "nothing left to wait for, nothing turns");
    QCOMPARE(model->index(0, 0).data(CatalogueThumbnailModel::ThumbnailStateRole).toInt(),
        int(CatalogueThumbnails::State::Ready));
}

void WishlistPdfBrandViewerPageTest::failedThumbnailsShowTheErrorLook_data()
{
    QTest::addColumn<bool>("rendererOpens"); // else it cannot open the catalogue
    QTest::addColumn<QList<int>>("failedRows");
    QTest::newRow("renderer cannot open") << false << QList<int> { 0, 1, 2, 3 };
    QTest::newRow("one page answers nothing") << true << QList<int> { 1 };
}

void WishlistPdfBrandViewerPageTest::failedThumbnailsShowTheErrorLook()
{
    QFETCH(bool, rendererOpens);
    QFETCH(QList<int>, failedRows);
    PageTestWindow window;
    std::unique_ptr<PdfPageRenderer> renderer;
    // The renderer is asked for pages counted from 1, so losing page 2 fails row 1.
    if (rendererOpens)
        renderer = std::make_unique<PageLosingRenderer>(2);
    else
        renderer = std::make_unique<FailingRenderer>();
    WishlistPdfBrandViewerPage* page = showAtPage(window, 1, std::move(renderer));
    QVERIFY(page);
    QAbstractItemModel* model = thumbnailModel(page);
    QCOMPARE(model->rowCount(), 4);
    const auto stateOf = [model](int row) {
        return CatalogueThumbnails::State(
            model->index(row, 0).data(CatalogueThumbnailModel::ThumbnailStateRole).toInt());
    };
    // Waits until every row has left the pending state, because failed and finished rows are
    // compared in one pass below.
    QTRY_VERIFY_WITH_TIMEOUT(
        std::ranges::none_of(std::views::iota(0, 4),
            [&](int row) { return stateOf(row) == CatalogueThumbnails::State::Pending; }),
        20'000);
    QTRY_VERIFY2(!page->thumbnailPane()->isTurningRings(), "a failed page does not look busy");

    QListView* list = page->thumbnailPane()->list();
    const QColor error = activeTheme().scheme.error;
    for (int row = 0; row < 4; ++row) {
        const bool failed = failedRows.contains(row);
        QCOMPARE(
            stateOf(row), failed ? CatalogueThumbnails::State::Failed : CatalogueThumbnails::State::Ready);
        // Scrolled into view first, since the grab holds just what the viewport shows; the row's
        // rectangle is taken after that because scrolling moves it.
        list->scrollTo(model->index(row, 0));
        const QImage drawn = list->viewport()->grab().toImage();
        const QRect area = list->visualRect(model->index(row, 0));
        bool errorDrawn = false;
        for (int y = area.top(); y <= area.bottom() && !errorDrawn; ++y) {
            for (int x = area.left(); x <= area.right() && !errorDrawn; ++x) {
                // The grab is in device pixels and the rectangle in logical ones: at a ratio of 2
                // the point 10, 20 is found at 20, 40.
                const QPoint point = QPoint(x, y) * drawn.devicePixelRatio();
                // A row may reach past the viewport, so the point is checked against the image
                // before its colour is read.
                errorDrawn = drawn.rect().contains(point) && drawn.pixelColor(point) == error;
            }
        }
        // Works in both directions: a failed row has to show the error colour, and a finished one
        // must not contain it anywhere.
        QVERIFY2(
            errorDrawn == failed, qPrintable(u"row %1 shows the error icon: %2"_s.arg(row).arg(errorDrawn)));
    }
}

void WishlistPdfBrandViewerPageTest::bitmapsArrivingAfterCloseAreDropped()
{
    auto requested = std::make_shared<int>(0);
    auto delivered = std::make_shared<int>(0);
    PageTestWindow window;
    // The QPointer shows when the page is destroyed, which the test has to wait for.
    QPointer<WishlistPdfBrandViewerPage> page
        = show(window, writeCatalogue(m_cataloguePath, QRectF(0, 0, 595, 842)),
            std::make_unique<SlowRenderer>(requested, delivered));
    QVERIFY(page);
    QTRY_VERIFY_WITH_TIMEOUT(*requested > 0, 10'000);
    // No bitmap has arrived yet, so the page is closed with all its requests still open.
    QCOMPARE(*delivered, 0);

    window.router().pop();
    // The page has to be gone before the bitmaps come in; otherwise the test would not reach the
    // case it is about.
    QTRY_VERIFY_WITH_TIMEOUT(!page, 10'000);
    QTRY_COMPARE_WITH_TIMEOUT(*delivered, *requested, 10'000);
    // Lets the event loop run on after the last bitmap, so that whatever still reacts to it does
    // so within this test.
    QTest::qWait(50);
}

void WishlistPdfBrandViewerPageTest::unreadableCatalogueKeepsTheViewerWithoutAreas()
{
    MessageCapture messages;
    auto brand = writeCatalogue(m_cataloguePath, QRectF(0, 0, 595, 842));
    // Only the path changes; the model keeps its finds, which the search at the end depends on.
    brand->path = m_files.filePath(u"missing_parsed.pdf"_s);
    PageTestWindow window;
    QVERIFY(window.waitForOnlyPage(CommonRoutes::home));
    // Pushed by hand because show waits for a page count above zero, which a file that does not
    // exist cannot supply.
    auto* page = new WishlistPdfBrandViewerPage(m_client->book(), brand, m_wishlist);
    window.router().pushPage(page);

    // The areas count as ready after a failure too, with an empty result, so nobody waits for them
    // forever.
    QTRY_VERIFY_WITH_TIMEOUT(page->hitAreasReady(), 10'000);
    QVERIFY(page->hitAreas().empty());
    const QStringList logged = messages.messagesOf("veltra.pdf");
    QVERIFY2(
        std::any_of(logged.begin(), logged.end(),
            [](const QString& line) { return line.startsWith(u"PDF item hit-area indexing failed: "_s); }),
        qPrintable(logged.join(u'\n')));
    // The finds still lead to their items.
    page->openFind();
    QTest::keyClicks(page->findBar()->field(), u"A100"_s);
    QTest::keyClick(page->findBar()->field(), Qt::Key_Return);
    QCOMPARE(panelCodes(page).value(0), u"A100"_s);
}

void WishlistPdfBrandViewerPageTest::goToPageWithCtrlG_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("page");
    QTest::newRow("a page") << u"3"_s << 3;
    // Numbers outside the catalogue go to its nearest end: 99 becomes 4. Zero ends on page 1,
    // which is also where the viewer starts.
    QTest::newRow("past the last page") << u"99"_s << 4;
    QTest::newRow("no page") << u"0"_s << 1;
}

void WishlistPdfBrandViewerPageTest::goToPageWithCtrlG()
{
    QFETCH(QString, typed);
    QFETCH(int, page);
    PageTestWindow window;
    WishlistPdfBrandViewerPage* viewer
        = show(window, writeCatalogue(m_cataloguePath, QRectF(0, 0, 595, 842)));
    QVERIFY(viewer);
    QCOMPARE(viewer->pageBar()->pageText(), u"Page 1 of 4"_s);
    QTest::keyClick(viewer->viewer(), Qt::Key_G, Qt::ControlModifier);
    // The shortcut moves the focus into the field at once, which is why the number can be typed
    // without waiting.
    QCOMPARE(QApplication::focusWidget(), viewer->pageBar()->goToField());
    QTest::keyClicks(viewer->pageBar()->goToField(), typed);
    QTest::keyClick(viewer->pageBar()->goToField(), Qt::Key_Return);
    QTRY_COMPARE(viewer->viewer()->controller().pageNumber(), page);
    QCOMPARE(viewer->currentPage(), page);
    QCOMPARE(viewer->pageBar()->pageText(), u"Page %1 of 4"_s.arg(page));
}

void WishlistPdfBrandViewerPageTest::reopensWhereTheUserLeftIt_data()
{
    QTest::addColumn<QString>("reopened");
    QTest::addColumn<int>("page");
    QTest::addColumn<double>("zoom");
    // Two steps of 0.25 from 1.0 make the 1.5 that has to come back.
    QTest::newRow("the same catalogue") << u"catalogue"_s << 3 << 1.5;
    QTest::newRow("another catalogue") << u"another"_s << 1 << 1.0;
}

void WishlistPdfBrandViewerPageTest::reopensWhereTheUserLeftIt()
{
    QFETCH(QString, reopened);
    QFETCH(int, page);
    QFETCH(double, zoom);
    PageTestWindow window;
    {
        WishlistPdfBrandViewerPage* viewer
            = show(window, writeCatalogue(m_cataloguePath, QRectF(0, 0, 595, 842)));
        QVERIFY(viewer);
        viewer->viewer()->controller().jumpToPage(3);
        QTRY_COMPARE(viewer->currentPage(), 3);
        viewer->zoomIn();
        viewer->zoomIn();
        // The viewer is destroyed after this, so its pointer stays inside the block and cannot be
        // used further down.
        QVERIFY(window.router().pop());
        QVERIFY(window.waitForOnlyPage(CommonRoutes::home));
    }
    auto brand = writeCatalogue(m_cataloguePath, QRectF(0, 0, 595, 842));
    // Both rows open the same file; the name alone decides whether the place is remembered or the
    // viewer starts at page 1 with zoom 1.0.
    brand->name = reopened;
    WishlistPdfBrandViewerPage* viewer = show(window, brand);
    QVERIFY(viewer);
    QTRY_COMPARE(viewer->viewer()->controller().pageNumber(), page);
    QCOMPARE(viewer->currentPage(), page);
    QCOMPARE(viewer->zoomLevel(), zoom);
    QCOMPARE(viewer->viewer()->controller().zoomLevel(), zoom);
    // The buttons have to match the restored zoom: at 1.5 zooming out is possible, at 1.0 it is
    // not.
    QCOMPARE(viewer->findChild<AppFloatingButton*>(u"pdf_zoom_out"_s)->isEnabled(), zoom > 1.0);
}

void WishlistPdfBrandViewerPageTest::fitButtonsReturnToZoomOne()
{
    PageTestWindow window;
    WishlistPdfBrandViewerPage* viewer
        = show(window, writeCatalogue(m_cataloguePath, QRectF(0, 0, 595, 842)));
    QVERIFY(viewer);
    for (const QString& button : { u"pdf_fit_width"_s, u"pdf_fit_page"_s }) {
        // Zooms in before each button, so that the second one is not tested on a viewer already at
        // 1.0.
        viewer->zoomIn();
        QCOMPARE(viewer->zoomLevel(), 1.25);
        QTest::mouseClick(viewer->findChild<QPushButton*>(button), Qt::LeftButton);
        QCOMPARE(viewer->zoomLevel(), 1.0);
        QCOMPARE(viewer->viewer()->controller().zoomLevel(), 1.0);
        QVERIFY(!viewer->findChild<AppFloatingButton*>(u"pdf_zoom_out"_s)->isEnabled());
    }
}

void WishlistPdfBrandViewerPageTest::panelEdgeDragsItsWidthAndTheWidthIsKept()
{
    PageTestWindow window;
    // Wide enough for the panel to grow by 100 pixels without meeting its upper limit.
    window.window().resize(1600, 900);
    WishlistPdfBrandViewerPage* viewer
        = show(window, writeCatalogue(m_cataloguePath, QRectF(0, 0, 595, 842)));
    QVERIFY(viewer);
    viewer->viewItems(u"A100"_s, 3);
    QVERIFY(panelRowsMade(viewer));
    QWidget* edge = viewer->findChild<QWidget*>(u"itemsPanelEdge"_s);
    QVERIFY(edge && edge->isVisible());
    const int before = viewer->panelWidth();
    QTest::mousePress(edge, Qt::LeftButton, {}, QPoint(3, 100));
    // Built by hand so that it carries the held left button. The panel is on the right, so pulling
    // its edge from x = 3 to x = -97 makes it 100 pixels wider.
    QMouseEvent move(QEvent::MouseMove, QPointF(3 - 100, 100), edge->mapToGlobal(QPointF(3 - 100, 100)),
        Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(edge, &move);
    QTest::mouseRelease(edge, Qt::LeftButton, {}, QPoint(3 - 100, 100));
    QCOMPARE(viewer->panelWidth(), before + 100);
    // Checks the widget as well as the number, since the layout has to follow the drag.
    QCOMPARE(viewer->findChild<QWidget*>(u"itemsPanel"_s)->width(), before + 100);
    // Far past its limits it stops at them.
    viewer->setPanelWidth(5000);
    const int widest = viewer->panelWidth();
    QVERIFY(widest < 5000);
    // Back to the dragged width, so that the reopened viewer is compared with that and not with
    // the limit.
    viewer->setPanelWidth(before + 100);
    QVERIFY(window.router().pop());
    QVERIFY(window.waitForOnlyPage(CommonRoutes::home));
    WishlistPdfBrandViewerPage* reopened
        = show(window, writeCatalogue(m_cataloguePath, QRectF(0, 0, 595, 842)));
    QVERIFY(reopened);
    QCOMPARE(reopened->panelWidth(), before + 100);
}

void WishlistPdfBrandViewerPageTest::pointedPanelRowMarksItsCodeOnThePage()
{
    PageTestWindow window;
    WishlistPdfBrandViewerPage* page = showAtPage(window, 3);
    QVERIFY(page);
    page->viewItems(u"A100"_s, 3);
    QVERIFY(panelRowsMade(page));
    const auto rows = page->itemsPanel()->rowList()->rows();
    QCOMPARE(panelCodes(page), (QStringList { u"A100"_s, u"B200"_s, u"C300"_s }));
    HitAreaHover* hover = page->hover();
    QVERIFY(hover->pointedAreas().empty());

    // Sent straight to the row, so no real pointer has to travel there and pass over other rows.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(rows[2], &enter);
    PdfPageView* pages = pagesOf(page);
    const QPointF codeCentre = pages->viewportPoint(2, wordBounds(m_cataloguePath, 2, u"C300"_s).center());
    QCOMPARE(hover->pointedAreas().size(), std::size_t(1));
    // The pointed areas are in viewport pixels, hence the conversion of the word's centre before
    // the comparison.
    QVERIFY(hover->pointedAreas().front().contains(codeCentre));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(rows[2], &leave);
    QVERIFY(hover->pointedAreas().empty());
}

void WishlistPdfBrandViewerPageTest::pointedCodeOutlinesItsPanelRow()
{
    PageTestWindow window;
    WishlistPdfBrandViewerPage* page = showAtPage(window, 3);
    QVERIFY(page);
    page->viewItems(u"A100"_s, 3);
    QVERIFY(panelRowsMade(page));
    const auto rows = page->itemsPanel()->rowList()->rows();
    PdfPageView* pages = pagesOf(page);
    const QPoint onHook
        = pages->viewportPoint(2, wordBounds(m_cataloguePath, 2, u"C300"_s).center()).toPoint();
    // Reads the rows anew at each call, so that QTRY_COMPARE can poll it until the pointer's move
    // has taken effect.
    const auto pointedRows = [&rows] {
        QList<bool> pointed;
        for (const WishlistQuantityRow* row : rows)
            pointed.append(row->isPointed());
        return pointed;
    };

    QTest::mouseMove(pages->viewport(), onHook);
    QTRY_COMPARE(pointedRows(), (QList<bool> { false, false, true }));
    // The tapped code keeps its band; the pointed one is outlined beside it.
    QVERIFY(rows[0]->isHighlighted());
    // Below C300 there is no code, so the outline of its row has to go as well.
    QTest::mouseMove(pages->viewport(), onHook + QPoint(0, 80));
    QTRY_COMPARE(pointedRows(), (QList<bool> { false, false, false }));
}

void WishlistPdfBrandViewerPageTest::outlineGoesWhenThePanelOpens()
{
    PageTestWindow window;
    WishlistPdfBrandViewerPage* page = showAtPage(window, 3);
    QVERIFY(page);
    PdfPageView* pages = pagesOf(page);
    const QPoint onHook
        = pages->viewportPoint(2, wordBounds(m_cataloguePath, 2, u"C300"_s).center()).toPoint();
    QTest::mouseMove(pages->viewport(), onHook);
    // The outline has to be there before the click, or its absence at the end would prove nothing.
    QTRY_VERIFY(page->hover()->outlinedArea().has_value());
    QTest::mouseClick(pages->viewport(), Qt::LeftButton, {}, onHook);
    QVERIFY(panelRowsMade(page));
    // The pages moved aside for the panel: no outline is left where the code was.
    QTRY_VERIFY(!page->hover()->outlinedArea().has_value());
}

void WishlistPdfBrandViewerPageTest::panelLiesOverThePageInANarrowWindow_data()
{
    QTest::addColumn<int>("windowWidth");
    QTest::addColumn<bool>("overThePage");
    QTest::newRow("wide") << 1400 << false;
    QTest::newRow("the usual width") << 1000 << false;
    QTest::newRow("narrow") << 800 << true;
}

void WishlistPdfBrandViewerPageTest::panelLiesOverThePageInANarrowWindow()
{
    QFETCH(int, windowWidth);
    QFETCH(bool, overThePage);
    PageTestWindow window;
    window.window().resize(windowWidth, 700);
    WishlistPdfBrandViewerPage* page = showAtPage(window, 3);
    QVERIFY(page);
    page->viewItems(u"A100"_s, 3);
    QVERIFY(panelRowsMade(page));
    QWidget* panel = page->findChild<QWidget*>(u"itemsPanel"_s);
    QTRY_VERIFY(panel->isVisible());
    const auto placeOf
        = [page](QWidget* widget) { return QRect(widget->mapTo(page, QPoint(0, 0)), widget->size()); };
    // Both rectangles are taken in the coordinates of the page, as the two widgets may have
    // different parents. Waited for, since the layout settles after the panel shows.
    QTRY_COMPARE(placeOf(page->viewer()).intersects(placeOf(panel)), overThePage);
    const QRect viewer = placeOf(page->viewer());
    const QRect shownPanel = placeOf(panel);
    // The page keeps a readable width, beside the panel or under it.
    QVERIFY2(page->viewer()->width() >= 360, qPrintable(QString::number(page->viewer()->width())));
    // Lying over the page, the panel is flush with its right edge, so no strip of the page shows
    // beside it.
    if (overThePage)
        QCOMPARE(shownPanel.right(), viewer.right());
    // Closing the panel gives the page its whole width back.
    page->closeItemsPanel();
    QTRY_VERIFY(!panel->isVisible());
}

QTEST_MAIN(WishlistPdfBrandViewerPageTest)
#include "WishlistPdfBrandViewerPageTest.moc"
