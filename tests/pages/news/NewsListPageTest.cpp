// The news tab against the real portal: the order of the posts and their dates, the empty and
// failed loads, opening a post by mouse and by keyboard, the newest stored posts shown while the
// portal is asked, and the search over titles and bodies.

#include "pages/news/NewsListPage.h"

#include "ClientFixture.h"
#include "NewsScript.h"
#include "PageTestWindow.h"
#include "PortalProcess.h"
#include "pages/chrome/CommonRoutes.h"
#include "pages/chrome/ListDetailPanes.h"
#include "pages/news/NewsRoutes.h"
#include "repository/Repository.h"
#include "store/NewsDatabaseRepository.h"
#include "ui/kit/AppEmptyState.h"
#include "ui/kit/AppFormField.h"
#include "ui/kit/AppSearchField.h"
#include "ui/kit/CardGridView.h"
#include "ui/kit/ThemedLabel.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QPointer>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Reads the titles from the model in card order. Without a grid, as when the empty state shows,
// the result is an empty list and not a crash.
QStringList cardTitles(PageTestWindow& window)
{
    QStringList titles;
    auto* grid = window.find<CardGridView>(u"newsGrid"_s);
    for (int index = 0; grid && index < grid->cardCount(); ++index)
        titles.append(grid->model()->index(index, 0).data(Qt::DisplayRole).toString());
    return titles;
}

// Sent in the order 1, 3, 2, which is neither ascending nor descending, so the page can show 3, 2,
// 1 only by sorting on the date.
nlohmann::json threePosts()
{
    return { NewsScript::post(u"post-1"_s, u"First of March"_s, u"2026-03-01T09:00:00Z"_s),
        NewsScript::post(u"post-3"_s, u"Third of March"_s, u"2026-03-03T09:00:00Z"_s),
        NewsScript::post(u"post-2"_s, u"Second of March"_s, u"2026-03-02T09:00:00Z"_s) };
}

// Thirty more than the page shows at first, so the first view is a real cut of the stored posts
// and the rest has to appear later.
constexpr int storedPostCount = NewsListPage::firstPostsShown + 30;

// Shared by the stored posts, the portal's answer and the expected lists, so the three agree on
// the title of an index.
QString storedTitle(int index)
{
    return u"Stored post %1"_s.arg(index);
}

// Newest last, so that the page reorders them.
void storePosts(const Repository& repository)
{
    // Posts lie one hour apart from 9:00 UTC: index 1 is at 10:00 and index 24 at 9:00 the next
    // day. No two dates are equal, so newest first has just one right order.
    const QDateTime first(QDate(2026, 1, 1), QTime(9, 0), Qt::UTC);
    std::vector<std::shared_ptr<NewsModel>> posts;
    for (int index = 0; index < storedPostCount; ++index) {
        auto post = std::make_shared<NewsModel>();
        post->uuid = u"stored-%1"_s.arg(index);
        post->title = storedTitle(index);
        post->newsDate = first.addSecs(qint64(index) * 3600);
        posts.push_back(std::move(post));
    }
    repository.newsDatabaseRepository.putNews(posts);
}

// Must give the same uuids, titles and dates as storePosts(). The case in which cards join without
// a model reset rests on the portal's posts matching the stored ones.
nlohmann::json storedPostsAsThePortalSendsThem()
{
    const QDateTime first(QDate(2026, 1, 1), QTime(9, 0), Qt::UTC);
    nlohmann::json posts = nlohmann::json::array();
    for (int index = 0; index < storedPostCount; ++index) {
        // Qt::ISODate writes a UTC time with a trailing Z, so index 0 becomes
        // 2026-01-01T09:00:00Z, the same moment as in the store.
        posts.push_back(NewsScript::post(u"stored-%1"_s.arg(index), storedTitle(index),
            first.addSecs(qint64(index) * 3600).toString(Qt::ISODate)));
    }
    return posts;
}

} // namespace

