// Undo after each deletion of the wishlist pages, against the real store: a deleted wishlist, a
// row removed in the rows sheet or on the chart (Delete, context menu) and a stored row typed down
// to 0 on the chart come back with the store holding exactly what it held before (every table,
// every column), by the snack bar's Undo and by Ctrl+Z; an offer left to lapse keeps the deletion.

#include "ClientFixture.h"
#include "PageTestWindow.h"
#include "PortalProcess.h"
#include "WishlistScript.h"
#include "content/WishlistBook.h"
#include "core/AppContext.h"
#include "pages/chrome/CommonRoutes.h"
#include "pages/wishlist/WishlistChartDetailPage.h"
#include "pages/wishlist/WishlistChartPage.h"
#include "pages/wishlist/WishlistListPage.h"
#include "pages/wishlist/WishlistListView.h"
#include "pages/wishlist/WishlistRoutes.h"
#include "pages/wishlist/WishlistRowList.h"
#include "pages/wishlist/WishlistRowTile.h"
#include "repository/Repository.h"
#include "store/ObjectStore.h"
#include "ui/kit/AppIconButton.h"
#include "ui/kit/QuestionDialog.h"
#include "ui/kit/SnackBar.h"
#include "ui/kit/ThemedLabel.h"
#include "ui/wishlist/WishlistQuantityField.h"

#include <QApplication>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <SQLiteCpp/Statement.h>

using namespace Qt::StringLiterals;
using namespace WishlistScript;

namespace {

// Every row of every table of the store, as text, table by table in a fixed order.
QStringList storeContents(ObjectStore& store)
{
    SQLite::Database& database = store.database();
    QStringList tables;
    SQLite::Statement names(database,
        "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%' ORDER BY name");
    while (names.executeStep())
        tables.append(QString::fromStdString(names.getColumn(0).getString()));
    QStringList contents;
    for (const QString& table : std::as_const(tables)) {
        SQLite::Statement rows(database, "SELECT * FROM \"" + table.toStdString() + "\" ORDER BY 1, 2");
        while (rows.executeStep()) {
            QStringList values;
            for (int column = 0; column < rows.getColumnCount(); ++column)
                values.append(rows.getColumn(column).isNull()
                        ? u"null"_s
                        : QString::fromStdString(rows.getColumn(column).getString()));
            contents.append(table + u": "_s + values.join(u" | "_s));
        }
    }
    return contents;
}

// Takes the window's Undo offer by its button or by Ctrl+Z.
bool takeUndo(PageTestWindow& window, bool byKey)
{
    SnackBar* snackBar = window.window().findChild<SnackBar*>(u"snackBar"_s);
    if (!snackBar || !snackBar->actionButton() || snackBar->actionButton()->text() != u"Undo"_s)
        return false;
    if (byKey)
        QTest::keyClick(window.router().top(), Qt::Key_Z, Qt::ControlModifier);
    else
        QTest::mouseClick(snackBar->actionButton(), Qt::LeftButton);
    return true;
}

std::shared_ptr<WishlistModel> openDraft()
{
    auto wishlist = newWishlist(u"Spring order"_s);
    wishlist->note = u"Urgent"_s;
    wishlist->wishlistItems.add(catalogueRow(u"AL10000"_s, u"Needle plate"_s, 1));
    wishlist->wishlistItems.add(catalogueRow(u"AL10001"_s, u"Bobbin"_s, 4));
    wishlist->wishlistItems.add(customRow(u"CUSTOM"_s, u"Broken bobbin case"_s, 2));
    store(wishlist);
    return wishlist;
}

} // namespace

class WishlistUndoTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void deletedWishlistComesBack_data();
    void deletedWishlistComesBack();
    void rowRemovedInTheSheetComesBack_data();
    void rowRemovedInTheSheetComesBack();
    void rowTypedToZeroComesBack();
    void rowRemovedOnTheChartComesBack_data();
    void rowRemovedOnTheChartComesBack();
    void lapsedOfferKeepsTheDeletion();

private:
    QStringList contents() const { return storeContents(*m_client->repository().storeScope.store); }
    WishlistListPage* openList(PageTestWindow& window) const;

    PortalProcess m_portal;
    std::unique_ptr<ClientFixture> m_client;
};

void WishlistUndoTest::initTestCase()
{
    QVERIFY2(m_portal.start(), qPrintable(m_portal.errorString()));
}

void WishlistUndoTest::init()
{
    m_client = std::make_unique<ClientFixture>(m_portal);
    m_client->openStore();
    m_client->storeSession(m_portal.demoEmail(), m_portal.demoPassword());
}

void WishlistUndoTest::cleanup()
{
    m_client.reset();
}

