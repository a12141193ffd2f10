// The home page and the bottom navigation against the real portal: the first-visit load into the
// shared lists and its counters, later visits, the contact panel, the tabs, and the version
// check with equal, newer, mandatory and malformed versions (the URL launcher records instead of
// starting a browser).

#include "ClientFixture.h"
#include "PageTestWindow.h"
#include "PortalProcess.h"
#include "RunTask.h"
#include "content/DocumentProvider.h"
#include "content/WishlistBook.h"
#include "core/AppContext.h"
#include "pages/chrome/AppBottomNavigation.h"
#include "pages/chrome/NavigationDestination.h"
#include "pages/chrome/PageScrollArea.h"
#include "pages/profile/ProfileRoutes.h"
#include "repository/Repository.h"
#include "ui/kit/AppKpiCard.h"
#include "ui/kit/QuestionDialog.h"

#include <QAccessible>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QUuid>

using namespace Qt::StringLiterals;

namespace {

// The `closed` and `synced` flags are set together. The wishlist counter counts the lists made
// with false, so the tests choose their expected number through this argument.
std::shared_ptr<WishlistModel> wishlist(bool synced)
{
    auto model = std::make_shared<WishlistModel>();
    // A new identifier per call keeps the lists apart in the store, so three calls give three
    // lists.
    model->uuid = QUuid::createUuid().toString(QUuid::WithoutBraces);
    model->name = u"Spring order"_s;
    model->createdAt = QDateTime::currentDateTime();
    model->closed = synced;
    model->synced = synced;
    return model;
}

// Gives an empty string both when the card is missing and when it is hidden. An empty result thus
// means that nothing is shown yet, which differs from a shown "0".
QString counterValue(PageTestWindow& window, const QString& name)
{
    auto* counter = window.find<AppKpiCard>(name);
    return counter && counter->isVisible() ? counter->value() : QString();
}

} // namespace

// The tests share one portal, and each gets its own client from init(). State such as the store,
// the session and appContext() is set up before the test makes its PageTestWindow, because the
// window starts on the page that this state leads to. signInToHome() is for tests that need the
// real first load, openHomeSignedOut() for those that need just the page. The window is local to
// the test and so is destroyed before cleanup() drops the client.
class HomePageTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void firstVisitLoadsTheSharedListsAndCountsThem();
    void laterVisitShowsTheSharedListsWithoutLoading();
    void failedLoadShowsTheReasonAndDoesNotRetry();
    void stoppedPortalShowsTheStoredDocumentsAndTheReason();
    void countersLeadToTheirTabs_data();
    void countersLeadToTheirTabs();
    void bottomNavigationReplacesTheStack_data();
    void bottomNavigationReplacesTheStack();
    void contactTilesShowTheNumber_data();
    void contactTilesShowTheNumber();
    void fitsTheWindowWithoutScrolling_data();
    void fitsTheWindowWithoutScrolling();
    void versionCheck_data();
    void versionCheck();

private:
    // Signs in with the demo account through the sign-in page and waits for home.
    void signInToHome(PageTestWindow& window);
    // Opens home straight from sign-in, without a session (the version check needs none).
    void openHomeSignedOut(PageTestWindow& window);

    PortalProcess m_portal;
    // stoppedPortalShowsTheStoredDocumentsAndTheReason() and versionCheck() replace it with a
    // client bound to a portal of their own.
    std::unique_ptr<ClientFixture> m_client;
};

void HomePageTest::initTestCase()
{
    QVERIFY2(m_portal.start(), qPrintable(m_portal.errorString()));
}

void HomePageTest::init()
{
    // The portal outlives the single test, so a fault injected by an earlier one would otherwise
    // still be in force.
    m_portal.clearFaults();
    m_client = std::make_unique<ClientFixture>(m_portal);
    // A separate step from building the client: versionCheck() makes one without opening the
    // store.
    m_client->openStore();
}

void HomePageTest::cleanup()
{
    m_client.reset();
}

void HomePageTest::signInToHome(PageTestWindow& window)
{
    QVERIFY(window.waitForOnlyPage(CommonRoutes::signIn));
    window.type(u"signInUsername"_s, m_portal.demoEmail());
    window.type(u"signInPassword"_s, m_portal.demoPassword());
    window.click(u"signInButton"_s);
    QVERIFY(window.waitForOnlyPage(CommonRoutes::home));
}

