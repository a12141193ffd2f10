// The search over everything against a real store and catalogues prepared by the real parser: the
// items and the pages of every prepared catalogue that a code or a name finds, grouped by
// catalogue; the catalogues not prepared; the keyboard through the results; Enter opening the
// catalogue at the page with its panel and the code first; the wishlist's quantities; offline.

#include "pages/brand/SearchEverywherePage.h"

#include "ClientFixture.h"
#include "PageTestWindow.h"
#include "PortalProcess.h"
#include "RunTask.h"
#include "SamplePdf.h"
#include "content/WishlistBook.h"
#include "core/AppContext.h"
#include "core/Md5.h"
#include "pages/brand/SearchResultModel.h"
#include "pages/brand/WishlistPdfBrandViewerPage.h"
#include "pages/chrome/CommonRoutes.h"
#include "pages/items/WishlistPdfItemPage.h"
#include "pdf/catalogue/BrandCatalogueParser.h"
#include "repository/Repository.h"
#include "ui/kit/AppIconButton.h"
#include "ui/pdfviewer/PdfViewer.h"
#include "ui/pdfviewer/PdfViewerController.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Searches data the test makes itself: init stores the items, writes a PDF for each entry of the
// catalogue table, has the brand parser prepare it and stores the brand documents. Tests call
// show, which waits for home, pushes the page and waits for its corpus, then typeAndSettle, which
// types and waits for the results; after that they read the model's rows as display text. The MD5
// of a catalogue's title ties the stored document, the PDF's file name and the parser's input
// together, so the three must come from the same title.
struct Printed
{
    // Counted from 0, while the result rows count from 1: index 2 is listed as "Page 3".
    int pageIndex;
    const char* code;
};

struct CatalogueSample
{
    const char* title;
    // Has to exceed every page index in codes, since init indexes a vector of this size without a
    // check.
    int pages;
    std::vector<Printed> codes;
};

// Alpha prints A100 on pages 1 and 3 and B200 on page 3; Beta prints A100 on page 2; Gamma is a
// stored brand document nobody prepared. Z999 is printed nowhere.
const std::vector<CatalogueSample> catalogues {
    { "Alpha parts", 3, { { 0, "A100" }, { 2, "A100" }, { 2, "B200" } } },
    { "Beta parts", 2, { { 1, "A100" } } },
};

// A1001 begins with A100 but is printed in no catalogue, so a search for a100 finds two items
// while the pages found belong to A100 alone.
std::vector<std::shared_ptr<ItemModel>> storedItems()
{
    std::vector<std::shared_ptr<ItemModel>> items;
    for (const auto& [code, name] : { std::pair { "A100", "Needle" }, { "A1001", "Needle bar" },
             { "B200", "Bobbin case" }, { "Z999", "Presser foot" } })
        items.push_back(std::make_shared<ItemModel>(
            ItemModel { 0, QString::fromLatin1(code), QString::fromLatin1(name), u"G"_s, u"Group"_s }));
    return items;
}

std::shared_ptr<DocumentModel> brandDocument(const QString& title)
{
    auto document = std::make_shared<DocumentModel>();
    document->documentTitle = title;
    // This name is not the one on disk; init names the file after the MD5 of the title.
    document->documentName = title + u".pdf"_s;
    document->documentExtension = u"pdf"_s;
    document->kind = u"brand"_s;
    return document;
}

// Headings are rows of the model too, so comparing this list checks the grouping and the order
// along with the results.
QStringList shownRows(const SearchResultModel& model)
{
    QStringList rows;
    for (int row = 0; row < model.rowCount(); ++row)
        rows.append(model.index(row).data().toString());
    return rows;
}

} // namespace

class SearchEverywherePageTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void resultsListItemsAndPagesByCatalogue_data();
    void resultsListItemsAndPagesByCatalogue();
    void enterOnAPageOpensItsCatalogueThereWithThePanel();
    void keyboardMovesThroughTheResultsOnly();
    void itemsShowTheirQuantityInTheWishlist();
    void homeOpensTheSearchWithCtrlK();
    void answersOfflineFromWhatTheClientHolds();