WishlistListPage* WishlistUndoTest::openList(PageTestWindow& window) const
{
    if (!reachHome(window))
        return nullptr;
    window.router().replaceStack(AppRoute(CommonRoutes::wishlistList));
    if (!window.waitForOnlyPage(CommonRoutes::wishlistList))
        return nullptr;
    auto* page = qobject_cast<WishlistListPage*>(window.router().top());
    return QTest::qWaitFor(
               [&] { return page->listView() && page->listView()->model()->rowCount() == 1; }, 10'000)
        ? page
        : nullptr;
}

void WishlistUndoTest::deletedWishlistComesBack_data()
{
    QTest::addColumn<bool>("byKey");
    QTest::newRow("Undo button") << false;
    QTest::newRow("Ctrl+Z") << true;
}

void WishlistUndoTest::deletedWishlistComesBack()
{
    QFETCH(bool, byKey);
    PageTestWindow window;
    const auto wishlist = openDraft();
    WishlistListPage* page = openList(window);
    QVERIFY(page);
    const QStringList before = contents();
    WishlistListView* view = page->listView();
    view->setFocus();
    view->setCurrentIndex(view->model()->index(0, 0));
    QTest::keyClick(view, Qt::Key_Delete);
    QuestionDialog* question = window.waitForDialog();
    QVERIFY(question);
    QVERIFY(PageTestWindow::pressDialogButton(question, u"Delete"_s));
    QTRY_VERIFY(!storedWishlist(wishlist->uuid));
    QCOMPARE(window.snackBarText(), u"Wishlist deleted"_s);

    QVERIFY(takeUndo(window, byKey));

    QTRY_COMPARE(contents(), before);
    QTRY_COMPARE(page->listView()->model()->rowCount(), 1);
    const auto back = storedWishlist(wishlist->uuid);
    QCOMPARE(back->wishlistItems.size(), std::size_t(3));
    QCOMPARE(back->note, std::optional<QString>(u"Urgent"_s));
}

void WishlistUndoTest::rowRemovedInTheSheetComesBack_data()
{
    deletedWishlistComesBack_data();
}

void WishlistUndoTest::rowRemovedInTheSheetComesBack()
{
    QFETCH(bool, byKey);
    PageTestWindow window;
    const auto wishlist = openDraft();
    WishlistListPage* page = openList(window);
    QVERIFY(page);
    const QStringList before = contents();
    page->listView()->setFocus();
    page->listView()->setCurrentIndex(page->listView()->model()->index(0, 0));
    QTest::keyClick(page->listView(), Qt::Key_Space);
    QTRY_COMPARE(window.topName(), u"sheet"_s);
    auto* sheet = qobject_cast<WishlistChartDetailPage*>(window.router().top());
    QVERIFY(sheet);

    // The first row stands at 1: removing it asks, and yes takes it out.
    QTest::mouseClick(sheet->findChildren<AppIconButton*>(u"removeButton"_s).value(0), Qt::LeftButton);
    QuestionDialog* question = window.waitForDialog();
    QVERIFY(question);
    QVERIFY(PageTestWindow::pressDialogButton(question, u"OK"_s));
    QTRY_COMPARE(window.topName(), u"sheet"_s);
    QTRY_COMPARE(storedWishlist(wishlist->uuid)->wishlistItems.size(), std::size_t(2));
    QCOMPARE(window.snackBarText(), u"Item removed from the wishlist"_s);

    QVERIFY(takeUndo(window, byKey));

    QTRY_COMPARE(contents(), before);
    QCOMPARE(m_client->book().wishlists().front()->wishlistItems.size(), std::size_t(3));
    QCOMPARE(m_client->book().wishlists().front()->wishlistItems[0]->itemCode,
        std::optional<QString>(u"AL10000"_s));
    QTRY_COMPARE(sheet->findChildren<AppIconButton*>(u"removeButton"_s).size(), 3);
}

void WishlistUndoTest::rowTypedToZeroComesBack()
{
    PageTestWindow window;
    QVERIFY(reachHome(window));
    const auto wishlist = openDraft();
    m_client->book().fill();
    const auto held = m_client->book().wishlists().front();
    const QStringList before = contents();
    window.router().push(AppRoute(WishlistChartRouteArgs { .wishlistModel = held }));
    QTRY_COMPARE(window.topName(), u"WishlistChartRoute"_s);
    QVERIFY(window.waitForTransitions());
    auto fields = window.router().top()->findChildren<WishlistQuantityField*>();
    QCOMPARE(fields.size(), 3);
    WishlistQuantityField* bobbin = fields.at(1);
    bobbin->setFocus();
    bobbin->selectAll();
    QTest::keyClick(bobbin, Qt::Key_0);
    QTRY_VERIFY(!storedRow(*held->wishlistItems[1]->uuidRow));
    QCOMPARE(window.snackBarText(), u"Item removed from the wishlist"_s);

    QVERIFY(takeUndo(window, false));

    QTRY_COMPARE(contents(), before);
    QCOMPARE(held->wishlistItems[1]->itemQuantity, std::optional<qint64>(4));
    QTRY_COMPARE(bobbin->text(), u"4"_s);
}

void WishlistUndoTest::rowRemovedOnTheChartComesBack_data()
{
    QTest::addColumn<bool>("byMenu");
    QTest::addColumn<bool>("byKey");
    QTest::newRow("Delete, Ctrl+Z") << false << true;
    QTest::newRow("context menu, Undo button") << true << false;
}

void WishlistUndoTest::rowRemovedOnTheChartComesBack()
{
    QFETCH(bool, byMenu);
    QFETCH(bool, byKey);
    PageTestWindow window;
    QVERIFY(reachHome(window));
    const auto wishlist = openDraft();
    m_client->book().fill();
    const auto held = m_client->book().wishlists().front();
    // A row at 0 stays in the wishlist until it is removed.
    auto zero = catalogueRow(u"AL10002"_s, u"Hook"_s, 0);
    held->wishlistItems.add(zero);
    m_client->book().store(held);
    const QStringList before = contents();
    window.router().push(AppRoute(WishlistChartRouteArgs { .wishlistModel = held }));
    QTRY_COMPARE(window.topName(), u"WishlistChartRoute"_s);
    QVERIFY(window.waitForTransitions());
    auto* chart = qobject_cast<WishlistChartPage*>(window.router().top());
    QCOMPARE(chart->counts()->text(), u"Items: 4  ·  References: 7"_s);
    QCOMPARE(chart->rowList()->tiles().size(), 4);

    // The bobbin, second of four.
    WishlistRowTile* bobbin = chart->rowList()->tiles().at(1);
    bobbin->setFocus();
    QTRY_VERIFY(bobbin->hasFocus());
    if (byMenu) {
        QTimer::singleShot(0, chart, [] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu)
                return;
            // Chosen as a user does, so that the menu answers the action.
            if (!menu->actions().isEmpty()
                && menu->actions().first()->text() == u"Remove from the wishlist") {
                menu->setActiveAction(menu->actions().first());
                QTest::keyClick(menu, Qt::Key_Return);
            }
            menu->close();
        });
        const QPoint at = bobbin->rect().center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, bobbin->mapToGlobal(at));
        QApplication::sendEvent(bobbin, &event);
    } else {
        QTest::keyClick(bobbin, Qt::Key_Delete);
    }

    QTRY_COMPARE(storedWishlist(held->uuid)->wishlistItems.size(), std::size_t(3));
    QCOMPARE(held->wishlistItems.size(), std::size_t(3));
    QCOMPARE(chart->rowList()->tiles().size(), 3);
    QCOMPARE(chart->counts()->text(), u"Items: 3  ·  References: 3"_s);
    // The focus goes on with the next row (the window's, as offscreen no window is active after a menu).
    QCOMPARE(chart->window()->focusWidget(), chart->rowList()->tiles().at(1));
    QCOMPARE(window.snackBarText(), u"Item removed from the wishlist"_s);
    // Delete in a quantity field belongs to its text: the row stays.
    auto* field = chart->rowList()->tiles().at(0)->findChild<WishlistQuantityField*>();
    field->setFocus();
    field->setCursorPosition(int(field->text().size()));
    QTest::keyClick(field, Qt::Key_Delete);
    QCOMPARE(chart->rowList()->tiles().size(), 3);

    QVERIFY(takeUndo(window, byKey));

    QTRY_COMPARE(contents(), before);
    QCOMPARE(held->wishlistItems[1]->itemCode, std::optional<QString>(u"AL10001"_s));
    QCOMPARE(chart->rowList()->tiles().size(), 4);
    QCOMPARE(chart->counts()->text(), u"Items: 4  ·  References: 7"_s);
}