void HomePageTest::openHomeSignedOut(PageTestWindow& window)
{
    // With the flag off, home shows the shared lists without loading them, so no session is needed
    // to get there.
    appContext().firstHomeLoad = false;
    QVERIFY(window.waitForOnlyPage(CommonRoutes::signIn));
    // Replacing the stack removes the sign-in page as well. The check that follows accepts a depth
    // of 1 (home) or 2 (home under a question) and looks at the bottom entry; its route is tested
    // before use because an entry may have none.
    window.router().replaceStack(AppRoute(CommonRoutes::home));
    // Home is the only page; the version check may already show its question above it.
    QTRY_VERIFY(window.router().depth() <= 2 && window.router().stack().constFirst().route
        && window.router().stack().constFirst().route->definition() == CommonRoutes::home);
}

void HomePageTest::firstVisitLoadsTheSharedListsAndCountsThem()
{
    // Put into the store before the window exists, so that the first load finds them: two lists
    // not yet synced and one synced.
    m_client->repository().documentDatabaseRepository.putWishlistUpload(
        { wishlist(false), wishlist(true), wishlist(false) });
    // The portal is shared by the class and may have served this request before, so tests compare
    // against a count taken beforehand and not against a fixed number.
    const int downloadsBefore = countRequests(m_portal, u"getDocuments/media"_s);
    PageTestWindow window;
    signInToHome(window);

    // The counter becomes visible when the load is over; until then counterValue() gives an empty
    // string.
    QTRY_VERIFY_WITH_TIMEOUT(!counterValue(window, u"documentCounter"_s).isEmpty(), 30'000);
    QCOMPARE(countRequests(m_portal, u"getDocuments/media"_s), downloadsBefore + 1);
    QVERIFY(!appContext().documents.empty());
    QCOMPARE(counterValue(window, u"documentCounter"_s), QString::number(appContext().documents.size()));
    // The book holds all three lists while the counter shows 2, because the synced one is not
    // counted.
    QCOMPARE(m_client->book().wishlists().size(), size_t(3));
    QCOMPARE(counterValue(window, u"wishlistCounter"_s), u"2"_s);
    // The load turns the flag off, which is what keeps later visits from loading again.
    QVERIFY(!appContext().firstHomeLoad);
}

void HomePageTest::laterVisitShowsTheSharedListsWithoutLoading()
{
    // With a stored session the window goes to home by itself, without the sign-in page.
    m_client->storeSession(m_portal.demoEmail(), m_portal.demoPassword());
    appContext().firstHomeLoad = false;
    // What the first visit of the run filled.
    m_client->repository().documentDatabaseRepository.putWishlistUpload(
        { wishlist(true), wishlist(false), wishlist(false), wishlist(false) });
    // Reads the stored lists into the shared book, which the first load would have done. Three of
    // the four are not synced, hence the expected 3.
    m_client->book().fill();
    // Two blank documents are enough, since the page shows just their number.
    appContext().documents = { std::make_shared<DocumentModel>(), std::make_shared<DocumentModel>() };
    const int downloadsBefore = countRequests(m_portal, u"getDocuments/media"_s);

    PageTestWindow window;
    QVERIFY(window.waitForOnlyPage(CommonRoutes::home));

    // Compared without waiting: on a later visit the counters must be filled as soon as home is
    // the only page.
    QCOMPARE(counterValue(window, u"wishlistCounter"_s), u"3"_s);
    QCOMPARE(counterValue(window, u"documentCounter"_s), u"2"_s);
    QCOMPARE(countRequests(m_portal, u"getDocuments/media"_s), downloadsBefore);
}

void HomePageTest::failedLoadShowsTheReasonAndDoesNotRetry()
{
    // Set before signing in, so that it meets the first load. The endpoint answers with status 500
    // and a short body in place of the documents.
    m_portal.injectFault({ { "endpoint", "getDocuments/media" }, { "status", 500 }, { "body", "down" } });
    PageTestWindow window;
    signInToHome(window);

    QTRY_COMPARE_WITH_TIMEOUT(window.snackBarText(), u"Network error"_s, 30'000);
    // After the failure the card is shown with "0"; a card left hidden would give an empty string
    // and fail here.
    QTRY_COMPARE(counterValue(window, u"documentCounter"_s), u"0"_s);
    // Taken after the failed load, so this number includes it. The same number at the end shows
    // that returning to home sent no further request.
    const int downloads = countRequests(m_portal, u"getDocuments/media"_s);

    // Back on the home tab later: no second load.
    window.click(u"tabProfile"_s);
    QVERIFY(window.waitForOnlyPage(CommonRoutes::profile));
    window.click(u"tabHome"_s);
    QVERIFY(window.waitForOnlyPage(CommonRoutes::home));
    QCOMPARE(counterValue(window, u"documentCounter"_s), u"0"_s);
    QCOMPARE(countRequests(m_portal, u"getDocuments/media"_s), downloads);
}

void HomePageTest::stoppedPortalShowsTheStoredDocumentsAndTheReason()
{
    // A portal of its own, since this one stops; the client still counts as online.
    PortalProcess portal;
    QVERIFY2(portal.start(), qPrintable(portal.errorString()));
    // The old client is destroyed before the new one is built. Assigning straight away would
    // construct the second while the first still exists.
    m_client.reset();
    m_client = std::make_unique<ClientFixture>(portal);
    m_client->openStore();
    m_client->storeSession(portal.demoEmail(), portal.demoPassword());
    Repository& repository = m_client->repository();
    // Fetches the documents once through the provider while the portal still runs. This leaves
    // them in the local database, where home finds them after the portal has stopped.
    const auto stored = runTask(DocumentProvider(
        repository.httpClient, repository.documentRepository, repository.documentDatabaseRepository)
                                    .getDocuments(u"media"_s));
    // An empty result would make the later comparison of counts meaningless.
    QVERIFY(!stored.failed() && !stored.value.empty());
    // The portal has to be down before the window is made, so that the load started by home
    // already fails.
    QCOMPARE(portal.stop(), 0);

    PageTestWindow window;

    // The signed-in user reaches home with the stored session and sees the stored documents.
    QVERIFY(window.waitForOnlyPage(CommonRoutes::home));
    // Unlike failedLoadShowsTheReasonAndDoesNotRetry(), where nothing was stored and the counter
    // shows 0, the same message comes here together with the stored documents.
    QTRY_COMPARE_WITH_TIMEOUT(window.snackBarText(), u"Network error"_s, 30'000);
    QTRY_COMPARE(counterValue(window, u"documentCounter"_s), QString::number(stored.value.size()));
    QCOMPARE(appContext().documents.size(), stored.value.size());
}

void HomePageTest::countersLeadToTheirTabs_data()
{
    QTest::addColumn<QString>("counter");
    QTest::addColumn<RouteDefinition>("route");
    QTest::newRow("wishlists") << u"wishlistCounter"_s << CommonRoutes::wishlistList;
    QTest::newRow("documents") << u"documentCounter"_s << CommonRoutes::documentList;
}

void HomePageTest::countersLeadToTheirTabs()
{
    QFETCH(QString, counter);
    QFETCH(RouteDefinition, route);
    PageTestWindow window;
    openHomeSignedOut(window);
    // Stricter than the helper, which accepts a question on top: nothing may lie above home when
    // the counter is clicked.
    QVERIFY(window.waitForOnlyPage(CommonRoutes::home));

    window.click(counter);

    QVERIFY(window.waitForOnlyPage(route));
}

void HomePageTest::bottomNavigationReplacesTheStack_data()
{
    // The index is the tab's place in the bar, counted from 0 for home, so news is 1 and profile
    // is 4. The last column chooses between a mouse click and the accessible action, and both must
    // lead to the same page.
    QTest::addColumn<QString>("tab");
    QTest::addColumn<RouteDefinition>("route");
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("byAssistiveAction");
    QTest::newRow("news") << u"tabNews"_s << CommonRoutes::newsList << 1 << false;
    QTest::newRow("documents") << u"tabDocuments"_s << CommonRoutes::documentList << 2 << false;
    QTest::newRow("wishlists") << u"tabWishlists"_s << CommonRoutes::wishlistList << 3 << false;
    QTest::newRow("profile") << u"tabProfile"_s << CommonRoutes::profile << 4 << false;
    QTest::newRow("news, screen reader") << u"tabNews"_s << CommonRoutes::newsList << 1 << true;
    QTest::newRow("profile, screen reader") << u"tabProfile"_s << CommonRoutes::profile << 4 << true;
}

void HomePageTest::bottomNavigationReplacesTheStack()
{
    QFETCH(QString, tab);
    QFETCH(RouteDefinition, route);
    QFETCH(int, index);
    QFETCH(bool, byAssistiveAction);
    PageTestWindow window;
    openHomeSignedOut(window);
    QVERIFY(window.waitForOnlyPage(CommonRoutes::home));
    auto* homeBar = window.find<AppBottomNavigation>(u"bottomNavigation"_s);
    QVERIFY(homeBar);
    // Home is selected at the start, so the selection found after the tab was used is a real
    // change.
    QVERIFY(homeBar->destinationButtons().at(0)->isSelected());
    // A page pushed above home goes too.
    window.router().push(AppRoute(ProfileRoutes::changePassword));
    window.router().pop();

    if (byAssistiveAction) {
        // The destination's own action, as a screen reader offers and invokes it.
        QAccessibleActionInterface* actions
            = QAccessible::queryAccessibleInterface(window.find<NavigationDestination>(tab))
                  ->actionInterface();
        QVERIFY(actions);
        // The action must be offered before it is invoked. On failure the message lists the names
        // that are offered.
        QVERIFY2(actions->actionNames().contains(QAccessibleActionInterface::toggleAction()),
            qPrintable(actions->actionNames().join(u", ")));
        actions->doAction(QAccessibleActionInterface::toggleAction());
    } else {
        window.click(tab);
    }

    QVERIFY(window.waitForOnlyPage(route));
    // The mapping from route to index is static and needs no bar, so it is checked for every row
    // of the table.
    QCOMPARE(AppBottomNavigation::selectedIndex(route), index);
    // The buttons are looked at only when the page reached has a bar. The new bar must show the
    // tab as selected in the navigation's own terms and as checked in Qt's.
    if (auto* bar = window.find<AppBottomNavigation>(u"bottomNavigation"_s)) {
        QVERIFY(bar->destinationButtons().at(index)->isSelected());
        QVERIFY(bar->destinationButtons().at(index)->isChecked());
    }
}

void HomePageTest::contactTilesShowTheNumber_data()
{
    // The two tiles differ in the dialog's title; the number and the single button are the same
    // for both.
    QTest::addColumn<QString>("tile");
    QTest::addColumn<QString>("title");
    QTest::newRow("call") << u"callTile"_s << u"Number to call"_s;
    QTest::newRow("message") << u"messageTile"_s << u"Number for WhatsApp messages"_s;
}

void HomePageTest::contactTilesShowTheNumber()
{
    QFETCH(QString, tile);
    QFETCH(QString, title);
    PageTestWindow window;
    openHomeSignedOut(window);
    QVERIFY(window.waitForOnlyPage(CommonRoutes::home));

    window.click(tile);

    QuestionDialog* dialog = window.waitForDialog();
    QVERIFY(dialog);
    QCOMPARE(dialog->findChild<QLabel*>(u"dialogTitle"_s)->text(), title);
    // The expected number is read from the same settings as the page uses, so the test stays right
    // when the number changes.
    QCOMPARE(
        dialog->findChild<QLabel*>(u"dialogMessage"_s)->text(), appContext().settings.supportPhoneCompact);
    QCOMPARE(dialog->buttons().size(), 1);
    QVERIFY(PageTestWindow::pressDialogButton(dialog, u"OK"_s));
    QTRY_COMPARE(window.topName(), u"HomeRoute"_s);
    // The launcher records what would be opened. A tile just shows the number, so the record must
    // stay empty.
    QVERIFY(m_client->launcher().opened.isEmpty());
}

void HomePageTest::fitsTheWindowWithoutScrolling_data()
{
    // Both sizes have the same height, the one that matters for vertical scrolling; the width
    // changes how the content is laid out.
    QTest::addColumn<QSize>("size");
    QTest::newRow("1280 x 900") << QSize(1280, 900);
    QTest::newRow("1440 x 900") << QSize(1440, 900);
}

void HomePageTest::fitsTheWindowWithoutScrolling()
{
    QFETCH(QSize, size);
    PageTestWindow window;
    // Signs in for real, so that the page is measured with its counters filled and visible.
    signInToHome(window);
    QTRY_VERIFY_WITH_TIMEOUT(!counterValue(window, u"documentCounter"_s).isEmpty(), 30'000);
    window.window().resize(size);
    // Delivers the layout requests that the resize has posted, before anything is measured.
    QCoreApplication::sendPostedEvents();

    auto* area = window.router().top()->findChild<PageScrollArea*>();
    QVERIFY(area);
    // The maximum viewport size is the one the area would have without scroll bars. Equal heights
    // mean that no horizontal bar takes room at the bottom, and the wait lets the layout settle.
    QTRY_COMPARE(area->viewport()->height(), area->maximumViewportSize().height());
    QVERIFY2(area->widget()->height() <= area->viewport()->height(),
        qPrintable(QString::number(area->widget()->height()) + u" > "_s
            + QString::number(area->viewport()->height())));
    QVERIFY(!area->verticalScrollBar()->isVisible());
    // The fade is the area's own sign that more content follows below, so it must be off when
    // everything fits.
    QVERIFY(!area->fadesAtBottom());
}

void HomePageTest::versionCheck_data()
{
    // Each row gives the portal's options, the buttons expected in their order, the one to press,
    // and what must follow. The client's own version is set to 1.2.3 in versionCheck(). An empty
    // button list means that no question may appear.
    QTest::addColumn<QStringList>("portalOptions");
    QTest::addColumn<QStringList>("buttons");
    QTest::addColumn<QString>("pressed");
    QTest::addColumn<bool>("opensDownloadPage");
    QTest::addColumn<bool>("windowStaysOpen");
    const QString download = u"Download new version"_s;
    QTest::newRow("same version") << QStringList { u"--app-version"_s, u"1.2.3"_s } << QStringList()
                                  << QString() << false << true;
    QTest::newRow("older version") << QStringList { u"--app-version"_s, u"1.1.9"_s } << QStringList()
                                   << QString() << false << true;
    // Only two numbers: read as 1.3.0 it would be newer than 1.2.3 and bring up the question. The
    // row expects it to be ignored.
    QTest::newRow("malformed version")
        << QStringList { u"--app-version"_s, u"1.3"_s } << QStringList() << QString() << false << true;
    QTest::newRow("newer, cancelled")
        << QStringList { u"--app-version"_s, u"1.2.4"_s } << QStringList { download, u"Cancel"_s }
        << u"Cancel"_s << false << true;
    QTest::newRow("newer, downloaded") << QStringList { u"--app-version"_s, u"1.2.4"_s }
                                       << QStringList { download, u"Cancel"_s } << download << true << true;
    // A mandatory update offers no way to cancel, and after the download page has been opened the
    // window closes.
    QTest::newRow("mandatory") << QStringList { u"--app-version"_s, u"1.3.0"_s, u"--mandatory-update"_s }
                               << QStringList { download } << download << true << false;
}

void HomePageTest::versionCheck()
{
    QFETCH(QStringList, portalOptions);
    QFETCH(QStringList, buttons);
    QFETCH(QString, pressed);
    QFETCH(bool, opensDownloadPage);
    QFETCH(bool, windowStaysOpen);
    // The version is an option given when the portal starts, so each row needs a process of its
    // own.
    PortalProcess portal(50, portalOptions);
    QVERIFY2(portal.start(), qPrintable(portal.errorString()));
    m_client.reset();
    m_client = std::make_unique<ClientFixture>(portal);
    // Set before the window is made, because the check that starts with home compares the portal's
    // version with this one.
    appContext().packageInfo.version = u"1.2.3"_s;
    PageTestWindow window;
    openHomeSignedOut(window);

    QTRY_COMPARE_WITH_TIMEOUT(countRequests(portal, u"getVersion"_s), 1, 30'000);
    if (buttons.isEmpty()) {
        // That nothing appears can only be shown by waiting: the stack must stay unchanged for a
        // second after the request was seen. A question already up before the spy existed is
        // caught by the comparison of the top page.
        QSignalSpy stackChanges(&window.router(), &AppRouter::stackChanged);
        QVERIFY(!stackChanges.wait(1000));
        QCOMPARE(window.topName(), u"HomeRoute"_s);
        return;
    }
    QuestionDialog* dialog = window.waitForDialog();
    QVERIFY(dialog);
    QCOMPARE(dialog->findChild<QLabel*>(u"dialogTitle"_s)->text(), u"New version"_s);
    // The captions are compared as a list, so their order in the dialog counts as well as their
    // text.
    QStringList captions;
    for (QPushButton* button : dialog->buttons())
        captions << button->text();
    QCOMPARE(captions, buttons);
    QVERIFY(PageTestWindow::pressDialogButton(dialog, pressed));

    QTRY_COMPARE(window.topName(), u"HomeRoute"_s);
    // The whole list is compared: the page must be opened exactly once after "Download new
    // version" and not at all after "Cancel".
    const QList<QUrl> expected
        = opensDownloadPage ? QList<QUrl> { QUrl(appContext().settings.newVersionUrl) } : QList<QUrl>();
    QTRY_COMPARE(m_client->launcher().opened, expected);
    QTRY_COMPARE(window.window().isVisible(), windowStaysOpen);
}

QTEST_MAIN(HomePageTest)
#include "HomePageTest.moc"
