// The documents tab against the real portal: the portal's media documents as cards tagged with
// their kind, the empty state of a first start without the portal, the viewer each extension
// opens (and the message when none does), and the refresh action.

#include "pages/documents/DocumentListPage.h"

#include "ClientFixture.h"
#include "PageTestWindow.h"
#include "PortalProcess.h"
#include "core/AppContext.h"
#include "entity/DocumentModel.h"
#include "pages/chrome/CommonRoutes.h"
#include "ui/kit/AppEmptyState.h"
#include "ui/kit/CardGridView.h"

#include <QSignalSpy>
#include <QTest>
#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;

namespace {

// Opens the documents tab from the home page, as its tile does.
bool openDocumentsTab(PageTestWindow& window)
{
    // Waiting for the home page first keeps its opening from overlapping the change of stack. A
    // false result is left to the caller's QVERIFY, so the failure is reported in the test that
    // asked for the tab.
    if (!window.waitForOnlyPage(CommonRoutes::home))
        return false;
    window.router().replaceStack(AppRoute(CommonRoutes::documentList));
    return window.waitForOnlyPage(CommonRoutes::documentList);
}

// Reads the titles from the grid's model in row order, so cards scrolled out of view count too.
// Without a grid the loop ends at once and the list is empty, just as for a grid without cards.
QStringList cardTitles(PageTestWindow& window)
{
    QStringList titles;
    auto* grid = window.find<CardGridView>(u"documentGrid"_s);
    for (int index = 0; grid && index < grid->cardCount(); ++index)
        titles.append(grid->model()->index(index, 0).data(Qt::DisplayRole).toString());
    return titles;
}

// Finds the card by its displayed title and returns the text it gives assistive tools. The first
// of several equal titles wins, and a missing grid or title gives a null string, which then fails
// the caller's comparison.
QString cardText(PageTestWindow& window, const QString& title)
{
    auto* grid = window.find<CardGridView>(u"documentGrid"_s);
    for (int index = 0; grid && index < grid->cardCount(); ++index) {
        const QModelIndex card = grid->model()->index(index, 0);
        if (card.data(Qt::DisplayRole).toString() == title)
            return card.data(Qt::AccessibleTextRole).toString();
    }
    return {};
}

} // namespace

class DocumentListPageTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs initTestCase once, but init and cleanup around each test function and each data
    // row. One portal process therefore serves the whole run, while the client side is built anew
    // for every row.
    void initTestCase();
    void init();
    void cleanup();
    void showsThePortalsMediaDocuments();
    void withoutDocumentsShowsTheEmptyState();
    void extensionChoosesTheViewer_data();
    void extensionChoosesTheViewer();
    void enterOnACardOpensItsViewer();
    void cardsSayTheirKind();
    void refreshShowsThePortalsNewList();
    void refreshFailureKeepsTheCards();

private:
    // The portal is declared before the client, which is constructed from it. Members are
    // destroyed in reverse order, so the client would go first even if cleanup had not already
    // released it.
    PortalProcess m_portal;
    std::unique_ptr<ClientFixture> m_client;
};

void DocumentListPageTest::initTestCase()
{
    QVERIFY2(m_portal.start(), qPrintable(m_portal.errorString()));
}

void DocumentListPageTest::init()
{
    // The portal outlives the single test, so a fault injected by the previous one has to be
    // removed before the new client sends its first request.
    m_portal.clearFaults();
    m_client = std::make_unique<ClientFixture>(m_portal);
    m_client->openStore();
    m_client->storeSession(m_portal.demoEmail(), m_portal.demoPassword());
}

void DocumentListPageTest::cleanup()
{
    m_client.reset();
}