private:
    // Gives null when home, the page or its corpus does not come up in time, so callers verify the
    // result before using it.
    SearchEverywherePage* show(PageTestWindow& window, std::shared_ptr<WishlistModel> wishlist = nullptr);
    static bool typeAndSettle(SearchEverywherePage* page, const QString& text);

    PortalProcess m_portal;
    std::unique_ptr<ClientFixture> m_client;
};

void SearchEverywherePageTest::initTestCase()
{
    QVERIFY2(m_portal.start(), qPrintable(m_portal.errorString()));
}

void SearchEverywherePageTest::init()
{
    m_client = std::make_unique<ClientFixture>(m_portal);
    m_client->openStore();
    m_client->storeSession(m_portal.demoEmail(), m_portal.demoPassword());
    const QString brandFolder = appContext().pathOf(u"brand"_s);
    // Catalogues prepared for the previous test would otherwise still lie in the folder.
    QDir(brandFolder).removeRecursively();
    QVERIFY(QDir().mkpath(brandFolder));

    const auto items = storedItems();
    Repository& repository = m_client->repository();
    repository.itemDatabaseRepository.putItems(items);
    std::vector<std::shared_ptr<DocumentModel>> documents;
    for (const CatalogueSample& sample : catalogues) {
        const QString title = QString::fromLatin1(sample.title);
        // Pages without a code stay in the file, as Alpha's page 2 does, so that the page numbers
        // match the table.
        std::vector<SamplePage> pages(std::size_t(sample.pages));
        // Each further code on a page goes 40 points below the one before. On Alpha's third page
        // A100 is printed at height 700 and B200, with one text already there, at 660.
        for (const Printed& printed : sample.codes)
            pages[std::size_t(printed.pageIndex)].withText(
                100, 700 - 40 * double(pages[std::size_t(printed.pageIndex)].texts.size()), printed.code);
        writeSamplePdf(brandFolder + u'/' + generateMd5(title) + u".pdf"_s, pages);
        // Run to its end here, so the catalogue is prepared before a test opens the search. The
        // parser gets the same items as the store, and the name without its extension.
        runTask(BrandCatalogueParser(brandFolder).extractText(QString(), generateMd5(title), items));
        documents.push_back(brandDocument(title));
    }
    // Gamma gets a document but no PDF and no parsing, which is what puts it among the catalogues
    // not prepared.
    documents.push_back(brandDocument(u"Gamma parts"_s));
    repository.documentDatabaseRepository.putDocuments(documents);
}

void SearchEverywherePageTest::cleanup()
{
    m_client.reset();
}

