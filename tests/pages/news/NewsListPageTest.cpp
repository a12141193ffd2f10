// The news tab against the real portal: the order of the posts, the empty and failed loads, and
// opening a post by mouse and by keyboard.

#include "pages/news/NewsListPage.h"

#include "ClientFixture.h"
#include "NewsScript.h"
#include "PageTestWindow.h"
#include "PortalProcess.h"
#include "pages/chrome/ListDetailPanes.h"
#include "pages/news/NewsRoutes.h"
#include "ui/kit/AppEmptyState.h"
#include "ui/kit/CardGridView.h"
#include "ui/kit/ThemedLabel.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

QStringList cardTitles(PageTestWindow& window)
{
    QStringList titles;
    auto* grid = window.find<CardGridView>(u"newsGrid"_s);
    for (int index = 0; grid && index < grid->cardCount(); ++index)
        titles.append(grid->model()->index(index, 0).data(Qt::AccessibleTextRole).toString());
    return titles;
}

nlohmann::json threePosts()
{
    return { NewsScript::post(u"post-1"_s, u"First of March"_s, u"2026-03-01T09:00:00Z"_s),
        NewsScript::post(u"post-3"_s, u"Third of March"_s, u"2026-03-03T09:00:00Z"_s),
        NewsScript::post(u"post-2"_s, u"Second of March"_s, u"2026-03-02T09:00:00Z"_s) };
}

} // namespace

class NewsListPageTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void showsNewestFirst();
    void withoutPostsShowsTheEmptyState();
    void failedLoadShowsTheReasonAndKeepsTheList();
    void clickOpensThePost();
    void wideWindowOpensThePostBesideTheList_data();
    void wideWindowOpensThePostBesideTheList();
    void arrowKeysMoveAndEnterOpens();
    void assistiveTechnologyPressesACard();

private:
    PortalProcess m_portal;
    std::unique_ptr<ClientFixture> m_client;
};

void NewsListPageTest::initTestCase()
{
    QVERIFY2(m_portal.start(), qPrintable(m_portal.errorString()));
}

void NewsListPageTest::init()
{
    m_portal.clearFaults();
    m_client = std::make_unique<ClientFixture>(m_portal);
    m_client->openStore();
    m_client->storeSession(m_portal.demoEmail(), m_portal.demoPassword());
}

void NewsListPageTest::cleanup()
{
    m_client.reset();
}

void NewsListPageTest::showsNewestFirst()
{
    NewsScript::answerPosts(m_portal, threePosts());
    PageTestWindow window;
    QVERIFY(NewsScript::openNewsTab(window));

    QCOMPARE(
        cardTitles(window), (QStringList { u"Third of March"_s, u"Second of March"_s, u"First of March"_s }));
}

void NewsListPageTest::withoutPostsShowsTheEmptyState()
{
    NewsScript::answerPosts(m_portal, nlohmann::json::array());
    PageTestWindow window;
    QVERIFY(NewsScript::openNewsTab(window));

    auto* empty = window.find<AppEmptyState>(u"newsEmpty"_s);
    QVERIFY(empty);
    QVERIFY(empty->isVisible());
    QVERIFY(!window.find<CardGridView>(u"newsGrid"_s));
}

void NewsListPageTest::failedLoadShowsTheReasonAndKeepsTheList()
{
    m_portal.injectFault({ { "endpoint", "getNews" }, { "status", 500 }, { "body", "down" } });
    PageTestWindow window;
    QVERIFY(NewsScript::openNewsTab(window));

    QTRY_COMPARE_WITH_TIMEOUT(window.snackBarText(), u"Network error"_s, 30'000);
    QVERIFY(window.find<AppEmptyState>(u"newsEmpty"_s));
    QCOMPARE(window.topName(), u"NewsListRoute"_s);
}

void NewsListPageTest::clickOpensThePost()
{
    NewsScript::answerPosts(m_portal, threePosts());
    PageTestWindow window;
    QVERIFY(NewsScript::openNewsTab(window));

    auto* grid = window.find<CardGridView>(u"newsGrid"_s);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->cardRect(1).center());

    QTRY_COMPARE(window.topName(), u"NewsDetailRoute"_s);
    const auto args = window.router().stack().constLast().route->argsAs<NewsDetailRouteArgs>();
    QCOMPARE(args.newsModel->uuid, u"post-2"_s);
}

void NewsListPageTest::wideWindowOpensThePostBesideTheList_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("beside");
    QTest::newRow("1920 x 1080: beside the list") << QSize(1920, 1080) << true;
    QTest::newRow("1000 x 700: over the list") << QSize(1000, 700) << false;
}

