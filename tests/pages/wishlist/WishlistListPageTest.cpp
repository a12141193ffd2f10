// The wishlist tab against the real store: newest first with the Italian date, the state of each
// wishlist, what a synced one still allows, the three ways to delete (swipe, context menu, Delete
// key) with their question, the add action, and the rows sheet, whose removals are kept; finding,
// sorting and narrowing the list by state, kept for the session; renaming and ordering again from
// the keyboard and the context menu; the two empty states and their way out.

#include "pages/wishlist/WishlistListPage.h"

#include "ClientFixture.h"
#include "PageTestWindow.h"
#include "PortalProcess.h"
#include "content/WishlistBook.h"
#include "core/AppContext.h"
#include "pages/wishlist/WishlistBrandPage.h"
#include "pages/wishlist/WishlistChartDetailPage.h"
#include "pages/wishlist/WishlistListControls.h"
#include "pages/wishlist/WishlistListModel.h"
#include "pages/wishlist/WishlistListView.h"
#include "pages/wishlist/WishlistRoutes.h"
#include "pages/wishlist/WishlistRowDelegate.h"
#include "repository/Repository.h"
#include "store/QueryProperty.h"
#include "ui/kit/AppIconButton.h"
#include "ui/kit/AppKpiCard.h"
#include "ui/kit/QuestionDialog.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QUuid>

using namespace Qt::StringLiterals;

namespace {

// Seeds one wishlist for store(). The tests fill it by position, so the order of the members is
// part of their calls: { name, date, false, false, { 2, 7 } } is an open wishlist with two rows.
// The defaults stand for a plain draft without rows.
struct StoredWishlist
{
    QString name;
    QDateTime createdAt;
    bool closed = false;
    bool synced = false;
    // One entry per row, in row order; an empty list gives a wishlist without rows.
    QList<qint64> quantities = {};
    // Empty means the wishlist did not start from a news post; store() then leaves the model's
    // field untouched.
    QString newsUuid = {};
    // The rows' codes are the prefix and the row's number.
    QString codePrefix = u"C"_s;
};

// The names of the rows the list shows, in order.
QStringList shownNames(const QAbstractItemModel* model)
{
    // A title reads "15 dicembre 2026 - EVENING". Taking all sections from index 1 drops the date
    // before the first separator, and a name that itself holds " - " comes back whole.
    QStringList names;
    for (int row = 0; row < model->rowCount(); ++row)
        names.append(model->index(row, 0).data(WishlistListModel::TitleRole).toString().section(u" - "_s, 1));
    return names;
}

// Picks the entry of the choice whose caption is `caption`, as a user would from its list.
bool choose(QComboBox* box, const QString& caption)
{
    // A missing box and an unknown caption both end at -1, so the caller's QVERIFY fails with a
    // plain false instead of a null dereference.
    const int index = box ? box->findText(caption) : -1;
    if (index < 0)
        return false;
    // Sets the index from code, which makes the box emit currentIndexChanged but not activated.
    // Choosing the caption already selected emits nothing and still returns true.
    box->setCurrentIndex(index);
    return true;
}

// Slides the row to the left with the left button held, as a mouse drag does.
void drag(QWidget* viewport, QPoint from, QPoint to)
{
    // All points are in viewport coordinates, the space in which the view's visualRect() answers.
    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, from);
    const int steps = 6;
    for (int step = 1; step <= steps; ++step) {
        // Multiplies before dividing, so the steps spread evenly and the last one lands exactly on
        // `to`: for a way of -90 pixels they stand at -15, -30 and so on to -90.
        const QPoint at = from + (to - from) * step / steps;
        // The event is built by hand to state its buttons exactly: no button caused the move,
        // while the left one is reported as held, which is what marks it as part of a drag.
        QMouseEvent move(
            QEvent::MouseMove, at, viewport->mapToGlobal(at), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        // sendEvent() delivers at once, so the view has handled each step before the next one is
        // built.
        QApplication::sendEvent(viewport, &move);
    }
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, to);
}

// Scrolls sideways over the row as a touch pad does, then waits for the row to settle.
void scrollSideways(WishlistListView* view, QPoint at, int pixels)
{
    // Wheel events go to the viewport, like the mouse events of drag(). A negative `pixels` is the
    // direction that opens the delete action in deleteAsksFirst().
    QWidget* viewport = view->viewport();
    const int steps = 5;
    for (int step = 0; step < steps; ++step) {
        // Each event carries a fifth of the way as its pixel delta and four times that as its
        // angle delta. For -200 pixels this is -40 and -160, five times over. The integer division
        // drops a remainder, so -202 also scrolls by -200 in all.
        QWheelEvent wheel(at, viewport->mapToGlobal(at), QPoint(pixels / steps, 0),
            QPoint(pixels / steps * 4, 0), Qt::NoButton, Qt::NoModifier, Qt::ScrollUpdate, false);
        QApplication::sendEvent(viewport, &wheel);
    }
    // The events carry the update phase only, with none that ends the gesture, so the row needs
    // some time in the event loop before its resting offset can be read.
    QTest::qWait(400);
}

// Chooses the context menu entry `text` of the row.
bool chooseFromContextMenu(WishlistListView* view, int row, const QString& text, QStringList* offered)
{
    // Set from inside the timer's lambda, which captures the locals and parameters by reference.
    // That holds only because the menu runs its own event loop within sendEvent() below: the
    // lambda has finished before this function returns.
    bool chosen = false;
    // Has to be queued before the event is sent. Sending it blocks for as long as the menu is
    // open, and the timer then fires from the menu's loop.
    QTimer::singleShot(0, view, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        // No popup is open when the row shows no menu; the result stays false and `offered` stays
        // as it was.
        if (!menu)
            return;
        // Runs through the whole menu even after a match, so `offered` ends up with every caption
        // in menu order and callers can compare the full list.
        for (QAction* action : menu->actions()) {
            if (action->isSeparator())
                continue;
            offered->append(action->text());
            if (action->text() == text) {
                chosen = true;
                action->trigger();
            }
        }
        // Ends the menu's event loop and lets sendEvent() return. It is reached without a match
        // too, otherwise a missing entry would leave the menu open and the test hanging.
        menu->close();
    });
    // The row has to be laid out in the view, since the event's position alone tells the view
    // which row is meant.
    const QPoint at = view->visualRect(view->model()->index(row, 0)).center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, view->viewport()->mapToGlobal(at));
    QApplication::sendEvent(view->viewport(), &event);
    return chosen;
}

} // namespace