// The tests share one portal process but no client: init() builds a new one for each test and data
// row. A test scripts the portal's answer first and opens the news tab afterwards.
class NewsListPageTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void showsNewestFirst();
    void cardsSayTheirDateInTheLocale_data();
    void cardsSayTheirDateInTheLocale();
    void withoutPostsShowsTheEmptyState();
    void failedLoadShowsTheReasonAndKeepsTheList();
    void clickOpensThePost();
    void wideWindowOpensThePostBesideTheList_data();
    void wideWindowOpensThePostBesideTheList();
    void arrowKeysMoveAndEnterOpens();
    void assistiveTechnologyPressesACard();
    void searchKeepsThePostsHoldingEveryWord_data();
    void searchKeepsThePostsHoldingEveryWord();
    void searchWithoutMatchSaysSoAndEscClears();
    void searchedCardOpensItsPost();
    void newestStoredPostsShowWhileThePortalIsAsked_data();
    void newestStoredPostsShowWhileThePortalIsAsked();

private:
    // Stands before the client so that it is destroyed after it.
    PortalProcess m_portal;
    std::unique_ptr<ClientFixture> m_client;
};

void NewsListPageTest::initTestCase()
{
    // When the portal does not start, its own error text becomes the failure message and the test
    // functions are skipped.
    QVERIFY2(m_portal.start(), qPrintable(m_portal.errorString()));
}

void NewsListPageTest::init()
{
    // Several tests inject answers for getNews. The portal outlives them, so they are removed
    // here, or one test's answer could reach the next.
    m_portal.clearFaults();
    m_client = std::make_unique<ClientFixture>(m_portal);
    m_client->openStore();
    m_client->storeSession(m_portal.demoEmail(), m_portal.demoPassword());
}

void NewsListPageTest::cleanup()
{
    // Ends the client before init() builds the next; the assignment there would otherwise keep the
    // old one until the new one exists.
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

void NewsListPageTest::cardsSayTheirDateInTheLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("expected");
    // The accessible text is the title, a comma and the long date in the order and language of the
    // locale.
    QTest::newRow("English") << u"en_US"_s << u"Third of March, March 3, 2026"_s;
    QTest::newRow("Italian") << u"it_IT"_s << u"Third of March, 3 marzo 2026"_s;
    QTest::newRow("French") << u"fr_FR"_s << u"Third of March, 3 mars 2026"_s;
}

void NewsListPageTest::cardsSayTheirDateInTheLocale()
{
    QFETCH(QString, locale);
    QFETCH(QString, expected);
    NewsScript::answerPosts(m_portal, threePosts());
    PageTestWindow window;
    // The locale changes before the tab opens, so the cards are described in it from the start.
    window.changeSystemLocale(QLocale(locale));
    QVERIFY(NewsScript::openNewsTab(window));

    auto* grid = window.find<CardGridView>(u"newsGrid"_s);
    QCOMPARE(grid->model()->index(0, 0).data(Qt::AccessibleTextRole).toString(), expected);
}

void NewsListPageTest::withoutPostsShowsTheEmptyState()
{
    // An explicit empty array, because a default json value would be null and not a list without
    // posts.
    NewsScript::answerPosts(m_portal, nlohmann::json::array());
    PageTestWindow window;
    QVERIFY(NewsScript::openNewsTab(window));

    auto* empty = window.find<AppEmptyState>(u"newsEmpty"_s);
    QVERIFY(empty);
    QVERIFY(empty->isVisible());
    // The empty state takes the place of the grid; the grid is not just left there without cards.
    QVERIFY(!window.find<CardGridView>(u"newsGrid"_s));
}