void DocumentListPageTest::showsThePortalsMediaDocuments()
{
    PageTestWindow window;
    QVERIFY(window.waitForOnlyPage(CommonRoutes::home));
    // The documents arrive with the home page's own load, some time after the page shows. Waiting
    // for them here means the tab is opened with a filled list, and the count below is compared
    // with what the portal gave.
    QTRY_VERIFY_WITH_TIMEOUT(!appContext().documents.empty(), 30'000);
    QVERIFY(openDocumentsTab(window));

    const QStringList titles = cardTitles(window);
    QVERIFY2(titles.contains(u"Maintenance guide LS-200"_s), qPrintable(titles.join(u", "_s)));
    QVERIFY(titles.contains(u"Thread and needle chart"_s));
    // The two titles above prove that known documents are shown. The equal count adds that no
    // document was dropped or shown twice.
    QCOMPARE(titles.size(), int(appContext().documents.size()));
    auto* grid = window.find<CardGridView>(u"documentGrid"_s);
    // Comparing the first card with the front document checks both that the thumbnail address
    // reaches the card and that the list's first entry comes first.
    QCOMPARE(grid->model()->index(0, 0).data(PictureCardModel::imageUrlRole).toString(),
        appContext().documents.front()->thumbUrl);
    // The cards keep the grid's tile extent, and a row holds as many as the column fits.
    QVERIFY(titles.size() >= 3);
    QTRY_COMPARE(grid->gridSize().width(), 240);
    // Cards 0 and 2 share a top edge only if the first three sit in one row, which takes 3 × 240 =
    // 720 px of viewport. The check is retried because the layout may still be settling, and it
    // needs the three cards verified above.
    QTRY_VERIFY2(grid->cardRect(2).top() == grid->cardRect(0).top(),
        qPrintable(u"three cards of 240 do not fit the %1 px the grid's cards have in its %2 px"_s
                       .arg(grid->viewport()->width())
                       .arg(grid->width())));
}

void DocumentListPageTest::withoutDocumentsShowsTheEmptyState()
{
    // A first start while the portal cannot give the documents: nothing is stored either.
    m_portal.injectFault({ { "endpoint", "getDocuments/media" }, { "status", 500 } });
    // The window is created only after the fault is set, because the home page it opens asks for
    // the documents by itself. The other way round, the real list could arrive before the fault
    // applies.
    PageTestWindow window;
    QVERIFY(openDocumentsTab(window));

    // This checks the test's own premise: the failed request left the list empty, so the empty
    // state below is shown for the right reason.
    QVERIFY(appContext().documents.empty());
    auto* empty = window.find<AppEmptyState>(u"documentsEmpty"_s);
    QVERIFY(empty);
    QVERIFY(empty->isVisible());
    QVERIFY(!window.find<CardGridView>(u"documentGrid"_s));
}

// The extension field alone chooses the viewer, not the file's name: "Mov" and "m4v" open the
// player with an .mp4 address. Video extensions match in any case shown here, whereas only the
// lower-case "pdf" opens the PDF page; "PDF" and "Pdf" stay on the list although their address
// ends in .pdf.
void DocumentListPageTest::extensionChoosesTheViewer_data()
{
    QTest::addColumn<QString>("extension");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("opened"); // the object name of the page on top after the click

    QTest::newRow("pdf") << u"pdf"_s << u"/files/media/maintenance-guide.pdf"_s << u"PDFViewer"_s;
    QTest::newRow("PDF, upper case") << u"PDF"_s << u"/files/media/maintenance-guide.pdf"_s
                                     << u"DocumentListRoute"_s;
    QTest::newRow("Pdf, mixed case") << u"Pdf"_s << u"/files/media/maintenance-guide.pdf"_s
                                     << u"DocumentListRoute"_s;
    QTest::newRow("mp4") << u"mp4"_s << u"/files/media/changing-the-needle.mp4"_s << u"VideoPlayerPage"_s;
    QTest::newRow("MP4") << u"MP4"_s << u"/files/media/changing-the-needle.mp4"_s << u"VideoPlayerPage"_s;
    QTest::newRow("Mov") << u"Mov"_s << u"/files/media/changing-the-needle.mp4"_s << u"VideoPlayerPage"_s;
    QTest::newRow("m4v") << u"m4v"_s << u"/files/media/changing-the-needle.mp4"_s << u"VideoPlayerPage"_s;
    QTest::newRow("txt") << u"txt"_s << u"/files/media/notes.txt"_s << u"DocumentListRoute"_s;
    // A document without an extension is treated like one with an unknown extension: the list
    // stays on top and the message appears.
    QTest::newRow("none") << QString() << u"/files/media/notes"_s << u"DocumentListRoute"_s;
}

void DocumentListPageTest::extensionChoosesTheViewer()
{
    QFETCH(QString, extension);
    QFETCH(QString, file);
    QFETCH(QString, opened);
    PageTestWindow window;
    QVERIFY(window.waitForOnlyPage(CommonRoutes::home));
    // The home page's own load is over before the list is replaced.
    QTRY_VERIFY_WITH_TIMEOUT(!appContext().documents.empty(), 30'000);
    auto document = std::make_shared<DocumentModel>();
    document->documentTitle = u"Sample"_s;
    document->documentName = u"Sample document"_s;
    document->documentExtension = extension;
    document->documentUrl = m_portal.url(file);
    // The tab shows the context's shared list, so putting one handmade document there before the
    // route opens gives a grid with exactly one card, at index 0.
    appContext().documents = { document };
    window.router().replaceStack(AppRoute(CommonRoutes::documentList));
    QVERIFY(window.waitForOnlyPage(CommonRoutes::documentList));

    auto* grid = window.find<CardGridView>(u"documentGrid"_s);
    // Item views receive mouse events on their viewport, and the card's rectangle is used in the
    // viewport's coordinates. The click therefore goes to the viewport and not to the grid itself.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->cardRect(0).center());
    QVERIFY(window.waitForTransitions());

    QCOMPARE(window.router().top()->objectName(), opened);
    // A viewer is pushed over the list, which makes two pages. A refused document pushes nothing,
    // so the list remains alone with depth 1.
    QCOMPARE(window.router().depth(), opened == u"DocumentListRoute"_s ? 1 : 2);
    if (opened == u"DocumentListRoute"_s) {
        QTRY_COMPARE(window.snackBarText(), u"“%1” documents cannot be opened here"_s.arg(extension));
    }
}

void DocumentListPageTest::enterOnACardOpensItsViewer()
{
    PageTestWindow window;
    QVERIFY(window.waitForOnlyPage(CommonRoutes::home));
    QTRY_VERIFY_WITH_TIMEOUT(!appContext().documents.empty(), 30'000);
    QVERIFY(openDocumentsTab(window));
    auto* grid = window.find<CardGridView>(u"documentGrid"_s);
    const QStringList titles = cardTitles(window);
    const int guide = int(titles.indexOf(u"Maintenance guide LS-200"_s));
    QVERIFY(guide >= 0);

    grid->setFocus();
    // Return acts on the current card, so the guide has to be made current first. Its row is
    // looked up by title, which keeps the test independent of the portal's order.
    grid->setCurrentIndex(grid->model()->index(guide, 0));
    QTest::keyClick(grid, Qt::Key_Return);

    QTRY_COMPARE(window.router().top()->objectName(), u"PDFViewer"_s);
}

void DocumentListPageTest::cardsSayTheirKind()
{
    PageTestWindow window;
    QVERIFY(window.waitForOnlyPage(CommonRoutes::home));
    QTRY_VERIFY_WITH_TIMEOUT(!appContext().documents.empty(), 30'000);
    QVERIFY(openDocumentsTab(window));

    // The accessible text is the title, a comma and the kind, so the kind shown as a tag is also
    // readable without seeing the card.
    QCOMPARE(cardText(window, u"Maintenance guide LS-200"_s), u"Maintenance guide LS-200, PDF"_s);
    QCOMPARE(cardText(window, u"Changing the needle"_s), u"Changing the needle, Video"_s);
}

void DocumentListPageTest::refreshShowsThePortalsNewList()
{
    PageTestWindow window;
    QVERIFY(window.waitForOnlyPage(CommonRoutes::home));
    QTRY_VERIFY_WITH_TIMEOUT(!appContext().documents.empty(), 30'000);
    QVERIFY(openDocumentsTab(window));
    // The braces matter here: "data" holds an array with one object, built from the key and value
    // pairs. Taking one brace level away would make "data" the object itself.
    const nlohmann::json newList = { { "data",
        { { { "category", "Manuals" }, { "categoryThumbUrl", "" }, { "documentTitle", "Hook timing" },
            { "documentName", "Hook timing" }, { "documentType", "media" }, { "documentExtension", "pdf" },
            { "documentBrandCode", "" }, { "documentBrandPrefix", "" }, { "thumbName", "" },
            { "thumbUrl", "" },
            { "documentUrl", m_portal.url(u"/files/media/maintenance-guide.pdf"_s).toStdString() },
            { "updatedAt", "2026-12-01T10:00:00Z" } } } } };
    // The new answer is set only after the tab shows the first list. Set earlier, it could already
    // have answered the home page's load, and the refresh would have changed nothing.
    m_portal.injectFault({ { "endpoint", "getDocuments/media" }, { "status", 200 }, { "body", newList } });

    auto* page = qobject_cast<DocumentListPage*>(window.router().top());
    QVERIFY(page);
    // The spy exists before the click so that it is connected in time. Its wait counts only
    // signals that arrive after wait is called, so the page has to finish the refresh from the
    // event loop and not within the click.
    QSignalSpy refreshed(page, &DocumentListPage::refreshed);
    auto* refresh = window.find<QWidget>(u"documentRefreshButton"_s);
    QVERIFY(refresh && refresh->isEnabled());
    QTest::mouseClick(refresh, Qt::LeftButton);
    QVERIFY(refreshed.wait(30'000));

    // The exact comparison shows that the new list replaces the old cards and is not added to
    // them.
    QCOMPARE(cardTitles(window), QStringList { u"Hook timing"_s });
    QVERIFY(window.find<QWidget>(u"documentRefreshButton"_s)->isEnabled());
}

void DocumentListPageTest::refreshFailureKeepsTheCards()
{
    PageTestWindow window;
    QVERIFY(window.waitForOnlyPage(CommonRoutes::home));
    QTRY_VERIFY_WITH_TIMEOUT(!appContext().documents.empty(), 30'000);
    QVERIFY(openDocumentsTab(window));
    const QStringList before = cardTitles(window);
    // The request itself succeeds with status 200, but the body has no "data". This covers a
    // refresh that fails on the content of the answer, where checking the status alone would not
    // notice.
    m_portal.injectFault(
        { { "endpoint", "getDocuments/media" }, { "status", 200 }, { "body", { { "nodata", 1 } } } });

    auto* page = qobject_cast<DocumentListPage*>(window.router().top());
    QVERIFY(page);
    QSignalSpy refreshed(page, &DocumentListPage::refreshed);
    page->refresh();
    // The signal marks the end of a refresh, not its success: it is awaited here for a failed one
    // too. What tells the two apart is the cards and the message checked below.
    QVERIFY(refreshed.wait(30'000));

    QCOMPARE(cardTitles(window), before);
    QVERIFY(!window.snackBarText().isEmpty());
}

QTEST_MAIN(DocumentListPageTest)
#include "DocumentListPageTest.moc"