// Drives the real list page in a window, with a portal process behind it that runs for the whole
// test case and a fresh client for each test and each data row. A test seeds the repository with
// store(), creates the window, lets openList() bring up the tab, then acts through mouse, keys,
// menu or accessibility interface. It checks three places: the list's model, the router's stack
// and, through stored(), what was really saved. Seeding comes before the window so that the page
// loads the wishlists itself.
class WishlistListPageTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void newestFirstWithTheItalianDate();
    void rowsShowStateCountAndSum_data();
    void rowsShowStateCountAndSum();
    void rowsSayOriginAndStateInWords_data();
    void rowsSayOriginAndStateInWords();
    void assistiveRowActionsDoWhatTheKeysDo_data();
    void assistiveRowActionsDoWhatTheKeysDo();
    void syncedWishlistOnlyShowsItsRows();
    void deleteAsksFirst_data();
    void deleteAsksFirst();
    void addStoresANewWishlistAndOpensIt();
    void openRowShowsItsChangesOnReturn();
    void rowsSheetKeepsARemovedRowOut();
    void closedSheetLeavesTheRowCurrentAndFocused();
    void copyPutsTheRowsOnTheClipboardInTwoForms();
    void emptyListShowsTheEmptyState();
    void homeCounterFollowsAFinalisedWishlist();
    void searchSortAndShow_data();
    void searchSortAndShow();
    void queryStaysForTheSession();
    void clearSearchShowsEveryWishlist();
    void renameKeepsTheRowCurrent_data();
    void renameKeepsTheRowCurrent();
    void sentWishlistCannotBeRenamed();
    void orderAgainMakesACurrentDraft_data();
    void orderAgainMakesACurrentDraft();
    void noWishlistsOffersANewOne();

private:
    std::shared_ptr<WishlistModel> store(const StoredWishlist& wishlist) const;
    // Four wishlists a sales agent may hold: two drafts, one waiting to be sent, one sent.
    void storeFourWishlists() const;
    // Sorted by name, so comparisons don't depend on the order in which the store returns the
    // wishlists.
    QStringList storedNames() const;
    std::vector<std::shared_ptr<WishlistModel>> stored() const;
    // Opens the wishlist tab from the home page and waits for its rows.
    WishlistListPage* openList(PageTestWindow& window) const;
    // In viewport coordinates, ready for mouse events sent to the viewport.
    static QPoint rowCentre(WishlistListView* view, int row);

    // Declared before m_client because the client is built on the portal: members go in reverse
    // order, so the client is destroyed first.
    PortalProcess m_portal;
    std::unique_ptr<ClientFixture> m_client;
};

void WishlistListPageTest::initTestCase()
{
    // A failure here keeps Qt Test from running any of the test functions, so the portal's own
    // error text is the only one reported.
    QVERIFY2(m_portal.start(), qPrintable(m_portal.errorString()));
}

void WishlistListPageTest::init()
{
    // The portal outlives the single test. Without this, the failing upload that
    // storeFourWishlists() injects would reach into the tests after it.
    m_portal.clearFaults();
    m_client = std::make_unique<ClientFixture>(m_portal);
    m_client->openStore();
    // No test signs in by itself: openList() counts on the home page coming up first, with the
    // demo account's session already stored.
    m_client->storeSession(m_portal.demoEmail(), m_portal.demoPassword());
}

void WishlistListPageTest::cleanup()
{
    // Runs after a failed test as well. Releasing the client here matters because the assignment
    // in init() builds the new fixture before it drops the old one, and the two would exist side
    // by side.
    m_client.reset();
}

std::shared_ptr<WishlistModel> WishlistListPageTest::store(const StoredWishlist& wishlist) const
{
    auto model = std::make_shared<WishlistModel>();
    // The 36 character form without braces, the same form that addStoresANewWishlistAndOpensIt()
    // expects of a wishlist made by the app.
    model->uuid = QUuid::createUuid().toString(QUuid::WithoutBraces);
    model->name = wishlist.name;
    model->createdAt = wishlist.createdAt;
    model->closed = wishlist.closed;
    model->synced = wishlist.synced;
    // Assigned only when given, so that a wishlist without a post keeps the field's default and
    // doesn't carry an empty text.
    if (!wishlist.newsUuid.isEmpty())
        model->newsUuid = wishlist.newsUuid;
    int code = 0;
    for (const qint64 quantity : wishlist.quantities) {
        auto row = std::make_shared<WishlistItemModel>();
        row->uuidRow = QUuid::createUuid().toString(QUuid::WithoutBraces);
        // Counts up before use, so the codes start at 1: prefix "HK" with one quantity gives
        // "HK1", the code that the search test looks for.
        row->itemCode = wishlist.codePrefix + QString::number(++code);
        row->itemName = u"Part %1"_s.arg(code);
        row->itemQuantity = quantity;
        row->isCustom = false;
        model->wishlistItems.add(row);
    }
    // Writes to the repository directly and goes past the app's shared book, so what the list
    // shows has been through a real load. Each call adds one wishlist to those already there.
    m_client->repository().documentDatabaseRepository.putWishlistUpload({ model });
    return model;
}

std::vector<std::shared_ptr<WishlistModel>> WishlistListPageTest::stored() const
{
    // Reads the repository anew on every call. Checks built on it prove that a change was saved,
    // not merely made to an object that a page holds.
    return m_client->repository().documentDatabaseRepository.getWishlistUpload();
}