void NewsListPageTest::failedLoadShowsTheReasonAndKeepsTheList()
{
    // The load fails with status 500 and a body that is not JSON. The user sees the general
    // message and not the body's text.
    m_portal.injectFault({ { "endpoint", "getNews" }, { "status", 500 }, { "body", "down" } });
    PageTestWindow window;
    QVERIFY(NewsScript::openNewsTab(window));

    // Waits up to 30 seconds, since the default of the QTRY macros is five.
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
    // Card 1 is the second newest post, post-2. In the portal's answer position 1 holds post-3, so
    // a click that used the unsorted order would open the wrong post.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->cardRect(1).center());

    QTRY_COMPARE(window.topName(), u"NewsDetailRoute"_s);
    // The opened route carries the post in its arguments, which identifies it without reading the
    // page's widgets.
    const auto args = window.router().stack().constLast().route->argsAs<NewsDetailRouteArgs>();
    QCOMPARE(args.newsModel->uuid, u"post-2"_s);
}

void NewsListPageTest::wideWindowOpensThePostBesideTheList_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("beside");
    // The same click has two outcomes: in the wide window the post fills the second pane, in the
    // smaller one it becomes a page over the list.
    QTest::newRow("1920 x 1080: beside the list") << QSize(1920, 1080) << true;
    QTest::newRow("1000 x 700: over the list") << QSize(1000, 700) << false;
}

void NewsListPageTest::wideWindowOpensThePostBesideTheList()
{
    QFETCH(QSize, size);
    QFETCH(bool, beside);
    NewsScript::answerPosts(m_portal, threePosts());
    PageTestWindow window;
    // Sized before the tab opens, so the list page is laid out for this width when it appears.
    window.window().resize(size);
    QVERIFY(NewsScript::openNewsTab(window));
    // Kept to prove later that the list page is still the one on top when the post opens beside
    // it.
    QWidget* list = window.router().top();
    auto* panes = list->findChild<ListDetailPanes*>(u"listDetailPanes"_s);
    QVERIFY(panes);
    QTRY_COMPARE(panes->isSplit(), beside);
    if (beside) {
        // Before a choice the second pane holds a placeholder. The cast gives null if a different
        // widget is there, which the next check reports.
        auto* placeholder = qobject_cast<AppEmptyState*>(panes->detail());
        QVERIFY2(placeholder, "the pane beside says what it is for before a post is chosen");
        QCOMPARE(placeholder->messageLabel()->text(), u"Choose a post to read it here."_s);
    }

    auto* grid = window.find<CardGridView>(u"newsGrid"_s);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->cardRect(1).center());
    // Over the list the post is an ordinary page of the router, so the checks on the panes below
    // do not apply.
    if (!beside) {
        QTRY_COMPARE(window.topName(), u"NewsDetailRoute"_s);
        QCOMPARE(window.router().stack().constLast().route->argsAs<NewsDetailRouteArgs>().newsModel->uuid,
            u"post-2"_s);
        return;
    }
    // Beside the list the post lives in the pane, so the router must not change: the same page on
    // top and a depth of 1.
    QTRY_VERIFY(panes->detail() && panes->detail()->objectName() == u"NewsDetailRoute"_s);
    QCOMPARE(window.router().top(), list);
    QCOMPARE(window.router().depth(), 1);
    QCOMPARE(panes->detailRoute()->argsAs<NewsDetailRouteArgs>().newsModel->uuid, u"post-2"_s);
    QVERIFY(panes->detail()->isVisible());
    // The grid's right edge is mapped to the list page's coordinates, so the check says that the
    // post starts at or after it and does not overlap the list.
    QVERIFY(panes->detail()->geometry().left() >= grid->mapTo(list, QPoint(grid->width(), 0)).x());
}

