// The PDF brand page against the reference portal and a real store: the cards of the brand's
// catalogues, the empty state, the chart action, and a card that prepares its catalogue under
// the progress dialogs and opens the viewer, or shows why it could not.

#include "pages/brand/WishlistPdfBrandPage.h"

#include "ClientFixture.h"
#include "PageTestWindow.h"
#include "PortalProcess.h"
#include "RunTask.h"
#include "core/AppContext.h"
#include "pages/brand/WishlistPdfBrandViewerPage.h"
#include "pages/chrome/CommonRoutes.h"
#include "repository/Repository.h"
#include "ui/kit/AppCard.h"
#include "ui/kit/AppEmptyState.h"
#include "ui/kit/ProgressDialog.h"
#include "ui/kit/ResponsiveCardGrid.h"

#include <QDir>
#include <QPushButton>
#include <QTest>
#include <QUuid>

using namespace Qt::StringLiterals;

namespace {

// Opens the brand page with the documents the portal serves and follows a click on a card or on
// the chart action to the page it leads to, or to the error. For each test init builds a client
// with an open store, a stored session and the brand folder; brandDocuments then asks the portal
// for the list, and show pushes the route with that list and a wishlist of rows that all carry the
// same code. The failing test injects its fault after show, so that it meets the preparation and
// not the start.
std::shared_ptr<WishlistModel> wishlistWithRows(int rows)
{
    auto wishlist = std::make_shared<WishlistModel>();
    wishlist->uuid = QUuid::createUuid().toString(QUuid::WithoutBraces);
    for (int index = 0; index < rows; ++index) {
        auto row = std::make_shared<WishlistItemModel>();
        row->uuidRow = QUuid::createUuid().toString(QUuid::WithoutBraces);
        row->itemCode = u"100"_s;
        row->itemQuantity = 1;
        wishlist->wishlistItems.add(row);
    }
    return wishlist;
}

} // namespace

class WishlistPdfBrandPageTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void cardsFollowTheDocuments_data();
    void cardsFollowTheDocuments();
    void chartActionShowsWhileTheWishlistHasRows_data();
    void chartActionShowsWhileTheWishlistHasRows();
    void cardPreparesTheCatalogueUnderItsDialogsAndOpensTheViewer();
    void failedPreparationShowsTheErrorAndOpensNothing();

private:
    WishlistPdfBrandPage* show(PageTestWindow& window, QList<std::shared_ptr<DocumentModel>> documents,
        std::shared_ptr<WishlistModel> wishlist);
    QList<std::shared_ptr<DocumentModel>> brandDocuments() const;

    PortalProcess m_portal;
    std::unique_ptr<ClientFixture> m_client;
};

void WishlistPdfBrandPageTest::initTestCase()
{
    QVERIFY2(m_portal.start(), qPrintable(m_portal.errorString()));
}

void WishlistPdfBrandPageTest::init()
{
    m_portal.clearFaults();
    m_client = std::make_unique<ClientFixture>(m_portal);
    m_client->openStore();
    m_client->storeSession(m_portal.demoEmail(), m_portal.demoPassword());
    // mkpath also succeeds when the folder is already there, so a run after the first passes as
    // well.
    QVERIFY(QDir().mkpath(appContext().pathOf(u"brand"_s)));
}

void WishlistPdfBrandPageTest::cleanup()
{
    m_client.reset();
}

WishlistPdfBrandPage* WishlistPdfBrandPageTest::show(PageTestWindow& window,
    QList<std::shared_ptr<DocumentModel>> documents, std::shared_ptr<WishlistModel> wishlist)
{
    if (!window.waitForOnlyPage(CommonRoutes::home))
        return nullptr;
    // Goes through the route's arguments, so the application builds the page itself; show then
    // fetches it from the top of the stack.
    window.router().push(AppRoute(WishlistPdfBrandRouteArgs {
        .documents = std::move(documents), .wishlistModel = std::move(wishlist) }));
    if (!QTest::qWaitFor([&] { return window.topName() == u"WishlistPdfBrandRoute"_s; }, 10'000)
        || !window.waitForTransitions())
        return nullptr;
    // Null when the page on top is of another class, which callers catch with the same check as a
    // timeout.
    return qobject_cast<WishlistPdfBrandPage*>(window.router().top());
}

QList<std::shared_ptr<DocumentModel>> WishlistPdfBrandPageTest::brandDocuments() const
{
    QList<std::shared_ptr<DocumentModel>> documents;
    for (const auto& document : runTask(m_client->repository().documentRepository.getDocuments(u"brand"_s))) {
        // Documents without a brand prefix are left out, and the rest keep the portal's order,
        // which the test of the cards relies on.
        if (!document->documentBrandPrefix.isEmpty())
            documents.append(document);
    }
    return documents;
}

void WishlistPdfBrandPageTest::cardsFollowTheDocuments_data()
{
    QTest::addColumn<int>("documentCount");
    QTest::newRow("none: the empty state") << 0;
    QTest::newRow("one card") << 1;
    // A negative count means no cut: the whole list is shown.
    QTest::newRow("every catalogue, in order") << -1;
}

void WishlistPdfBrandPageTest::cardsFollowTheDocuments()
{
    QFETCH(int, documentCount);
    QList<std::shared_ptr<DocumentModel>> documents = brandDocuments();
    // With fewer than two documents the row for one card would equal the full list, and the
    // comparison of the order would prove nothing.
    QVERIFY(documents.size() >= 2);
    if (documentCount >= 0)
        documents = documents.mid(0, documentCount);
    PageTestWindow window;
    WishlistPdfBrandPage* page = show(window, documents, wishlistWithRows(0));
    QVERIFY(page);

    // Compares presence with emptiness, so it fails both when the empty state is missing and when
    // it shows beside cards.
    QCOMPARE(page->findChild<AppEmptyState*>(u"brandPdfEmpty"_s) != nullptr, documents.isEmpty());
    QStringList shown;
    for (const AppCard* card : page->findChildren<AppCard*>(u"catalogueCard"_s))
        shown.append(card->title());
    QStringList titles;
    for (const auto& document : documents)
        titles.append(document->documentTitle);
    QCOMPARE(shown, titles);
}

void WishlistPdfBrandPageTest::chartActionShowsWhileTheWishlistHasRows_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("shown");
    QTest::newRow("no rows") << 0 << false;
    QTest::newRow("one row") << 1 << true;
}