WishlistListPage* WishlistListPageTest::openList(PageTestWindow& window) const
{
    // Every step that fails leads to a null page, which the callers check with QVERIFY before they
    // touch the list.
    if (!window.waitForOnlyPage(CommonRoutes::home))
        return nullptr;
    window.router().replaceStack(AppRoute(CommonRoutes::wishlistList));
    if (!window.waitForOnlyPage(CommonRoutes::wishlistList))
        return nullptr;
    // Becomes null when the top page is of another type; the wait below still runs and the null is
    // handed on.
    auto* page = qobject_cast<WishlistListPage*>(window.router().top());
    // Loaded once the progress dialog has gone and the shared list holds what the store holds.
    const bool loaded = QTest::qWaitFor(
        [&] {
            // Only the numbers of wishlists are compared. With an empty store that is 0 against 0
            // from the start, so the depth is what makes the wait last until the dialog has gone.
            return window.router().depth() == 1 && m_client->book().wishlists().size() == stored().size();
        },
        10'000);
    return loaded ? page : nullptr;
}

QPoint WishlistListPageTest::rowCentre(WishlistListView* view, int row)
{
    return view->visualRect(view->model()->index(row, 0)).center();
}

void WishlistListPageTest::newestFirstWithTheItalianDate()
{
    // Stored oldest first, so a list that merely kept the order of storing would fail. MORNING and
    // EVENING share a day and are told apart by their time alone, which the title doesn't show.
    store({ u"OLD"_s, QDateTime(QDate(2026, 11, 2), QTime(9, 0)) });
    store({ u"MORNING"_s, QDateTime(QDate(2026, 12, 15), QTime(8, 0)) });
    store({ u"EVENING"_s, QDateTime(QDate(2026, 12, 15), QTime(19, 30)) });
    PageTestWindow window;
    WishlistListPage* page = openList(window);
    QVERIFY(page);

    QAbstractItemModel* model = page->listView()->model();
    QStringList titles;
    for (int row = 0; row < model->rowCount(); ++row)
        titles.append(model->index(row, 0).data(WishlistListModel::TitleRole).toString());
    QCOMPARE(titles,
        (QStringList {
            u"15 dicembre 2026 - EVENING"_s, u"15 dicembre 2026 - MORNING"_s, u"2 novembre 2026 - OLD"_s }));
}

void WishlistListPageTest::rowsShowStateCountAndSum_data()
{
    QTest::addColumn<bool>("closed");
    QTest::addColumn<bool>("synced");
    QTest::addColumn<QList<qint64>>("quantities");
    QTest::addColumn<QString>("newsUuid");
    QTest::addColumn<WishlistListModel::State>("state");
    QTest::addColumn<QString>("subtitle");
    QTest::addColumn<bool>("fromNews");
    // Rows at zero still count as items: two rows give 2 items while their quantities add up to 0.
    QTest::newRow("open, all rows at zero")
        << false << false << QList<qint64> { 0, 0 } << QString() << WishlistListModel::State::Open
        << u"Items: 2\nReferences: 0"_s << false;
    QTest::newRow("closed") << true << false << QList<qint64> { 3, 4 } << QString()
                            << WishlistListModel::State::Closed << u"Items: 2\nReferences: 7"_s << false;
    // Closed and synced are both set here, and synced decides the state.
    QTest::newRow("synced, from a post")
        << true << true << QList<qint64> { 5 } << u"post-1"_s << WishlistListModel::State::Synced
        << u"Items: 1\nReferences: 5"_s << true;
}

void WishlistListPageTest::rowsShowStateCountAndSum()
{
    QFETCH(bool, closed);
    QFETCH(bool, synced);
    QFETCH(QList<qint64>, quantities);
    QFETCH(QString, newsUuid);
    QFETCH(WishlistListModel::State, state);
    QFETCH(QString, subtitle);
    QFETCH(bool, fromNews);
    store({ u"ONE"_s, QDateTime::currentDateTime(), closed, synced, quantities, newsUuid });
    // Offline, so that a finalised wishlist waits instead of leaving at once.
    appContext().settings.reachabilityHost.clear();
    PageTestWindow window;
    WishlistListPage* page = openList(window);
    QVERIFY(page);

    const QModelIndex row = page->listView()->model()->index(0, 0);
    QCOMPARE(row.data(WishlistListModel::StateRole).value<WishlistListModel::State>(), state);
    QCOMPARE(row.data(WishlistListModel::SubtitleRole).toString(), subtitle);
    QCOMPARE(row.data(WishlistListModel::StartedFromNewsRole).toBool(), fromNews);
    // Of the three states only Closed waits: an open wishlist isn't finished yet and a synced one
    // has already gone.
    const bool waiting = state == WishlistListModel::State::Closed;
    QCOMPARE(row.data(WishlistListModel::WaitingRole).toBool(), waiting);
    // The commas on both sides make sure the words stand as a part of their own between the origin
    // and the counts.
    QCOMPARE(row.data(Qt::AccessibleTextRole).toString().contains(u", Waiting to be sent, "_s), waiting);
}

void WishlistListPageTest::rowsSayOriginAndStateInWords_data()
{
    QTest::addColumn<bool>("closed");
    QTest::addColumn<bool>("synced");
    QTest::addColumn<QString>("newsUuid");
    QTest::addColumn<QString>("origin");
    QTest::addColumn<QString>("state");
    QTest::newRow("draft") << false << false << QString() << u"Not from a news post"_s << u"Draft"_s;
    // Origin and state are independent of each other, so a draft appears both with and without a
    // post.
    QTest::newRow("draft from a post")
        << false << false << u"post-1"_s << u"From a news post"_s << u"Draft"_s;
    QTest::newRow("finalised, waiting")
        << true << false << QString() << u"Not from a news post"_s << u"Waiting to be sent"_s;
    QTest::newRow("sent from a post") << true << true << u"post-1"_s << u"From a news post"_s << u"Sent"_s;
}

void WishlistListPageTest::rowsSayOriginAndStateInWords()
{
    QFETCH(bool, closed);
    QFETCH(bool, synced);
    QFETCH(QString, newsUuid);
    QFETCH(QString, origin);
    QFETCH(QString, state);
    store({ u"ONE"_s, QDateTime::currentDateTime(), closed, synced, { 2, 3 }, newsUuid });
    // Offline, so that a finalised wishlist waits instead of leaving at once.
    appContext().settings.reachabilityHost.clear();
    PageTestWindow window;
    WishlistListPage* page = openList(window);
    QVERIFY(page);

    const QModelIndex index = page->listView()->model()->index(0, 0);
    // The spoken text follows the order title, origin, state, counts. The quantities 2 and 3 give
    // "Items: 2, References: 5", with a comma where the visible subtitle has a line break.
    const QString spoken = index.data(WishlistListModel::TitleRole).toString() + u", "_s + origin + u", "_s
        + state + u", Items: 2, References: 5"_s;
    QCOMPARE(index.data(Qt::AccessibleTextRole).toString(), spoken);
    // What a screen reader reads: the row, and its state button as a control of its own.
    QAccessibleInterface* row = QAccessible::queryAccessibleInterface(page->listView())->child(0);
    QVERIFY2(row, "the list shows assistive tools no row");
    QCOMPARE(row->role(), QAccessible::ListItem);
    QCOMPARE(row->text(QAccessible::Name), spoken);
    // The state button is the row's only child; anything more would be read out as a further
    // control.
    QCOMPARE(row->childCount(), 1);
    QCOMPARE(row->child(0)->role(), QAccessible::Button);
    QCOMPARE(row->child(0)->text(QAccessible::Name), state);
}

void WishlistListPageTest::assistiveRowActionsDoWhatTheKeysDo_data()
{
    QTest::addColumn<bool>("stateButton"); // the state button, else the row
    QTest::addColumn<bool>("assistive"); // the assistive tool's press, else the key
    // Two targets by two ways give four data rows, named for example "row by key" or "state button
    // pressed".
    for (const bool stateButton : { false, true }) {
        for (const bool assistive : { false, true }) {
            QTest::addRow("%s %s", stateButton ? "state button" : "row", assistive ? "pressed" : "by key")
                << stateButton << assistive;
        }
    }
}

void WishlistListPageTest::assistiveRowActionsDoWhatTheKeysDo()
{
    QFETCH(bool, stateButton);
    QFETCH(bool, assistive);
    // SECOND is a day older and therefore stands in row 1. Acting on that row catches an action
    // that falls back to the first one.
    store({ u"FIRST"_s, QDateTime::currentDateTime(), false, false, { 1 } });
    store({ u"SECOND"_s, QDateTime::currentDateTime().addDays(-1), false, false, { 2 } });
    PageTestWindow window;
    WishlistListPage* page = openList(window);
    QVERIFY(page);
    WishlistListView* view = page->listView();

    if (assistive) {
        QAccessibleInterface* row = QAccessible::queryAccessibleInterface(view)->child(1);
        // Checked before use, because an interface without actions returns null and the press
        // below would crash instead of failing.
        QVERIFY2(row && row->actionInterface(), "the second row offers no action");
        if (stateButton) {
            QVERIFY2(row->child(0) && row->child(0)->actionInterface(), "the state button offers no action");
            row->child(0)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        } else {
            row->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        }
    } else {
        // The keys act on the current row of the focused view, so both are set first. The
        // assistive branch leaves them out on purpose of the check below: there the press has to
        // find its row by itself.
        view->setFocus();
        view->setCurrentIndex(view->model()->index(1, 0));
        // Space stands for the state button and Return for the row.
        QTest::keyClick(view, stateButton ? Qt::Key_Space : Qt::Key_Return);
    }
    // Either way the second wishlist opens (its page or its contents sheet) and stays current.
    QTRY_COMPARE(window.router().depth(), 2);
    // In the assistive branch nothing in the test made row 1 current, so this shows that the press
    // itself did.
    QCOMPARE(view->currentIndex().row(), 1);
}

void WishlistListPageTest::syncedWishlistOnlyShowsItsRows()
{
    store({ u"SENT"_s, QDateTime::currentDateTime(), true, true, { 2 } });
    PageTestWindow window;
    WishlistListPage* page = openList(window);
    QVERIFY(page);
    WishlistListView* view = page->listView();

    // A click on the row and Enter open nothing; Delete asks nothing; the menu offers no delete,
    // only ordering again besides looking and exporting.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, rowCentre(view, 0));
    view->setFocus();
    QTest::keyClick(view, Qt::Key_Return);
    QTest::keyClick(view, Qt::Key_Delete);
    // Goes over half the width, further than the third that is enough to open the delete action in
    // deleteAsksFirst(), so a short swipe can't be the reason why the row stays shut.
    drag(view->viewport(), rowCentre(view, 0), rowCentre(view, 0) - QPoint(view->width() / 2, 0));
    // Something that must not happen can't be waited for. The pause gives a page, sheet or
    // question the time to appear before the checks.
    QTest::qWait(200);
    QCOMPARE(window.router().depth(), 1);
    // A row without a delete action has to end at offset 0, with nothing uncovered.
    QCOMPARE(view->swipeOffset(view->model()->index(0, 0)), 0);
    QStringList offered;
    // False means that no entry is called "Delete". Nothing was triggered, yet `offered` is filled
    // for the next check.
    QVERIFY(!chooseFromContextMenu(view, 0, u"Delete"_s, &offered));
    QCOMPARE(offered,
        (QStringList {
            u"Items"_s, u"Order again"_s, u"Export as PDF"_s, u"Export as CSV"_s, u"Print…"_s, u"Copy"_s }));

    // The state button shows the rows, read-only.
    const QRect stateButton
        = WishlistRowDelegate::stateButtonArea(view->visualRect(view->model()->index(0, 0)));
    // Clicks the area that the delegate itself computes from the row's rectangle, so the test
    // follows any change of the layout.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, stateButton.center());
    QTRY_COMPARE(window.topName(), u"sheet"_s);
    auto* sheet = qobject_cast<WishlistChartDetailPage*>(window.router().top());
    QVERIFY(sheet);
    QVERIFY(sheet->isReadOnly());
    QCOMPARE(stored().size(), size_t(1));
}

void WishlistListPageTest::deleteAsksFirst_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<bool>("confirm");
    // Four ways with two answers each make eight data rows. Cancelling is tested for every way,
    // since each must lead to the question and none may delete by itself.
    for (const QString& way : { u"swipe"_s, u"touch pad"_s, u"context menu"_s, u"Delete key"_s }) {
        QTest::addRow("%s, cancelled", qPrintable(way)) << way << false;
        QTest::addRow("%s, confirmed", qPrintable(way)) << way << true;
    }
}

