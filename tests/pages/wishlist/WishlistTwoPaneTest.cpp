// The wishlist tab on a wide window: the chart of the current wishlist beside the list, the same
// rows and actions as on a narrow one, and one pane again when the window narrows.

#include "ClientFixture.h"
#include "PageTestWindow.h"
#include "PortalProcess.h"
#include "content/WishlistBook.h"
#include "pages/chrome/CommonRoutes.h"
#include "pages/chrome/ListDetailPanes.h"
#include "pages/wishlist/WishlistChartPage.h"
#include "pages/wishlist/WishlistListPage.h"
#include "pages/wishlist/WishlistListView.h"
#include "pages/wishlist/WishlistRoutes.h"
#include "repository/Repository.h"
#include "ui/kit/AppIconButton.h"

#include <QTest>
#include <QUuid>

using namespace Qt::StringLiterals;

// Each test starts from the same two stored wishlists, opens the list at a chosen window size and
// asks the panes beside it which chart they show. Charts are told apart by uuid and by their
// number of rows, one for NEWER and two for OLDER, so changing the stored rows changes the
// expected counts.
class WishlistTwoPaneTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void chartBesideTheListFromTheTwoPaneWidth_data();
    void chartBesideTheListFromTheTwoPaneWidth();
    void currentRowChoosesTheChartAndOpenStaysTheSame();
    void chartShowsARowAddedElsewhereAtOnce();
    void narrowingLeavesTheListAlone();

private:
    std::shared_ptr<WishlistModel> store(const QString& name, const QDateTime& createdAt, int rows) const;
    WishlistListPage* openList(PageTestWindow& window, QSize size) const;
    static ListDetailPanes* panesOf(const QWidget* page);
    // The uuid of the wishlist whose chart shows beside the list, empty without one.
    static QString chartWishlist(const ListDetailPanes* panes);

    PortalProcess m_portal;
    std::unique_ptr<ClientFixture> m_client;
    std::shared_ptr<WishlistModel> m_newer;
    std::shared_ptr<WishlistModel> m_older;
};

void WishlistTwoPaneTest::initTestCase()
{
    QVERIFY2(m_portal.start(), qPrintable(m_portal.errorString()));
}

void WishlistTwoPaneTest::init()
{
    m_client = std::make_unique<ClientFixture>(m_portal);
    m_client->openStore();
    m_client->storeSession(m_portal.demoEmail(), m_portal.demoPassword());
    // Stored before NEWER, so a list that shows the newest first cannot simply be in the order of
    // storing.
    m_older = store(u"OLDER"_s, QDateTime(QDate(2026, 11, 2), QTime(9, 0)), 2);
    m_newer = store(u"NEWER"_s, QDateTime(QDate(2026, 12, 15), QTime(8, 0)), 1);
}

void WishlistTwoPaneTest::cleanup()
{
    m_client.reset();
}

// Writes straight to the repository, not through the book. A call for OLDER with 2 rows makes
// OLDER-1 with quantity 1 and OLDER-2 with quantity 2.
std::shared_ptr<WishlistModel> WishlistTwoPaneTest::store(
    const QString& name, const QDateTime& createdAt, int rows) const
{
    auto model = std::make_shared<WishlistModel>();
    model->uuid = QUuid::createUuid().toString(QUuid::WithoutBraces);
    model->name = name;
    model->createdAt = createdAt;
    for (int code = 1; code <= rows; ++code) {
        auto row = std::make_shared<WishlistItemModel>();
        row->uuidRow = QUuid::createUuid().toString(QUuid::WithoutBraces);
        row->itemCode = u"%1-%2"_s.arg(name).arg(code);
        row->itemName = u"Part %1"_s.arg(code);
        row->itemQuantity = code;
        row->isCustom = false;
        model->wishlistItems.add(row);
    }
    m_client->repository().documentDatabaseRepository.putWishlistUpload({ model });
    return model;
}