void WishlistUndoTest::lapsedOfferKeepsTheDeletion()
{
    PageTestWindow window;
    const auto wishlist = openDraft();
    WishlistListPage* page = openList(window);
    QVERIFY(page);
    page->listView()->setFocus();
    page->listView()->setCurrentIndex(page->listView()->model()->index(0, 0));
    QTest::keyClick(page->listView(), Qt::Key_Delete);
    QuestionDialog* question = window.waitForDialog();
    QVERIFY(question);
    QVERIFY(PageTestWindow::pressDialogButton(question, u"Delete"_s));
    QTRY_COMPARE(window.snackBarText(), u"Wishlist deleted"_s);

    // The offer lapses after its eight seconds; Ctrl+Z then takes nothing back.
    SnackBar* snackBar = window.window().findChild<SnackBar*>(u"snackBar"_s);
    QTRY_VERIFY_WITH_TIMEOUT(!snackBar->actionButton(), 15'000);
    QTest::keyClick(window.router().top(), Qt::Key_Z, Qt::ControlModifier);
    QCoreApplication::processEvents();
    QVERIFY(!storedWishlist(wishlist->uuid));
    QCOMPARE(page->listView() ? page->listView()->model()->rowCount() : 0, 0);
}

QTEST_MAIN(WishlistUndoTest)
#include "WishlistUndoTest.moc"