void NewsListPageTest::wideWindowOpensThePostBesideTheList()
{
    QFETCH(QSize, size);
    QFETCH(bool, beside);
    NewsScript::answerPosts(m_portal, threePosts());
    PageTestWindow window;
    window.window().resize(size);
    QVERIFY(NewsScript::openNewsTab(window));
    QWidget* list = window.router().top();
    auto* panes = list->findChild<ListDetailPanes*>(u"listDetailPanes"_s);
    QVERIFY(panes);
    QTRY_COMPARE(panes->isSplit(), beside);
    if (beside) {
        auto* placeholder = qobject_cast<AppEmptyState*>(panes->detail());
        QVERIFY2(placeholder, "the pane beside says what it is for before a post is chosen");
        QCOMPARE(placeholder->messageLabel()->text(), u"Choose a post to read it here."_s);
    }

    auto* grid = window.find<CardGridView>(u"newsGrid"_s);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->cardRect(1).center());
    if (!beside) {
        QTRY_COMPARE(window.topName(), u"NewsDetailRoute"_s);
        QCOMPARE(window.router().stack().constLast().route->argsAs<NewsDetailRouteArgs>().newsModel->uuid,
            u"post-2"_s);
        return;
    }
    QTRY_VERIFY(panes->detail() && panes->detail()->objectName() == u"NewsDetailRoute"_s);
    QCOMPARE(window.router().top(), list);
    QCOMPARE(window.router().depth(), 1);
    QCOMPARE(panes->detailRoute()->argsAs<NewsDetailRouteArgs>().newsModel->uuid, u"post-2"_s);
    QVERIFY(panes->detail()->isVisible());
    QVERIFY(panes->detail()->geometry().left() >= grid->mapTo(list, QPoint(grid->width(), 0)).x());
}

void NewsListPageTest::arrowKeysMoveAndEnterOpens()
{
    NewsScript::answerPosts(m_portal, threePosts());
    PageTestWindow window;
    QVERIFY(NewsScript::openNewsTab(window));
    auto* grid = window.find<CardGridView>(u"newsGrid"_s);
    QVERIFY(grid->geometry().columns >= 3);
    const auto currentRow = [grid] { return grid->currentIndex().row(); };

    grid->setFocus();
    QCOMPARE(currentRow(), 0);
    QTest::keyClick(grid, Qt::Key_Right);
    QCOMPARE(currentRow(), 1);
    QTest::keyClick(grid, Qt::Key_Right);
    QTest::keyClick(grid, Qt::Key_Right);
    QVERIFY2(currentRow() == 2, "the last card keeps the focus at the grid's end");
    QTest::keyClick(grid, Qt::Key_Left);
    QCOMPARE(currentRow(), 1);
    QTest::keyClick(grid, Qt::Key_Return);

    QTRY_COMPARE(window.topName(), u"NewsDetailRoute"_s);
    const auto args = window.router().stack().constLast().route->argsAs<NewsDetailRouteArgs>();
    QCOMPARE(args.newsModel->title, u"Second of March"_s);
}

void NewsListPageTest::assistiveTechnologyPressesACard()
{
    NewsScript::answerPosts(m_portal, threePosts());
    PageTestWindow window;
    QVERIFY(NewsScript::openNewsTab(window));
    QAccessibleInterface* grid
        = QAccessible::queryAccessibleInterface(window.find<CardGridView>(u"newsGrid"_s));
    QVERIFY(grid);
    QCOMPARE(grid->text(QAccessible::Name), u"News"_s);
    QCOMPARE(grid->childCount(), 3);

    QAccessibleInterface* card = grid->child(1);
    QCOMPARE(card->role(), QAccessible::Button);
    QCOMPARE(card->text(QAccessible::Name), u"Second of March"_s);
    QCOMPARE(grid->indexOfChild(card), 1);
    QCOMPARE(grid->childAt(card->rect().center().x(), card->rect().center().y()), card);
    QVERIFY(!card->state().invisible);
    QAccessibleActionInterface* actions = card->actionInterface();
    QVERIFY(actions);
    QCOMPARE(actions->actionNames(), QStringList { QAccessibleActionInterface::pressAction() });
    actions->doAction(QAccessibleActionInterface::pressAction());

    QTRY_COMPARE(window.topName(), u"NewsDetailRoute"_s);
    const auto args = window.router().stack().constLast().route->argsAs<NewsDetailRouteArgs>();
    QCOMPARE(args.newsModel->uuid, u"post-2"_s);
}

QTEST_MAIN(NewsListPageTest)
#include "NewsListPageTest.moc"