void WishlistListPageTest::deleteAsksFirst()
{
    QFETCH(QString, way);
    QFETCH(bool, confirm);
    // A day older than DOOMED, which puts DOOMED in row 0, where every way of deleting aims.
    store({ u"KEEP"_s, QDateTime::currentDateTime().addDays(-1), true, false, { 1 } });
    const auto doomed = store({ u"DOOMED"_s, QDateTime::currentDateTime() });
    PageTestWindow window;
    WishlistListPage* page = openList(window);
    QVERIFY(page);
    WishlistListView* view = page->listView();
    // Taken before the swipe; the areas below are computed from this resting rectangle and the
    // offset.
    const QRect row = view->visualRect(view->model()->index(0, 0));

    if (way == u"swipe" || way == u"touch pad") {
        if (way == u"swipe")
            drag(view->viewport(), row.center(), row.center() - QPoint(row.width() / 3, 0));
        else
            scrollSideways(view, row.center(), -row.width() / 3);
        // Past half of the action: the row stays open over the whole action.
        QTRY_COMPARE(
            view->swipeOffset(view->model()->index(0, 0)), WishlistRowDelegate::openSwipeOffset(row));
        // The action's area depends on how far the row has moved. It is asked for the fully open
        // offset, which the wait above has confirmed.
        const QRect action
            = WishlistRowDelegate::deleteActionArea(row, WishlistRowDelegate::openSwipeOffset(row));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, action.center());
    } else if (way == u"context menu") {
        QStringList offered;
        QVERIFY(chooseFromContextMenu(view, 0, u"Delete"_s, &offered));
    } else {
        view->setFocus();
        view->setCurrentIndex(view->model()->index(0, 0));
        QTest::keyClick(view, Qt::Key_Delete);
    }
    QuestionDialog* question = window.waitForDialog();
    QVERIFY(question);
    QVERIFY(PageTestWindow::pressDialogButton(question, confirm ? u"Delete"_s : u"Cancel"_s));

    // Listed alphabetically, because the names from the store are sorted before they are compared.
    const QStringList kept = confirm ? QStringList { u"KEEP"_s } : QStringList { u"DOOMED"_s, u"KEEP"_s };
    // Hides the member of the same name within this test and gives the same sorted names.
    const auto storedNames = [&] {
        QStringList names;
        for (const auto& wishlist : stored())
            names.append(wishlist->name);
        names.sort();
        return names;
    };
    // The answer arrives once the question has left the stack.
    QTRY_COMPARE(storedNames(), kept);
    // The page has no list view while it shows its empty state, so a missing view counts as zero
    // rows instead of being dereferenced.
    QTRY_COMPARE(page->listView() ? page->listView()->model()->rowCount() : 0, int(kept.size()));
    // After cancelling, DOOMED must slide back. After deleting, KEEP moves up to row 0 and must
    // not take over the open offset of the row that was there.
    QTRY_COMPARE(page->listView()->swipeOffset(page->listView()->model()->index(0, 0)), 0);
}