void WishlistPdfBrandPageTest::chartActionShowsWhileTheWishlistHasRows()
{
    QFETCH(int, rows);
    QFETCH(bool, shown);
    PageTestWindow window;
    WishlistPdfBrandPage* page = show(window, brandDocuments(), wishlistWithRows(rows));
    QVERIFY(page);
    auto* chart = page->findChild<QPushButton*>(u"chartAction"_s);
    // Without rows the button is not made at all, rather than made and hidden.
    QCOMPARE(chart != nullptr, shown);
    // The row without a button ends here; the other goes on to click it.
    if (!chart)
        return;
    QTest::mouseClick(chart, Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(window.topName(), u"WishlistChartRoute"_s, 10'000);
}

void WishlistPdfBrandPageTest::cardPreparesTheCatalogueUnderItsDialogsAndOpensTheViewer()
{
    const auto wishlist = wishlistWithRows(0);
    PageTestWindow window;
    WishlistPdfBrandPage* page = show(window, brandDocuments(), wishlist);
    QVERIFY(page);
    QStringList dialogs;
    bool pagesCounted = false;
    QTest::mouseClick(page->findChildren<AppCard*>(u"catalogueCard"_s).value(0), Qt::LeftButton);
    // The dialogs follow each other; each is noted while it shows.
    QVERIFY(QTest::qWaitFor(
        [&] {
            if (auto* progress = qobject_cast<ProgressDialog*>(window.router().top())) {
                // The poll sees one dialog many times, so a name is added when it differs from the
                // last one noted. On the empty list value(-1) gives an empty string, which lets
                // the first name in.
                if (dialogs.value(dialogs.size() - 1) != progress->objectName())
                    dialogs.append(progress->objectName());
                pagesCounted = pagesCounted || progress->progress() > 0;
            }
            return window.topName() == u"WishlistPdfBrandViewerRoute"_s;
        },
        60'000));

    QCOMPARE(dialogs.value(0), u"loadingDownloadItem"_s);
    // Parsing has to come last, and at most one other dialog may show between it and the item
    // download.
    QCOMPARE(dialogs.value(dialogs.size() - 1), u"loadingParsePdf"_s);
    QVERIFY2(dialogs.size() <= 3, qPrintable(dialogs.join(u", "_s)));
    auto* viewer = qobject_cast<WishlistPdfBrandViewerPage*>(window.router().top());
    QVERIFY(viewer);
    // Opening the viewer is not the end: the areas are indexed afterwards and need their own wait.
    QTRY_VERIFY_WITH_TIMEOUT(viewer->hitAreasReady(), 30'000);
    QVERIFY2(!viewer->hitAreas().empty(), "the portal's catalogue prints codes of the brand's items");
    QVERIFY(window.waitForTransitions());
    QVERIFY(!qobject_cast<ProgressDialog*>(window.router().top()));
}

void WishlistPdfBrandPageTest::failedPreparationShowsTheErrorAndOpensNothing()
{
    const QList<std::shared_ptr<DocumentModel>> documents = brandDocuments();
    PageTestWindow window;
    WishlistPdfBrandPage* page = show(window, documents, wishlistWithRows(0));
    QVERIFY(page);
    // The endpoint carries the brand code of the first document, the one whose card is clicked
    // below; asking for another brand's items would not meet this fault.
    m_portal.injectFault({ { "endpoint", "getItems/" + documents.value(0)->documentBrandCode.toStdString() },
        { "status", 404 }, { "body", { { "error", "error.token_not_found" } } } });

    QTest::mouseClick(page->findChildren<AppCard*>(u"catalogueCard"_s).value(0), Qt::LeftButton);

    QTRY_VERIFY_WITH_TIMEOUT(!window.snackBarText().isEmpty(), 30'000);
    QVERIFY(window.waitForTransitions());
    // The same page object is on top again, so the progress dialogs are gone and no viewer was
    // pushed.
    QCOMPARE(window.router().top(), page);
}

QTEST_MAIN(WishlistPdfBrandPageTest)
#include "WishlistPdfBrandPageTest.moc"
