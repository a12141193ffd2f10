/*
 * Drives the router and its view through a real shown window and checks what a user would meet:
 * which entries are on the stack, which widgets are visible or focused, and which futures have
 * finished. Tests take a fresh ShellTestWindow, whose stack starts with SplashRoute; one builds a
 * bare router and view instead. Expected stacks are lists of names from bottom to top, compared
 * with stackNames(). A plain QCOMPARE or QVERIFY after a router call demands an immediate effect,
 * while the QTRY forms let the event loop run first, as focus, deletion and sheet movement need.
 */
#include "ShellTestRoutes.h"
#include "ShellTestWindow.h"
#include "ui/kit/ProgressDialog.h"
#include "ui/shell/DialogUtil.h"
#include "ui/shell/MissingPage.h"
#include "ui/shell/ModalOverlay.h"

#include <QCoroFuture>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <memory>

namespace {

// A page that says which route and record it was built from.
class RecordingPage : public QLabel
{
public:
    explicit RecordingPage(const AppRoute& route)
        : QLabel(route.toString())
        , route(route)
    { }
    AppRoute route;
};

QStringList names(std::initializer_list<const char*> texts)
{
    QStringList list;
    for (const char* text : texts)
        list.append(QString::fromLatin1(text));
    return list;
}

// Each call allocates a separate model. Records compare models by pointer, so a test that expects
// a match has to keep this pointer and reuse it.
std::shared_ptr<SampleModel> aModel()
{
    return std::make_shared<SampleModel>();
}

// Counts the completion of the awaited future. The counter is held by reference and must outlive
// the coroutine; the caller keeps the returned task to ask whether it is done.
QCoro::Task<> awaitAndCount(QFuture<void> future, int& completions)
{
    // For an unfinished future, resumption comes through the event loop, so a caller has to
    // process events before the count can change.
    co_await future;
    ++completions;
}

} // namespace

class RouterStackTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void startsWithTheSplashPageAlone()
    {
        ShellTestWindow shell;
        QCOMPARE(shell.stackNames(), names({ "SplashRoute" }));
        QWidget* splash = shell.router().top();
        QVERIFY(qobject_cast<MissingPage*>(splash));
        QVERIFY(splash->isVisible());
        QCOMPARE(splash->geometry(), shell.view().rect());
    }

    void missingPageGoesBackWithEscapeOrAltLeft_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::newRow("Escape") << int(Qt::Key_Escape) << Qt::KeyboardModifiers();
        // The streamed type has to match the column's type exactly, so the single modifier is
        // wrapped in Qt::KeyboardModifiers.
        QTest::newRow("Alt+Left") << int(Qt::Key_Left) << Qt::KeyboardModifiers(Qt::AltModifier);
    }

    void missingPageGoesBackWithEscapeOrAltLeft()
    {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        ShellTestWindow shell;
        shell.router().push(AppRoute(ShellTestRoutes::profile));
        QWidget* standIn = shell.router().top();
        QVERIFY(qobject_cast<MissingPage*>(standIn));
        // QTest::keyClick delivers to the given widget whether or not it has focus, so this check
        // is what proves that a real key press would arrive here.
        QTRY_VERIFY(standIn->hasFocus());
        QTest::keyClick(standIn, Qt::Key(key), modifiers);
        QTRY_COMPARE(shell.stackNames(), names({ "SplashRoute" }));
        // The first page stays.
        QTest::keyClick(shell.router().top(), Qt::Key(key), modifiers);
        QCOMPARE(shell.stackNames(), names({ "SplashRoute" }));
    }

    void builtPagesReceiveTheirRecord()
    {
        ShellTestWindow shell;
        shell.router().registerRoute(
            ShellTestRoutes::detail, [](const AppRoute& route) { return new RecordingPage(route); });
        const auto post = aModel();
        shell.router().push(AppRoute(DetailRouteArgs { .model = post }));

        // RecordingPage has no Q_OBJECT macro, so qobject_cast cannot be used on it.
        auto* page = dynamic_cast<RecordingPage*>(shell.router().top());
        QVERIFY(page);
        // Pointer equality: the page must receive the very model that was pushed, not an equal
        // copy.
        QCOMPARE(page->route.argsAs<DetailRouteArgs>().model, post);
        // The builder sets no object name; the router has to give the page its route's name.
        QCOMPARE(page->objectName(), QStringLiteral("DetailRoute"));
    }

    void aRegisteredRouteBuildsItsPage_data()
    {
        QTest::addColumn<AppRoute>("route");
        QTest::newRow("without arguments") << AppRoute(ShellTestRoutes::settings);
        // The model is created once here and the row's route shares it, so the route the page
        // receives can still equal the fetched one.
        QTest::newRow("with a record") << AppRoute(DetailRouteArgs { .pinned = true, .model = aModel() });
    }

    void aRegisteredRouteBuildsItsPage()
    {
        QFETCH(AppRoute, route);
        ShellTestWindow shell;
        shell.router().registerRoute(
            route.definition(), [](const AppRoute& shown) { return new RecordingPage(shown); });

        shell.router().push(route);

        auto* page = dynamic_cast<RecordingPage*>(shell.router().top());
        QVERIFY(page);
        QCOMPARE(page->route, route);
        QCOMPARE(page->text(), route.toString());
        QVERIFY(page->isVisible());
    }

    void aRouteRegisteredAgainBuildsWithTheNewBuilder()
    {
        ShellTestWindow shell;
        shell.router().registerRoute(
            ShellTestRoutes::settings, [](const AppRoute&) { return new QLabel(QStringLiteral("first")); });
        // The same route again: the later builder must replace the earlier one, and routes() must
        // list the route once, not twice.
        shell.router().registerRoute(
            ShellTestRoutes::settings, [](const AppRoute&) { return new QLabel(QStringLiteral("second")); });

        shell.router().push(AppRoute(ShellTestRoutes::settings));

        auto* page = qobject_cast<QLabel*>(shell.router().top());
        QVERIFY(page);
        QCOMPARE(page->text(), QStringLiteral("second"));
        QCOMPARE(shell.router().routes(), QList { ShellTestRoutes::settings });
    }

    void routesWithoutABuilderShowTheStandIn_data()
    {
        QTest::addColumn<bool>("registered");
        QTest::newRow("never registered") << false;
        QTest::newRow("registered without a builder") << true;
    }

    void routesWithoutABuilderShowTheStandIn()
    {
        // A route can be registered without a builder. It is then known to the router but has
        // nothing to build, and must look the same as a route never registered.
        QFETCH(bool, registered);
        ShellTestWindow shell;
        if (registered)
            shell.router().registerRoute(ShellTestRoutes::detail);

        shell.router().push(AppRoute(DetailRouteArgs {}));

        auto* standIn = qobject_cast<MissingPage*>(shell.router().top());
        QVERIFY(standIn);
        QCOMPARE(standIn->objectName(), QStringLiteral("DetailRoute"));
        QCOMPARE(shell.stackNames(), names({ "SplashRoute", "DetailRoute" }));
    }

    void withoutAnInitialRouteTheStackWaitsForTheFirstPage()
    {
        // This router gets no setInitialRoute() call, so it starts empty: depth 0, a null top and
        // a pop() that reports false.
        AppRouter router;
        QWidget window; // goes first, with the view on the router
        auto* view = new RouterView(router, &window);
        window.resize(400, 300);
        window.show();
        QCOMPARE(router.depth(), 0);
        QCOMPARE(router.top(), nullptr);
        QCOMPARE(router.pop(), false);

        router.replaceStack(AppRoute(ShellTestRoutes::home));

        QCOMPARE(router.depth(), 1);
        QCOMPARE(router.stack().constFirst().route->definition(), ShellTestRoutes::home);
        QCOMPARE(&view->router(), &router);
    }

    void pushShowsTheNewPageAndPopShowsTheOneBelow()
    {
        ShellTestWindow shell;
        QWidget* splash = shell.router().top();
        shell.router().push(AppRoute(ShellTestRoutes::signIn));
        QWidget* signIn = shell.router().top();
        QCOMPARE(shell.stackNames(), names({ "SplashRoute", "SignInRoute" }));
        QVERIFY(signIn->isVisible());
        QVERIFY(!splash->isVisible());

        QVERIFY(shell.router().pop());
        QCOMPARE(shell.stackNames(), names({ "SplashRoute" }));
        QVERIFY(splash->isVisible());
        // The removed page is deleted later, from the event loop; the QPointer turns null once
        // that has happened.
        QPointer<QWidget> gone(signIn);
        QTRY_VERIFY(!gone);
    }

    void pushCompletesWhenItsPageIsPopped()
    {
        ShellTestWindow shell;
        int completions = 0;
        // The coroutine starts at once and waits on the SignUpRoute page. Keeping the task lets
        // the end of the test ask for isReady().
        auto waiting = awaitAndCount(shell.router().push(AppRoute(ShellTestRoutes::signUp)), completions);
        shell.router().push(AppRoute(ShellTestRoutes::settings));
        shell.router().pop();
        // One turn of the event loop gives a wrongly finished future the chance to resume the
        // coroutine. Without it the count would be 0 in any case.
        QTest::qWait(0);
        QCOMPARE(completions, 0); // the page above it closed, not the pushed one

        shell.router().pop();
        QTRY_COMPARE(completions, 1);
        QVERIFY(waiting.isReady());
    }

    void popNeverEmptiesTheStack()
    {
        ShellTestWindow shell;
        QVERIFY(!shell.router().pop());
        QCOMPARE(shell.stackNames(), names({ "SplashRoute" }));
        QVERIFY(shell.router().top()->isVisible());
    }

    void replaceStackLeavesOnlyTheNewPage()
    {
        ShellTestWindow shell;
        shell.router().push(AppRoute(ShellTestRoutes::signUp));
        // The future kept here belongs to the SignInRoute page, the upper of the two pushed pages.
        // Being replaced must finish it just as a pop would.
        const QFuture<void> signUp = shell.router().push(AppRoute(ShellTestRoutes::signIn));

        const QFuture<void> home = shell.router().replaceStack(AppRoute(ShellTestRoutes::home));

        QCOMPARE(shell.stackNames(), names({ "HomeRoute" }));
        QVERIFY(signUp.isFinished());
        QVERIFY(!home.isFinished());
        QVERIFY(shell.router().top()->isVisible());
    }

    // From a page three levels deep under the profile tab, the news tab leaves exactly the news
    // page on the stack.
    void choosingATabFromDeepInsideAnotherLeavesOnePage()
    {
        ShellTestWindow shell;
        const auto wishlist = aModel();
        shell.router().replaceStack(AppRoute(ShellTestRoutes::profile));
        shell.router().push(AppRoute(DetailRouteArgs { .pinned = true, .model = wishlist }));
        shell.router().push(AppRoute(ChartRouteArgs { .models = { wishlist } }));
        shell.router().showBottomSheet(new QLabel(QStringLiteral("rows")));
        // ProfileRoute, DetailRoute, ChartRoute and the sheet make 4; the splash page went with
        // the first replaceStack().
        QCOMPARE(shell.router().depth(), 4);

        shell.router().replaceStack(AppRoute(ShellTestRoutes::news));

        QCOMPARE(shell.stackNames(), names({ "NewsRoute" }));
        QVERIFY(shell.router().top()->isVisible());
    }

    void replaceStackKeepsAPageShownDuringTheMove()
    {
        ShellTestWindow shell;
        // Collects the depth at each stackChanged signal. A 0 among them would mean that the old
        // pages left before the new one arrived, with a moment of no page at all.
        QList<int> depths;
        QObject recording; // goes first, so the shell's teardown records nothing
        connect(&shell.router(), &AppRouter::stackChanged, &recording,
            [&] { depths.append(shell.router().depth()); });
        shell.router().replaceStack(AppRoute(ShellTestRoutes::profile));
        QVERIFY(!depths.contains(0));
        QCOMPARE(depths.constLast(), 1);
    }

    void popToRootRemovesPagesDialogsAndSheets()
    {
        ShellTestWindow shell;
        shell.router().push(AppRoute(ShellTestRoutes::signIn));
        shell.router().showBottomSheet(new QLabel(QStringLiteral("sheet")));
        shell.router().pushPage(new QLabel(QStringLiteral("plain")));
        circularProgressLoading(shell.router().top(), QStringLiteral("Working"));
        QCOMPARE(shell.stackNames(), names({ "SplashRoute", "SignInRoute", "sheet", "page", "dialog" }));

        shell.router().popToRoot();

        QCOMPARE(shell.stackNames(), names({ "SplashRoute" }));
        QVERIFY(shell.router().top()->isVisible());
    }

    void oneProgressDialogGoesWithOnePop()
    {
        ShellTestWindow shell;
        QWidget* splash = shell.router().top();
        ProgressDialog* progress = circularProgressLoading(splash, QStringLiteral("Downloading PDF..."));
        QCOMPARE(shell.stackNames(), names({ "SplashRoute", "dialog" }));
        QVERIFY(progress->isVisible());
        QVERIFY(splash->isVisible()); // the page stays under the barrier

        shell.router().pop();

        QCOMPARE(shell.stackNames(), names({ "SplashRoute" }));
        QPointer<ProgressDialog> gone(progress);
        QTRY_VERIFY(!gone);
    }

    void aPagePushedAboveASheetHidesIt()
    {
        ShellTestWindow shell;
        auto* rows = new QLabel(QStringLiteral("rows"));
        shell.router().showBottomSheet(rows, { .dismissible = false });
        QVERIFY(rows->isVisible());
        shell.router().push(AppRoute(ChartRouteArgs {}));
        QVERIFY(!rows->isVisible());

        shell.router().pop();
        QVERIFY(rows->isVisible());
        QCOMPARE(shell.stackNames(), names({ "SplashRoute", "sheet" }));
    }

    void aTallSheetTakesEightyPercentOfTheHeight()
    {
        ShellTestWindow shell;
        auto* content = new QLabel(QStringLiteral("items\n").repeated(100));
        shell.router().showBottomSheet(content);
        // The sheet rises into place, so its height is read only after its lower edge has reached
        // the view's.
        QTRY_COMPARE(content->geometry().bottom(), shell.view().rect().bottom());
        // The view is 700 high and 80 percent of that is 560. The 100 lines of text would need
        // more, so the cap applies.
        QCOMPARE(content->height(), 560);
        QVERIFY(!content->mask().isEmpty()); // rounded top corners
        QVERIFY(!content->mask().contains(QPoint(0, 0)));
    }

    void dismissibleSheetClosesOnAClickOutsideOrEscape()
    {
        ShellTestWindow shell;
        auto* content = new QLineEdit;
        shell.router().showBottomSheet(content);
        auto* overlay = qobject_cast<ModalOverlay*>(content->parentWidget());
        QVERIFY(overlay);
        // The click point is in the overlay's coordinates. The sheet sits at the bottom, so (10,
        // 10) near the top left is outside it.
        QTest::mouseClick(overlay, Qt::LeftButton, {}, QPoint(10, 10));
        QCOMPARE(shell.stackNames(), names({ "SplashRoute" }));

        auto* second = new QLineEdit;
        shell.router().showBottomSheet(second);
        QTRY_VERIFY(second->hasFocus());
        QTest::keyClick(second, Qt::Key_Escape);
        QCOMPARE(shell.stackNames(), names({ "SplashRoute" }));
    }

    void undismissibleSheetIgnoresClicksOutsideAndEscape()
    {
        ShellTestWindow shell;
        auto* content = new QLineEdit;
        shell.router().showBottomSheet(content, { .dismissible = false });
        auto* overlay = qobject_cast<ModalOverlay*>(content->parentWidget());
        QTest::mouseClick(overlay, Qt::LeftButton, {}, QPoint(10, 10));
        QTest::keyClick(content, Qt::Key_Escape);
        QCOMPARE(shell.stackNames(), names({ "SplashRoute", "sheet" }));
    }

    void draggingADismissibleSheetDownClosesIt()
    {
        ShellTestWindow shell;
        auto* content = new QWidget;
        shell.router().showBottomSheet(content);
        QTRY_COMPARE(content->geometry().bottom(), shell.view().rect().bottom());
        auto* overlay = content->parentWidget();
        // The press goes to the content and the later events to the overlay, so the same point is
        // needed in both coordinate systems: (300, 40) in the content is its top left corner plus
        // (300, 40) in the overlay.
        const QPoint start = content->geometry().topLeft() + QPoint(300, 40);
        QTest::mousePress(content, Qt::LeftButton, {}, QPoint(300, 40));
        // Built by hand so that the event says the left button is held while moving. button() is
        // NoButton, as for every move, and buttons() carries LeftButton; the pointer has gone 300
        // pixels down.
        QMouseEvent move(QEvent::MouseMove, QPointF(start + QPoint(0, 300)),
            overlay->mapToGlobal(QPointF(start + QPoint(0, 300))), Qt::NoButton, Qt::LeftButton,
            Qt::NoModifier);
        QApplication::sendEvent(overlay, &move);
        QTest::mouseRelease(overlay, Qt::LeftButton, {}, start + QPoint(0, 300));
        QCOMPARE(shell.stackNames(), names({ "SplashRoute" }));
    }

    void focusStaysInsideTheTopOverlay()
    {
        ShellTestWindow shell;
        auto* pageField = new QLineEdit;
        shell.router().pushPage(pageField);
        QTRY_VERIFY(pageField->hasFocus());

        auto* sheet = new QWidget;
        auto* first = new QLineEdit(sheet);
        auto* second = new QLineEdit(sheet);
        // The sheet has no layout, so the second field is moved down to keep it off the first.
        second->move(0, 60);
        shell.router().showBottomSheet(sheet);
        QTRY_VERIFY(first->hasFocus());
        QTest::keyClick(first, Qt::Key_Tab);
        QVERIFY(second->hasFocus());
        QTest::keyClick(second, Qt::Key_Tab);
        QVERIFY(first->hasFocus()); // wrapped, never reaching the page below

        shell.router().pop();
        QTRY_VERIFY(pageField->hasFocus()); // back where it was
    }

    void tabRoutesFadeAndPlainRoutesUseTheStandardTransition()
    {
        ShellTestWindow shell;
        shell.router().replaceStack(AppRoute(ShellTestRoutes::home));
        QVERIFY(shell.view().runningTransition());
        QCOMPARE(shell.view().runningTransition()->style(), PageTransition::Style::Fade);

        // The push arrives while the fade is still running, so the style read next must be that of
        // the new transition.
        shell.router().push(AppRoute(ShellTestRoutes::settings));
        QVERIFY(shell.view().runningTransition());
        QCOMPARE(shell.view().runningTransition()->style(), PageTransition::Style::Standard);
        QVERIFY(shell.waitForTransitions());
        QVERIFY(shell.router().top()->isVisible());
    }

    void aDialogOpenedDuringAPageChangeShowsAtOnce()
    {
        ShellTestWindow shell;
        shell.router().push(AppRoute(ShellTestRoutes::signIn));
        QVERIFY(shell.view().runningTransition());
        circularProgressLoading(shell.router().top(), QStringLiteral("Downloading items..."));
        QCOMPARE(shell.view().runningTransition(), nullptr);
    }

    void aPageThatClosesItselfLeavesTheStack()
    {
        ShellTestWindow shell;
        auto* page = new QLabel(QStringLiteral("plain"));
        const QFuture<void> done = shell.router().pushPage(page);
        // Deleted behind the router's back, with no pop(). The router has to notice it, drop the
        // entry, finish the future and show the page below.
        delete page;
        QCOMPARE(shell.stackNames(), names({ "SplashRoute" }));
        QVERIFY(done.isFinished());
        QVERIFY(shell.router().top()->isVisible());
    }

    void widgetsFindTheirRouter()
    {
        ShellTestWindow shell;
        auto* page = new QWidget;
        // The label is a child of the page and was never given to the router itself, so the lookup
        // has to go up through its parents.
        auto* inside = new QLabel(page);
        shell.router().pushPage(page);
        QCOMPARE(&AppRouter::of(inside), &shell.router());
    }
};

// QTEST_MAIN creates the QApplication the widgets need. The .moc file is included because the
// Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(RouterStackTest)
#include "RouterStackTest.moc"