void WishlistListPageTest::addStoresANewWishlistAndOpensIt()
{
    PageTestWindow window;
    WishlistListPage* page = openList(window);
    QVERIFY(page);
    QVERIFY(window.find<QWidget>(u"wishlistEmpty"_s));

    window.click(u"addWishlist"_s);
    QTRY_COMPARE(window.topName(), u"WishlistBrandRoute"_s);
    const auto route = window.router().stack().last().route;
    QVERIFY(route);
    // Add mode is what tells a new wishlist's page from that of an existing one;
    // openRowShowsItsChangesOnReturn() checks the opposite.
    QVERIFY(route->argsAs<WishlistBrandRouteArgs>().addMode);
    // Stored before anything was typed, with no name and open.
    const auto afterAdd = stored();
    QCOMPARE(afterAdd.size(), size_t(1));
    QCOMPARE(afterAdd.front()->name, QString());
    QVERIFY(!afterAdd.front()->closed && !afterAdd.front()->synced);
    // 32 hexadecimal digits and 4 dashes make 36; with braces it would be 38.
    QCOMPARE(afterAdd.front()->uuid.size(), 36);
    QVERIFY(!QUuid::fromString(afterAdd.front()->uuid).isNull());
    // Shows that the id was generated at random and isn't a fixed or name based one.
    QCOMPARE(QUuid::fromString(afterAdd.front()->uuid).version(), QUuid::Random);

    // Goes back without typing anything: the unnamed wishlist stays and has its row in the list.
    window.router().pop();
    QTRY_COMPARE(window.topName(), u"WishlistListRoute"_s);
    // The page opened in its empty state without a list view, so the view is awaited before its
    // model is read.
    QTRY_VERIFY(page->listView() && page->listView()->model()->rowCount() == 1);
}

void WishlistListPageTest::openRowShowsItsChangesOnReturn()
{
    store({ u"DRAFT"_s, QDateTime::currentDateTime() });
    PageTestWindow window;
    WishlistListPage* page = openList(window);
    QVERIFY(page);
    WishlistListView* view = page->listView();
    view->setFocus();
    view->setCurrentIndex(view->model()->index(0, 0));
    QTest::keyClick(view, Qt::Key_Return);
    QTRY_COMPARE(window.topName(), u"WishlistBrandRoute"_s);
    QVERIFY(!window.router().stack().last().route->argsAs<WishlistBrandRouteArgs>().addMode);

    // A name typed on the brand page shows in the list once back.
    auto* brand = qobject_cast<WishlistBrandPage*>(window.router().top());
    // The brand page loads first and then shows either the name field or its empty state; typing
    // before that would find no field.
    QTRY_VERIFY(window.find<QWidget>(u"wishlistName"_s) || window.find<QWidget>(u"brandEmpty"_s));
    // The text goes behind the name already in the field, and " B" turns "DRAFT" into "DRAFT B".
    if (window.find<QWidget>(u"wishlistName"_s))
        window.type(u"wishlistName"_s, u" B"_s);
    Q_UNUSED(brand)
    window.router().pop();
    QTRY_COMPARE(window.topName(), u"WishlistListRoute"_s);
    // Compares the end only, because the title begins with today's date.
    QTRY_VERIFY(page->listView()
        && page->listView()
               ->model()
               ->index(0, 0)
               .data(WishlistListModel::TitleRole)
               .toString()
               .endsWith(u"DRAFT B"_s));
}

void WishlistListPageTest::rowsSheetKeepsARemovedRowOut()
{
    store({ u"OPEN"_s, QDateTime::currentDateTime(), false, false, { 1, 4 } });
    PageTestWindow window;
    WishlistListPage* page = openList(window);
    QVERIFY(page);
    WishlistListView* view = page->listView();
    view->setFocus();
    view->setCurrentIndex(view->model()->index(0, 0));
    // Space opens the rows sheet of the current row, here one that may be edited.
    QTest::keyClick(view, Qt::Key_Space);
    QTRY_COMPARE(window.topName(), u"sheet"_s);
    auto* sheet = qobject_cast<WishlistChartDetailPage*>(window.router().top());
    QVERIFY(sheet);
    QVERIFY(!sheet->isReadOnly());

    // The first row stands at 1: its remove button asks, and yes takes it out.
    auto* remove = sheet->findChildren<AppIconButton*>(u"removeButton"_s).value(0);
    // value(0) yields null when the sheet has no such button, so a missing one fails here and not
    // in the click.
    QVERIFY(remove);
    QTest::mouseClick(remove, Qt::LeftButton);
    QuestionDialog* question = window.waitForDialog();
    QVERIFY(question);
    QVERIFY(PageTestWindow::pressDialogButton(question, u"OK"_s));
    // The question lies on top of the sheet; once it is gone the sheet has to be on top again
    // before Escape may close it.
    QTRY_COMPARE(window.topName(), u"sheet"_s);
    QTest::keyClick(window.router().top(), Qt::Key_Escape);
    QTRY_COMPARE(window.topName(), u"WishlistListRoute"_s);

    // The removal is stored, and the list shows the row it changed.
    QTRY_COMPARE(stored().front()->wishlistItems.size(), size_t(1));
    const auto wishlists = stored();
    QCOMPARE(wishlists.size(), size_t(1));
    // The remaining row is the one with 4, which proves that the first was taken out and not just
    // any.
    QCOMPARE(wishlists.front()->wishlistItems[0]->itemQuantity, std::optional<qint64>(4));
    // The subtitle is computed from the rows left: one item and 4 references, where it was 2 and 5
    // before.
    QTRY_COMPARE(view->model()->index(0, 0).data(WishlistListModel::SubtitleRole).toString(),
        u"Items: 1\nReferences: 4"_s);
}

void WishlistListPageTest::closedSheetLeavesTheRowCurrentAndFocused()
{
    store({ u"NEWEST"_s, QDateTime::currentDateTime(), false, false, { 1 } });
    store({ u"MIDDLE"_s, QDateTime::currentDateTime().addDays(-1), false, false, { 2 } });
    const auto oldest = store({ u"OLDEST"_s, QDateTime::currentDateTime().addDays(-2), false, false, { 3 } });
    PageTestWindow window;
    WishlistListPage* page = openList(window);
    QVERIFY(page);
    WishlistListView* view = page->listView();
    // Both spies start after the list has loaded, so they record only what happens from here on.
    QSignalSpy resets(view->model(), &QAbstractItemModel::modelReset);
    QSignalSpy changes(view->model(), &QAbstractItemModel::dataChanged);
    view->setFocus();
    // The last row, so that a fall back to the first one would show.
    view->setCurrentIndex(view->model()->index(2, 0));
    QTest::keyClick(view, Qt::Key_Space);
    QTRY_COMPARE(window.topName(), u"sheet"_s);

    // A change in the sheet redraws that row only.
    auto* add = window.router().top()->findChildren<AppIconButton*>(u"addButton"_s).value(0);
    QVERIFY(add);
    QTest::mouseClick(add, Qt::LeftButton);
    QTest::keyClick(window.router().top(), Qt::Key_Escape);
    QTRY_COMPARE(window.topName(), u"WishlistListRoute"_s);

    // A model reset makes a view lose its current row, and the user would come back to the list
    // without a place in it.
    QCOMPARE(resets.size(), 0);
    QVERIFY(!changes.isEmpty());
    // The signal's first argument is the top left index of the change, and it has to lie in the
    // row that was edited.
    QCOMPARE(changes.last().at(0).value<QModelIndex>().row(), 2);
    QCOMPARE(view->currentIndex().row(), 2);
    // Focus comes back through the event loop once the sheet has closed, so it is waited for.
    QTRY_VERIFY(view->hasFocus());
    // The click on the add button raised the only quantity from 3 to 4; the number of items stays
    // at 1.
    QCOMPARE(view->model()->index(2, 0).data(WishlistListModel::SubtitleRole).toString(),
        u"Items: 1\nReferences: 4"_s);
    // Enter opens the wishlist the user was on, not the first one.
    QTest::keyClick(view, Qt::Key_Return);
    QTRY_COMPARE(window.topName(), u"WishlistBrandRoute"_s);
    // Compared by id, since the app may hold an object of its own for the wishlist that store()
    // returned.
    QCOMPARE(window.router().stack().last().route->argsAs<WishlistBrandRouteArgs>().wishlistModel->uuid,
        oldest->uuid);
}