// Answers the loaded list page, or null when a wait fails, which callers must check before using
// it. The window is resized first, so the page is created at the size under test.
WishlistListPage* WishlistTwoPaneTest::openList(PageTestWindow& window, QSize size) const
{
    window.window().resize(size);
    if (!window.waitForOnlyPage(CommonRoutes::home))
        return nullptr;
    window.router().replaceStack(AppRoute(CommonRoutes::wishlistList));
    if (!window.waitForOnlyPage(CommonRoutes::wishlistList))
        return nullptr;
    auto* page = qobject_cast<WishlistListPage*>(window.router().top());
    const bool loaded = QTest::qWaitFor(
        [&] {
            // Both wishlists made by init must be in the model, since the tests go on to use the
            // first and second row.
            return window.router().depth() == 1 && page->listView()
                && page->listView()->model()->rowCount() == 2;
        },
        10'000);
    return loaded ? page : nullptr;
}

ListDetailPanes* WishlistTwoPaneTest::panesOf(const QWidget* page)
{
    return page->findChild<ListDetailPanes*>(u"listDetailPanes"_s);
}

QString WishlistTwoPaneTest::chartWishlist(const ListDetailPanes* panes)
{
    // The cast answers null for a missing or different detail widget, so callers can poll this
    // while the chart is still coming.
    const auto* chart = panes ? qobject_cast<const WishlistChartPage*>(panes->detail()) : nullptr;
    return chart && chart->wishlist() ? chart->wishlist()->uuid : QString();
}

void WishlistTwoPaneTest::chartBesideTheListFromTheTwoPaneWidth_data()
{
    // The rows place the switch between one and two panes above 1000 and at or below 1440 pixels
    // of width, without fixing the exact number.
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("twoPanes");
    QTest::newRow("1920 x 1080") << QSize(1920, 1080) << true;
    QTest::newRow("1440 x 900") << QSize(1440, 900) << true;
    QTest::newRow("1000 x 700") << QSize(1000, 700) << false;
    QTest::newRow("800 x 600") << QSize(800, 600) << false;
}

void WishlistTwoPaneTest::chartBesideTheListFromTheTwoPaneWidth()
{
    QFETCH(QSize, size);
    QFETCH(bool, twoPanes);
    PageTestWindow window;
    WishlistListPage* page = openList(window, size);
    QVERIFY(page);
    ListDetailPanes* panes = panesOf(page);
    QVERIFY(panes);
    QCOMPARE(page->width(), size.width());
    QTRY_COMPARE(panes->isSplit(), twoPanes);
    WishlistListView* view = page->listView();
    QVERIFY(view->isVisible());
    // The first column right of the list, in page coordinates. A chart may start exactly there,
    // but not further left.
    const int listRight = view->mapTo(page, QPoint(view->width(), 0)).x();
    if (!twoPanes) {
        // With one pane there must be no chart object at all, and no margin kept free for one.
        QVERIFY(!panes->detail());
        QVERIFY2(page->findChildren<WishlistChartPage*>().isEmpty(), "no chart is made for a hidden pane");
        QCOMPARE(page->contentsMargins(), QMargins());
        return;
    }
    // The newest wishlist is the first row: its chart shows until the user chooses another.
    QTRY_COMPARE(chartWishlist(panes), m_newer->uuid);
    QWidget* chart = panes->detail();
    QVERIFY(chart->isVisible());
    // QRect::right() is the last column inside the rectangle, so on a page 1920 wide the chart
    // must end at 1919.
    QCOMPARE(chart->geometry().right(), page->width() - 1);
    QVERIFY2(chart->geometry().left() >= listRight,
        qPrintable(u"the chart starts at %1, inside the list ending at %2"_s.arg(chart->geometry().left())
                       .arg(listRight)));
    QTRY_COMPARE(chart->findChildren<QWidget*>(u"chartRow"_s).size(), 1);
    // A back button may exist as long as it is hidden, and a chart without one passes too.
    for (const auto* back : chart->findChildren<AppIconButton*>(u"backButton"_s))
        QVERIFY2(!back->isVisible(), "the chart beside has nothing to go back to");
}

void WishlistTwoPaneTest::currentRowChoosesTheChartAndOpenStaysTheSame()
{
    PageTestWindow window;
    WishlistListPage* page = openList(window, QSize(1920, 1080));
    QVERIFY(page);
    ListDetailPanes* panes = panesOf(page);
    QTRY_COMPARE(chartWishlist(panes), m_newer->uuid);
    WishlistListView* view = page->listView();
    view->setFocus();
    // Starts at row 0, NEWER, so that one Down key reaches row 1, OLDER.
    view->setCurrentIndex(view->model()->index(0, 0));
    QTest::keyClick(view, Qt::Key_Down);
    QTRY_COMPARE(chartWishlist(panes), m_older->uuid);
    // The uuid may match before the rows are built, so their number is waited for separately.
    QTRY_COMPARE(panes->detail()->findChildren<QWidget*>(u"chartRow"_s).size(), 2);
    // Enter opens the wishlist as it does on a narrow window: the brand page over both panes.
    QTest::keyClick(view, Qt::Key_Return);
    QTRY_COMPARE(window.topName(), WishlistRoutes::brand.name());
}

void WishlistTwoPaneTest::chartShowsARowAddedElsewhereAtOnce()
{
    PageTestWindow window;
    WishlistListPage* page = openList(window, QSize(1920, 1080));
    QVERIFY(page);
    ListDetailPanes* panes = panesOf(page);
    QTRY_COMPARE(chartWishlist(panes), m_newer->uuid);
    QTRY_COMPARE(panes->detail()->findChildren<QWidget*>(u"chartRow"_s).size(), 1);
    WishlistBook& book = m_client->book();
    // The book is searched for its own entry of the stored wishlist; a negative index means it
    // holds none.
    const int held = book.indexOf(*m_newer);
    QVERIFY(held >= 0);
    auto row = std::make_shared<WishlistItemModel>();
    row->uuidRow = QUuid::createUuid().toString(QUuid::WithoutBraces);
    row->itemCode = u"ADDED"_s;
    row->itemName = u"Added part"_s;
    row->itemQuantity = 3;
    row->isCustom = false;
    // The row goes in through the book and not through the page, so the chart goes from one row to
    // two only if it follows the book's changes.
    book.addRow(book.wishlists()[std::size_t(held)], row);
    QTRY_COMPARE(panes->detail()->findChildren<QWidget*>(u"chartRow"_s).size(), 2);
}

void WishlistTwoPaneTest::narrowingLeavesTheListAlone()
{
    PageTestWindow window;
    WishlistListPage* page = openList(window, QSize(1920, 1080));
    QVERIFY(page);
    ListDetailPanes* panes = panesOf(page);
    QTRY_VERIFY(!chartWishlist(panes).isEmpty());
    window.window().resize(1000, 700);
    QTRY_VERIFY(!panes->isSplit());
    QVERIFY(!panes->detail());
    QCOMPARE(page->contentsMargins(), QMargins());
    // The panes have let go of the chart by now, but the widget itself may be deleted later, so
    // its absence is polled.
    QTRY_VERIFY(page->findChildren<WishlistChartPage*>().isEmpty());
    // Widening again must bring a chart back without any input: no row was chosen here, so it is
    // that of NEWER.
    window.window().resize(1920, 1080);
    QTRY_COMPARE(chartWishlist(panes), m_newer->uuid);
}

QTEST_MAIN(WishlistTwoPaneTest)
#include "WishlistTwoPaneTest.moc"