SearchEverywherePage* SearchEverywherePageTest::show(
    PageTestWindow& window, std::shared_ptr<WishlistModel> wishlist)
{
    // The start-up navigation has to be over first, because it ends with home alone on the stack
    // and would clear away a page pushed earlier.
    if (!window.waitForOnlyPage(CommonRoutes::home))
        return nullptr;
    auto* page = new SearchEverywherePage(m_client->repository(), m_client->book(), std::move(wishlist));
    window.router().pushPage(page);
    // Being on top is not enough: the corpus comes in separately, and a test should type into a
    // page that already has its data.
    if (!QTest::qWaitFor([&] { return window.router().top() == page && page->model()->corpus(); }, 20'000)
        || !window.waitForTransitions())
        return nullptr;
    return page;
}

bool SearchEverywherePageTest::typeAndSettle(SearchEverywherePage* page, const QString& text)
{
    page->field()->setFocus();
    // With the old text selected the first key replaces it. An empty text sends no key at all, so
    // Backspace then deletes the selection.
    page->field()->selectAll();
    QTest::keyClicks(page->field(), text);
    if (text.isEmpty())
        QTest::keyClick(page->field(), Qt::Key_Backspace);
    return QTest::qWaitFor([page] { return page->isSettled(); }, 10'000);
}

void SearchEverywherePageTest::resultsListItemsAndPagesByCatalogue_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("status");
    // These rows end every expected list, even when nothing matches, because Gamma stays
    // unprepared whatever is typed.
    const QStringList unprepared { u"Catalogues not prepared yet"_s, u"Gamma parts"_s };
    // The status counts two items and three pages, which makes 5; headings and the unprepared
    // catalogue are left out. The lower-case text also shows that case does not matter.
    QTest::newRow("code on pages of two catalogues")
        << u"a100"_s
        << QStringList { u"Items"_s, u"A100  Needle"_s, u"A1001  Needle bar"_s, u"Alpha parts"_s,
               u"Page 1  A100"_s, u"Page 3  A100"_s, u"Beta parts"_s, u"Page 2  A100"_s }
            + unprepared
        << u"5 results"_s;
    // No page prints the word "bobbin". The item is found by its name, and its code B200 then
    // leads to Alpha's page 3: one item and one page, so 2 results.
    QTest::newRow("name fragment") << u"bobbin"_s
                                   << QStringList { u"Items"_s, u"B200  Bobbin case"_s, u"Alpha parts"_s,
                                          u"Page 3  B200"_s }
            + unprepared << u"2 results"_s;
    QTest::newRow("code in no catalogue")
        << u"Z999"_s << QStringList { u"Items"_s, u"Z999  Presser foot"_s } + unprepared << u"1 results"_s;
    QTest::newRow("nothing matches") << u"Q42"_s << unprepared << u"Nothing matches “Q42”."_s;
}

void SearchEverywherePageTest::resultsListItemsAndPagesByCatalogue()
{
    QFETCH(QString, text);
    QFETCH(QStringList, rows);
    QFETCH(QString, status);
    PageTestWindow window;
    SearchEverywherePage* page = show(window);
    QVERIFY(page);
    QVERIFY(typeAndSettle(page, text));
    QCOMPARE(shownRows(*page->model()), rows);
    QCOMPARE(page->findChild<QLabel*>(u"searchEverywhereStatus"_s)->text(), status);
    // A page's row carries the picture of that page once drawn.
    const int pageRow = int(rows.indexOf(u"Page 3  A100"_s));
    // The index is -1 when the list holds no such row, so the picture is checked for the a100
    // search alone; it is waited for because drawing ends after the results have settled.
    if (pageRow >= 0)
        QTRY_VERIFY(
            !page->model()->index(pageRow).data(SearchResultModel::ThumbnailRole).value<QImage>().isNull());
}

void SearchEverywherePageTest::enterOnAPageOpensItsCatalogueThereWithThePanel()
{
    PageTestWindow window;
    SearchEverywherePage* page = show(window);
    QVERIFY(page);
    QVERIFY(typeAndSettle(page, u"B200"_s));
    // Down into the results (the item), Down to Alpha's page 3 over its heading, Enter opens it.
    QTest::keyClick(page->field(), Qt::Key_Down);
    // Sent to the list, not the field, since the first Down moved into the results. The rows are a
    // heading, the item, Alpha's heading and the page, so this step passes over the third row.
    QTest::keyClick(page->results(), Qt::Key_Down);
    QCOMPARE(page->results()->currentIndex().data().toString(), u"Page 3  B200"_s);
    QTest::keyClick(page->results(), Qt::Key_Return);

    WishlistPdfBrandViewerPage* viewer = nullptr;
    QVERIFY(QTest::qWaitFor(
        [&] {
            // The cast gives null while another page is on top, so the wait ends when the viewer
            // is there and its panel is open as well.
            viewer = qobject_cast<WishlistPdfBrandViewerPage*>(window.router().top());
            return viewer && viewer->itemsPanel();
        },
        20'000));
    QCOMPARE(viewer->currentPage(), 3);
    QCOMPARE(viewer->viewer()->controller().pageNumber(), 3);
    const auto& rows = viewer->itemsPanel()->rows();
    // Alpha's page 3 prints A100 and then B200; the code searched for comes first although it was
    // printed second.
    QCOMPARE(rows.size(), std::size_t(2));
    QCOMPARE(rows.front()->itemCode, std::optional(u"B200"_s));
    QCOMPARE(rows.back()->itemCode, std::optional(u"A100"_s));
}

void SearchEverywherePageTest::keyboardMovesThroughTheResultsOnly()
{
    PageTestWindow window;
    SearchEverywherePage* page = show(window);
    QVERIFY(page);
    QVERIFY(typeAndSettle(page, u"A100"_s));
    QTest::keyClick(page->field(), Qt::Key_Down);
    QCOMPARE(page->results()->currentIndex().data().toString(), u"A100  Needle"_s);
    QStringList visited { page->results()->currentIndex().data().toString() };
    // Six rows can be chosen, so five steps lead from the first to Gamma and the last two must
    // stay there.
    for (int step = 0; step < 7; ++step) {
        QTest::keyClick(page->results(), Qt::Key_Down);
        visited.append(page->results()->currentIndex().data().toString());
    }
    // Headings are passed over; the end stays at the last row.
    QCOMPARE(visited,
        (QStringList { u"A100  Needle"_s, u"A1001  Needle bar"_s, u"Page 1  A100"_s, u"Page 3  A100"_s,
            u"Page 2  A100"_s, u"Gamma parts"_s, u"Gamma parts"_s, u"Gamma parts"_s }));
    // Up from the first result goes back to the field.
    for (int step = 0; step < 8; ++step)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    // Five Ups lead from Gamma back to the first result and the sixth to the field, which keeps
    // the focus through the other two.
    QCOMPARE(QApplication::focusWidget(), page->field());
}

void SearchEverywherePageTest::itemsShowTheirQuantityInTheWishlist()
{
    auto wishlist = WishlistBook::newWishlist();
    auto row = std::make_shared<WishlistItemModel>();
    row->itemCode = u"A100"_s;
    row->itemName = u"Needle"_s;
    row->itemQuantity = 3;
    wishlist->wishlistItems.add(row);
    PageTestWindow window;
    SearchEverywherePage* page = show(window, wishlist);
    QVERIFY(page);
    QVERIFY(typeAndSettle(page, u"A100"_s));
    // Row 0 is the "Items" heading, so row 1 is A100. Row 2 is A1001, which shares the first four
    // characters but not the quantity, so its role gives an invalid value.
    QCOMPARE(page->model()->index(1).data(SearchResultModel::QuantityRole), QVariant(qint64(3)));
    QVERIFY(!page->model()->index(2).data(SearchResultModel::QuantityRole).isValid());
    QVERIFY(
        page->model()->index(1).data(Qt::AccessibleTextRole).toString().endsWith(u"In the wishlist: 3"_s));
}

void SearchEverywherePageTest::homeOpensTheSearchWithCtrlK()
{
    PageTestWindow window;
    QVERIFY(window.waitForOnlyPage(CommonRoutes::home));
    auto* action = window.find<AppIconButton>(u"searchEverywhereAction"_s);
    QVERIFY(action);
    QCOMPARE(action->toolTip(), u"Search everywhere (Ctrl+K)"_s);
    QTest::keyClick(window.router().top(), Qt::Key_K, Qt::ControlModifier);
    QTRY_COMPARE(window.topName(), u"SearchEverywhereRoute"_s);
}

void SearchEverywherePageTest::answersOfflineFromWhatTheClientHolds()
{
    PageTestWindow window;
    QVERIFY(window.waitForOnlyPage(CommonRoutes::home));
    // Stopped after home has come up, so the start still had its portal, while the search has to
    // answer from the store and the prepared files.
    QCOMPARE(m_portal.stop(), 0);
    SearchEverywherePage* page = show(window);
    QVERIFY(page);
    QVERIFY(typeAndSettle(page, u"A100"_s));
    // The same two items and three pages as with the portal running.
    QCOMPARE(page->model()->resultCount(), 5);
    // The process is shared and initTestCase runs once, so a test that follows needs it running
    // again.
    QVERIFY2(m_portal.start(), qPrintable(m_portal.errorString()));
}

QTEST_MAIN(SearchEverywherePageTest)
#include "SearchEverywherePageTest.moc"