void WishlistListPageTest::copyPutsTheRowsOnTheClipboardInTwoForms()
{
    store({ u"OPEN"_s, QDateTime::currentDateTime(), false, false, { 2, 7 } });
    PageTestWindow window;
    WishlistListPage* page = openList(window);
    QVERIFY(page);
    QStringList offered;
    QVERIFY(chooseFromContextMenu(page->listView(), 0, u"Copy"_s, &offered));

    // The snack bar is the sign that the copy is finished; the clipboard is read only after it.
    QTRY_COMPARE(window.snackBarText(), u"Rows copied"_s);
    const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
    QVERIFY(copied);
    const QStringList lines = copied->text().split(u'\n', Qt::SkipEmptyParts);
    // One heading and two rows. Empty parts are skipped, so a line break at the end doesn't count
    // as a fourth line.
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines[0], u"Code\tName\tQuantity\tCustom\tPhotos"_s);
    // The second row has quantity 7. The tabs around it make sure that this is the whole cell and
    // not a digit inside a code or a name.
    QVERIFY2(lines[2].contains(u"\t7\t"_s), qPrintable(lines[2]));
    QVERIFY(copied->hasHtml());
    // The table form has to hold the same three lines, the heading among them.
    QCOMPARE(copied->html().count(u"<tr>"_s), 3);
}

void WishlistListPageTest::emptyListShowsTheEmptyState()
{
    PageTestWindow window;
    WishlistListPage* page = openList(window);
    QVERIFY(page);
    QVERIFY(window.find<QWidget>(u"wishlistEmpty"_s));
    // In this state there is no list view at all, not just an empty one, so callers have to check
    // for null.
    QVERIFY(!page->listView());
}