void NewsListPageTest::arrowKeysMoveAndEnterOpens()
{
    NewsScript::answerPosts(m_portal, threePosts());
    PageTestWindow window;
    QVERIFY(NewsScript::openNewsTab(window));
    auto* grid = window.find<CardGridView>(u"newsGrid"_s);
    // With three columns or more the three cards share one line, so Left and Right each move by
    // one card and the end of the line is the end of the grid.
    QVERIFY(grid->geometry().columns >= 3);
    // Asks the grid again on every call, so each comparison sees the current card after the latest
    // key.
    const auto currentRow = [grid] { return grid->currentIndex().row(); };

    grid->setFocus();
    // Taking the focus is enough to make the first card current; no key has been pressed yet.
    QCOMPARE(currentRow(), 0);
    QTest::keyClick(grid, Qt::Key_Right);
    QCOMPARE(currentRow(), 1);
    QTest::keyClick(grid, Qt::Key_Right);
    // The second Right already reached card 2, the last. This third one must neither wrap round to
    // 0 nor lose the current card.
    QTest::keyClick(grid, Qt::Key_Right);
    QVERIFY2(currentRow() == 2, "the last card keeps the focus at the grid's end");
    QTest::keyClick(grid, Qt::Key_Left);
    QCOMPARE(currentRow(), 1);
    // Return acts on the current card, here 1 after the step back, and so opens the second newest
    // post.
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
    // Qt owns and caches the interface, so the test does not delete it.
    QAccessibleInterface* grid
        = QAccessible::queryAccessibleInterface(window.find<CardGridView>(u"newsGrid"_s));
    QVERIFY(grid);
    QCOMPARE(grid->text(QAccessible::Name), u"News"_s);
    // The three cards are the only children, so an index among them is also the index of a card.
    QCOMPARE(grid->childCount(), 3);

    QAccessibleInterface* card = grid->child(1);
    QCOMPARE(card->role(), QAccessible::Button);
    QCOMPARE(card->text(QAccessible::Name), u"Second of March"_s);
    QCOMPARE(grid->indexOfChild(card), 1);
    // rect() and childAt() both use screen coordinates, so the centre of a card has to lead back
    // to that card.
    QCOMPARE(grid->childAt(card->rect().center().x(), card->rect().center().y()), card);
    QVERIFY(!card->state().invisible);
    QAccessibleActionInterface* actions = card->actionInterface();
    QVERIFY(actions);
    // Pressing is the one action offered, and it must open the post just as a click does.
    QCOMPARE(actions->actionNames(), QStringList { QAccessibleActionInterface::pressAction() });
    actions->doAction(QAccessibleActionInterface::pressAction());

    QTRY_COMPARE(window.topName(), u"NewsDetailRoute"_s);
    const auto args = window.router().stack().constLast().route->argsAs<NewsDetailRouteArgs>();
    QCOMPARE(args.newsModel->uuid, u"post-2"_s);
}

namespace {

// The dates rise from a to c, so c, "Trade fair", comes before a wherever both match. The bodies
// of b and c hold words that their titles lack, so a match on them proves that bodies are
// searched.
nlohmann::json searchablePosts()
{
    nlohmann::json posts
        = { NewsScript::post(u"a"_s, u"Needle plates for LS-200"_s, u"2026-03-01T09:00:00Z"_s),
              NewsScript::post(u"b"_s, u"Nuovi crochets rotativi"_s, u"2026-03-02T09:00:00Z"_s),
              NewsScript::post(u"c"_s, u"Trade fair"_s, u"2026-03-03T09:00:00Z"_s) };
    posts[1]["description"] = "Consegna più rapida dei ganci";
    // In capitals and only in the body, so a search for "needle" finds it only when case is folded
    // and the body is read.
    posts[2]["description"] = "Meet us in Milan: new NEEDLE bars on show";
    return posts;
}

// Replaces the text in the search field and waits until the page reports its matches. Returns
// false when the page on top is not the news list, has no search field or reports nothing in time.
bool typeSearch(PageTestWindow& window, const QString& text)
{
    auto* page = qobject_cast<NewsListPage*>(window.router().top());
    if (!page || !page->searchField())
        return false;
    // Set up before typing, so that matches shown between two keystrokes are recorded too.
    QSignalSpy shown(page, &NewsListPage::matchesShown);
    page->searchField()->setFocus();
    page->searchField()->selectAll();
    QTest::keyClicks(page->searchField(), text);
    // wait() notices only signals sent after it starts. If the matches came while the keys were
    // still being typed, the spy already holds them and the second test accepts that.
    return shown.wait(10'000) || !shown.isEmpty();
}

} // namespace

void NewsListPageTest::searchKeepsThePostsHoldingEveryWord_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QStringList>("titles");
    QTest::newRow("a word of a title") << u"plates"_s << QStringList { u"Needle plates for LS-200"_s };
    // Post a matches by its title and post c by its body; c is newer and therefore stands first.
    QTest::newRow("letter case folded")
        << u"needle"_s << QStringList { u"Trade fair"_s, u"Needle plates for LS-200"_s };
    QTest::newRow("a word of a body") << u"milan"_s << QStringList { u"Trade fair"_s };
    // The body says "più", and the query without the accent has to find it.
    QTest::newRow("accents folded") << u"piu"_s << QStringList { u"Nuovi crochets rotativi"_s };
    // Post c holds both words in the other order, with "NEEDLE" before "bars". Post a has only one
    // of them and drops out.
    QTest::newRow("every word, anywhere") << u"bars needle"_s << QStringList { u"Trade fair"_s };
    // The hyphen is part of the query, and the code is found in either letter case.
    QTest::newRow("a code") << u"ls-200"_s << QStringList { u"Needle plates for LS-200"_s };
}