void WishlistListPageTest::homeCounterFollowsAFinalisedWishlist()
{
    // The portal keeps its uploads from one test to the next and init() clears only its faults;
    // the last check needs to count from zero.
    m_portal.clearUploads();
    const auto open = store({ u"TO SEND"_s, QDateTime::currentDateTime(), false, false, { 2 } });
    store({ u"DRAFT"_s, QDateTime::currentDateTime().addDays(-1) });
    PageTestWindow window;
    QVERIFY(window.waitForOnlyPage(CommonRoutes::home));
    auto* counter = window.find<AppKpiCard>(u"wishlistCounter"_s);
    // Both wishlists count at first, as neither has been sent.
    QTRY_COMPARE(counter->value(), u"2"_s);

    // The chart opened over the home page: once sent, the home page counts one open wishlist less
    // without loading anything again.
    const auto& held = m_client->book().wishlists();
    // Looks up the object that the book holds. The chart has to change that very one for the home
    // page to notice, not the object that store() returned.
    const auto shown = std::find_if(
        held.begin(), held.end(), [&](const auto& wishlist) { return wishlist->uuid == open->uuid; });
    QVERIFY(shown != held.end());
    // Pushed on top, so the home page and the counter found above stay alive below it.
    window.router().push(AppRoute(WishlistChartRouteArgs { .wishlistModel = *shown }));
    QTRY_COMPARE(window.topName(), u"WishlistChartRoute"_s);
    window.click(u"doneButton"_s);
    QuestionDialog* question = window.waitForDialog();
    QVERIFY(question);
    QVERIFY(PageTestWindow::pressDialogButton(question, u"Finalize"_s));
    // Finalising goes through an upload to the portal, which can outlast the default timeout.
    QTRY_COMPARE_WITH_TIMEOUT(window.topName(), u"HomeRoute"_s, 30'000);
    QTRY_VERIFY((*shown)->synced);
    // Only DRAFT is left, and the counter has to know it by now without a wait.
    QCOMPARE(counter->value(), u"1"_s);
    QCOMPARE(m_portal.uploadedWishlists().size(), size_t(1));
}

void WishlistListPageTest::storeFourWishlists() const
{
    // The finalised one keeps waiting: the outbox would otherwise send it while the test looks.
    m_portal.injectFault({ { "endpoint", "upload/wishlist" }, { "status", 500 } });
    // The names differ in case and end in 4 and 10, so that sorting by name has to ignore case and
    // compare numbers as numbers.
    store({ u"PRESS LINE 4"_s, QDateTime(QDate(2026, 12, 15), QTime(19, 30)), false, false, { 1, 2 }, {},
        u"AL"_s });
    store({ u"hook spares"_s, QDateTime(QDate(2026, 12, 15), QTime(8, 0)), true, false, { 3 }, {}, u"HK"_s });
    // Closed and synced, so it is the only sent one; its row has the code "BB1".
    store({ u"Bobbin cases"_s, QDateTime(QDate(2026, 11, 2), QTime(9, 0)), true, true, { 1 }, {}, u"BB"_s });
    // The oldest, a draft without rows, so only its name, date and state can be found.
    store({ u"press line 10"_s, QDateTime(QDate(2026, 10, 20), QTime(9, 0)) });
}

QStringList WishlistListPageTest::storedNames() const
{
    QStringList names;
    for (const auto& wishlist : stored())
        names.append(wishlist->name);
    names.sort();
    return names;
}

void WishlistListPageTest::searchSortAndShow_data()
{
    QTest::addColumn<QString>("search");
    QTest::addColumn<QString>("sort");
    QTest::addColumn<QString>("show");
    QTest::addColumn<QStringList>("shown");
    const QString date = u"Date"_s;
    const QString all = u"All"_s;
    QTest::newRow("everything, newest first")
        << QString() << date << all
        << QStringList { u"PRESS LINE 4"_s, u"hook spares"_s, u"Bobbin cases"_s, u"press line 10"_s };
    // Plain text comparison would put "10" before "4" and both capitalised names before "hook
    // spares".
    QTest::newRow("by name, numbers in order, case aside")
        << QString() << u"Name"_s << all
        << QStringList { u"Bobbin cases"_s, u"hook spares"_s, u"PRESS LINE 4"_s, u"press line 10"_s };
    // Within the drafts, December comes before October; the waiting and the sent one follow with
    // one row each.
    QTest::newRow("by state: drafts, waiting, sent; newest first within")
        << QString() << u"State"_s << all
        << QStringList { u"PRESS LINE 4"_s, u"press line 10"_s, u"hook spares"_s, u"Bobbin cases"_s };
    QTest::newRow("a word of the name, any case")
        << u"Press"_s << date << all << QStringList { u"PRESS LINE 4"_s, u"press line 10"_s };
    QTest::newRow("every word must match")
        << u"press 10"_s << date << all << QStringList { u"press line 10"_s };
    QTest::newRow("the date as the row shows it")
        << u"dicembre"_s << date << all << QStringList { u"PRESS LINE 4"_s, u"hook spares"_s };
    // The row itself says "novembre", which doesn't contain "november", so the match can only come
    // from the date in the other language.
    QTest::newRow("the date in the interface's words")
        << u"november"_s << date << all << QStringList { u"Bobbin cases"_s };
    // The code stands in the rows of the wishlist and not in the title, and it is stored in
    // capitals.
    QTest::newRow("a row's code") << u"hk1"_s << date << all << QStringList { u"hook spares"_s };
    QTest::newRow("drafts") << QString() << date << u"Drafts"_s
                            << QStringList { u"PRESS LINE 4"_s, u"press line 10"_s };
    QTest::newRow("waiting to be sent")
        << QString() << date << u"Waiting to be sent"_s << QStringList { u"hook spares"_s };
    QTest::newRow("sent") << QString() << date << u"Sent"_s << QStringList { u"Bobbin cases"_s };
    QTest::newRow("search, sort and state together")
        << u"line"_s << u"Name"_s << u"Drafts"_s << QStringList { u"PRESS LINE 4"_s, u"press line 10"_s };
    QTest::newRow("nothing matches") << u"zzz"_s << date << all << QStringList {};
    // "hook spares" matches the word but is still waiting, so the two conditions together leave
    // nothing.
    QTest::newRow("nothing of that state matches") << u"hook"_s << date << u"Sent"_s << QStringList {};
}

void WishlistListPageTest::searchSortAndShow()
{
    QFETCH(QString, search);
    QFETCH(QString, sort);
    QFETCH(QString, show);
    QFETCH(QStringList, shown);
    storeFourWishlists();
    PageTestWindow window;
    WishlistListPage* page = openList(window);
    QVERIFY(page);

    auto* field = window.find<QLineEdit>(u"wishlistSearch"_s);
    QVERIFY(field);
    QCOMPARE(field->placeholderText(), u"Search wishlist..."_s);
    // An empty search types nothing and leaves the field as the page opened it.
    QTest::keyClicks(field, search);
    QVERIFY(choose(window.find<QComboBox>(u"wishlistSort"_s), sort));
    QVERIFY(choose(window.find<QComboBox>(u"wishlistShow"_s), show));

    // Compared without waiting: the list has to follow the field and both choices at once.
    QCOMPARE(shownNames(page->listView()->model()), shown);
    auto* noMatch = window.find<QWidget>(u"wishlistNoMatch"_s);
    QVERIFY(noMatch);
    // Asks whether the widget would show within the page, whatever the state of the window. The
    // message and the card take turns, so exactly one of them is there.
    QCOMPARE(noMatch->isVisibleTo(page), shown.isEmpty());
    QCOMPARE(window.find<QWidget>(u"wishlistCard"_s)->isVisibleTo(page), !shown.isEmpty());
}

void WishlistListPageTest::queryStaysForTheSession()
{
    storeFourWishlists();
    PageTestWindow window;
    WishlistListPage* page = openList(window);
    QVERIFY(page);
    QTest::keyClicks(window.find<QLineEdit>(u"wishlistSearch"_s), u"line"_s);
    QVERIFY(choose(window.find<QComboBox>(u"wishlistSort"_s), u"Name"_s));
    QVERIFY(choose(window.find<QComboBox>(u"wishlistShow"_s), u"Drafts"_s));

    // Takes the list page off the stack. The old pointer must not be used after this; `page` is
    // set anew from openList().
    window.router().replaceStack(AppRoute(CommonRoutes::home));
    QVERIFY(window.waitForOnlyPage(CommonRoutes::home));
    page = openList(window);
    QVERIFY(page);

    // First what the controls show, then the rows: a restored caption alone wouldn't prove that
    // the query is applied as well.
    QCOMPARE(window.find<QLineEdit>(u"wishlistSearch"_s)->text(), u"line"_s);
    QCOMPARE(window.find<QComboBox>(u"wishlistSort"_s)->currentText(), u"Name"_s);
    QCOMPARE(window.find<QComboBox>(u"wishlistShow"_s)->currentText(), u"Drafts"_s);
    QCOMPARE(shownNames(page->listView()->model()), (QStringList { u"PRESS LINE 4"_s, u"press line 10"_s }));
}

void WishlistListPageTest::clearSearchShowsEveryWishlist()
{
    storeFourWishlists();
    PageTestWindow window;
    WishlistListPage* page = openList(window);
    QVERIFY(page);
    // The only sent wishlist is "Bobbin cases", and "press" isn't in it, so state and search
    // together leave no row.
    QVERIFY(choose(window.find<QComboBox>(u"wishlistShow"_s), u"Sent"_s));
    QTest::keyClicks(window.find<QLineEdit>(u"wishlistSearch"_s), u"press"_s);
    auto* noMatch = window.find<QWidget>(u"wishlistNoMatch"_s);
    QVERIFY(noMatch->isVisibleTo(page));
    QCOMPARE(noMatch->findChild<QLabel*>(u"message"_s)->text(), u"No wishlist matches your search."_s);

    auto* clear = noMatch->findChild<QPushButton*>();
    QVERIFY(clear);
    QCOMPARE(clear->text(), u"Clear search"_s);
    QTest::mouseClick(clear, Qt::LeftButton);

    // All four are back only if the button resets the state as well as the text; clearing the text
    // alone would leave the one sent row.
    QCOMPARE(page->listView()->model()->rowCount(), 4);
    QVERIFY(!noMatch->isVisibleTo(page));
    QCOMPARE(window.find<QLineEdit>(u"wishlistSearch"_s)->text(), QString());
    QCOMPARE(window.find<QComboBox>(u"wishlistShow"_s)->currentText(), u"All"_s);
}

void WishlistListPageTest::renameKeepsTheRowCurrent_data()
{
    QTest::addColumn<bool>("byMenu");
    QTest::newRow("F2") << false;
    QTest::newRow("context menu") << true;
}

void WishlistListPageTest::renameKeepsTheRowCurrent()
{
    QFETCH(bool, byMenu);
    storeFourWishlists();
    PageTestWindow window;
    WishlistListPage* page = openList(window);
    QVERIFY(page);
    // By name a rename changes the position, which is what this test is about.
    QVERIFY(choose(window.find<QComboBox>(u"wishlistSort"_s), u"Name"_s));
    WishlistListView* view = page->listView();
    view->setFocus();
    // "press line 10", last by name.
    view->setCurrentIndex(view->model()->index(3, 0));

    if (byMenu) {
        QStringList offered;
        QVERIFY(chooseFromContextMenu(view, 3, u"Rename"_s, &offered));
        // A draft offers everything. A sent wishlist lacks Open, Rename and Delete, as
        // syncedWishlistOnlyShowsItsRows() checks.
        QCOMPARE(offered,
            (QStringList { u"Open"_s, u"Items"_s, u"Rename"_s, u"Order again"_s, u"Export as PDF"_s,
                u"Export as CSV"_s, u"Print…"_s, u"Copy"_s, u"Delete"_s }));
    } else {
        QTest::keyClick(view, Qt::Key_F2);
    }
    QuestionDialog* question = window.waitForDialog();
    QVERIFY(question);
    // Null unless the question asks for a text, so this also confirms that it is the rename
    // question.
    QVERIFY(question->textField());
    QCOMPARE(question->textField()->text(), u"press line 10"_s);
    // The field starts with the old name; selecting it makes the typed text replace it.
    question->textField()->selectAll();
    // The blanks at both ends are there to be cut off.
    QTest::keyClicks(question->textField(), u"  Abbey mill  "_s);
    QVERIFY(PageTestWindow::pressDialogButton(question, u"OK"_s));

    // Trimmed, stored, and first by name now: the current row moved with it.
    QTRY_COMPARE(storedNames(),
        (QStringList { u"Abbey mill"_s, u"Bobbin cases"_s, u"PRESS LINE 4"_s, u"hook spares"_s }));
    // value(0) gives an empty text for an empty list, so the comparison fails instead of reading
    // out of range.
    QCOMPARE(shownNames(view->model()).value(0), u"Abbey mill"_s);
    // The row went from position 3 to 0, and the current index has to follow the wishlist and not
    // the position.
    QCOMPARE(view->currentIndex().row(), 0);
}

void WishlistListPageTest::sentWishlistCannotBeRenamed()
{
    store({ u"SENT"_s, QDateTime::currentDateTime(), true, true, { 1 } });
    PageTestWindow window;
    WishlistListPage* page = openList(window);
    QVERIFY(page);
    WishlistListView* view = page->listView();
    view->setFocus();
    view->setCurrentIndex(view->model()->index(0, 0));
    QTest::keyClick(view, Qt::Key_F2);
    // A rename question would be on top of the stack now; the list still being there shows that F2
    // did nothing.
    QCOMPARE(window.topName(), u"WishlistListRoute"_s);
    QStringList offered;
    QVERIFY(!chooseFromContextMenu(view, 0, u"Rename"_s, &offered));
    QVERIFY2(!offered.contains(u"Open"_s) && !offered.contains(u"Delete"_s), qPrintable(offered.join(u", ")));
    // Ordering again makes a new draft and leaves the sent one alone, so it stays on offer.
    QVERIFY(offered.contains(u"Order again"_s));
}

void WishlistListPageTest::orderAgainMakesACurrentDraft_data()
{
    QTest::addColumn<bool>("byMenu");
    QTest::newRow("Ctrl+D") << false;
    QTest::newRow("context menu") << true;
}

void WishlistListPageTest::orderAgainMakesACurrentDraft()
{
    QFETCH(bool, byMenu);
    storeFourWishlists();
    PageTestWindow window;
    WishlistListPage* page = openList(window);
    QVERIFY(page);
    // The list shows the sent wishlists only: the copy, a draft, shows anyway.
    QVERIFY(choose(window.find<QComboBox>(u"wishlistShow"_s), u"Sent"_s));
    WishlistListView* view = page->listView();
    view->setFocus();
    // With the choice at Sent, row 0 is "Bobbin cases".
    view->setCurrentIndex(view->model()->index(0, 0));
    if (byMenu) {
        QStringList offered;
        QVERIFY(chooseFromContextMenu(view, 0, u"Order again"_s, &offered));
    } else {
        QTest::keyClick(view, Qt::Key_D, Qt::ControlModifier);
    }

    // The photos are copied on a worker: the snack bar tells when the copy is there.
    QTRY_COMPARE(window.snackBarText(), u"Copied as a new draft"_s);
    // The user stays on the list; the copy doesn't open by itself.
    QCOMPARE(window.router().depth(), 1);
    // The name appears twice, since the copy keeps it and the original remains.
    QCOMPARE(storedNames(),
        (QStringList {
            u"Bobbin cases"_s, u"Bobbin cases"_s, u"PRESS LINE 4"_s, u"hook spares"_s, u"press line 10"_s }));
    // The copy is expected at the front of the shared list, ahead of the four stored ones.
    const auto copy = m_client->book().wishlists().front();
    QVERIFY(!copy->synced && !copy->closed);
    QCOMPARE(copy->wishlistItems.size(), std::size_t(1));
    // "BB1" is the code of the original's only row, so the rows were copied along with the name.
    QCOMPARE(copy->wishlistItems[0]->itemCode, std::optional(u"BB1"_s));
    // Under Sent the new draft would be hidden, so the choice has to go back to All.
    QCOMPARE(window.find<QComboBox>(u"wishlistShow"_s)->currentText(), u"All"_s);
    QCOMPARE(view->currentIndex().row(), 0);
    // Copy and original have the same name; the open state tells that the copy is the current row.
    QCOMPARE(view->currentIndex().data(WishlistListModel::StateRole).value<WishlistListModel::State>(),
        WishlistListModel::State::Open);
}

void WishlistListPageTest::noWishlistsOffersANewOne()
{
    PageTestWindow window;
    WishlistListPage* page = openList(window);
    QVERIFY(page);
    auto* empty = window.find<QWidget>(u"wishlistEmpty"_s);
    QVERIFY(empty);
    QCOMPARE(empty->findChild<QLabel*>(u"message"_s)->text(),
        u"You have no wishlists yet. Start one to order parts."_s);
    // Looked up by type alone, as the empty state's button has no name of its own in this test.
    auto* add = empty->findChild<QPushButton*>();
    QVERIFY(add);
    QCOMPARE(add->text(), u"New wishlist"_s);
    QTest::mouseClick(add, Qt::LeftButton);
    QTRY_COMPARE(window.topName(), u"WishlistBrandRoute"_s);
    // Has the same effect as the add action: the wishlist is stored as soon as its page opens.
    QCOMPARE(stored().size(), std::size_t(1));
}

// With Qt Widgets in use this creates the QApplication that the window and dialogs need, then runs
// the class's private slots as tests.
QTEST_MAIN(WishlistListPageTest)
#include "WishlistListPageTest.moc"