void NewsListPageTest::searchKeepsThePostsHoldingEveryWord()
{
    QFETCH(QString, query);
    QFETCH(QStringList, titles);
    NewsScript::answerPosts(m_portal, searchablePosts());
    PageTestWindow window;
    QVERIFY(NewsScript::openNewsTab(window));

    QVERIFY(typeSearch(window, query));
    QCOMPARE(cardTitles(window), titles);
}

void NewsListPageTest::searchWithoutMatchSaysSoAndEscClears()
{
    NewsScript::answerPosts(m_portal, searchablePosts());
    PageTestWindow window;
    QVERIFY(NewsScript::openNewsTab(window));

    QVERIFY(typeSearch(window, u"bobbin"_s));
    auto* noMatch = window.find<AppEmptyState>(u"newsNoMatch"_s);
    QVERIFY(noMatch && noMatch->isVisible());
    // The message quotes the query as typed, between curly quotation marks.
    QCOMPARE(noMatch->messageLabel()->text(), u"No post matches “bobbin”"_s);

    auto* page = qobject_cast<NewsListPage*>(window.router().top());
    // A new spy, so only the list shown after Escape counts and not the one from the search
    // before.
    QSignalSpy shown(page, &NewsListPage::matchesShown);
    QTest::keyClick(page->searchField(), Qt::Key_Escape);
    QVERIFY(shown.wait(10'000));
    QCOMPARE(cardTitles(window).size(), 3);
    // The widget still exists and is only hidden, so the pointer found above can be used again.
    QVERIFY(!noMatch->isVisible());
    // Escape is used up by clearing the search; it must not leave the page as well.
    QCOMPARE(window.router().depth(), 1);
}

void NewsListPageTest::searchedCardOpensItsPost()
{
    NewsScript::answerPosts(m_portal, searchablePosts());
    PageTestWindow window;
    QVERIFY(NewsScript::openNewsTab(window));
    QVERIFY(typeSearch(window, u"milan"_s));

    auto* grid = window.find<CardGridView>(u"newsGrid"_s);
    // The search left one card, so position 0 is the post whose body mentions Milan.
    grid->open(0);
    QTRY_COMPARE(window.router().top()->objectName(), u"NewsDetailRoute"_s);
    QCOMPARE(window.find<AppFormField>(u"newsDetailTitle"_s)->text(), u"Trade fair"_s);
}

void NewsListPageTest::newestStoredPostsShowWhileThePortalIsAsked_data()
{
    QTest::addColumn<nlohmann::json>("answered");
    QTest::addColumn<QStringList>("titlesAfter");
    QTest::addColumn<bool>("cardsJoin");

    QStringList stored;
    // Runs from the highest index down, because a higher index has a later date and the newest
    // comes first.
    for (int index = storedPostCount - 1; index >= 0; --index)
        stored.append(storedTitle(index));
    // The first view is a part of this same list, so the missing older posts can be added to the
    // cards already there.
    QTest::newRow("the portal answers the stored posts")
        << storedPostsAsThePortalSendsThem() << stored << true;
    // None of the stored posts is in this answer, so the list ends with the three answered posts
    // only.
    QTest::newRow("the portal answers other posts")
        << threePosts() << QStringList { u"Third of March"_s, u"Second of March"_s, u"First of March"_s }
        << false;
}

void NewsListPageTest::newestStoredPostsShowWhileThePortalIsAsked()
{
    QFETCH(nlohmann::json, answered);
    QFETCH(QStringList, titlesAfter);
    QFETCH(bool, cardsJoin);
    storePosts(m_client->repository());
    // The injected answer is a normal success, only held back for two seconds. That leaves time to
    // look at the stored posts while the request is still open.
    m_portal.injectFault({ { "endpoint", "getNews" }, { "status", 200 }, { "body", { { "data", answered } } },
        { "delayMs", 2'000 } });
    PageTestWindow window;
    QVERIFY(window.waitForOnlyPage(CommonRoutes::home));
    window.router().replaceStack(AppRoute(CommonRoutes::newsList));
    QVERIFY(window.waitForOnlyPage(CommonRoutes::newsList));

    QTRY_VERIFY_WITH_TIMEOUT(window.find<CardGridView>(u"newsGrid"_s), 30'000);
    // A QPointer turns null when its widget is destroyed, so the later check can tell whether the
    // grid outlived the answer.
    QPointer grid = window.find<CardGridView>(u"newsGrid"_s);
    auto* page = qobject_cast<NewsListPage*>(window.router().top());
    // Has to be checked before the two seconds are over; otherwise the cards could just as well
    // come from the portal.
    QVERIFY2(page->isLoading(), "the stored posts show before the portal answers");
    const QStringList newest = cardTitles(window);
    QCOMPARE(newest.size(), NewsListPage::firstPostsShown);
    QCOMPARE(newest.first(), storedTitle(storedPostCount - 1));
    // The total is thirty more than the first view, so the last card shown is "Stored post 30",
    // and posts 29 down to 0 are still to come.
    QCOMPARE(newest.last(), storedTitle(storedPostCount - NewsListPage::firstPostsShown));
    // Scrolled to the middle, away from both ends, so a jump to the top when the answer arrives
    // would show.
    grid->verticalScrollBar()->setValue(grid->verticalScrollBar()->maximum() / 2);
    const int scrolledTo = grid->verticalScrollBar()->value();
    // Attached after the first fill, so it counts only the resets caused by the portal's answer.
    QSignalSpy resets(grid->model(), &QAbstractItemModel::modelReset);

    QTRY_VERIFY_WITH_TIMEOUT(!page->isLoading(), 30'000);
    QCOMPARE(cardTitles(window), titlesAfter);
    QVERIFY2(grid, "the grid stays");
    QCOMPARE(window.find<CardGridView>(u"newsGrid"_s), grid.data());
    // Added cards must leave the model without a reset, which keeps the scroll position. An answer
    // with other posts replaces the content in exactly one reset.
    QCOMPARE(resets.count(), cardsJoin ? 0 : 1);
    if (cardsJoin)
        QCOMPARE(grid->verticalScrollBar()->value(), scrolledTo);
    QCOMPARE(page->grid()->cardCount(), int(titlesAfter.size()));
    // Opening a card after the update shows that positions lead to the new list's posts and not to
    // those of the first view.
    grid->open(0);
    QTRY_COMPARE(window.topName(), u"NewsDetailRoute"_s);
    const auto args = window.router().stack().constLast().route->argsAs<NewsDetailRouteArgs>();
    QCOMPARE(args.newsModel->title, titlesAfter.first());
}

QTEST_MAIN(NewsListPageTest)
#include "NewsListPageTest.moc"
