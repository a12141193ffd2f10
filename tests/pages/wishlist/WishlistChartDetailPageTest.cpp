// The chart detail sheet against the real store: rows counted by item code (two rows with one code
// show the first one's quantity, and the buttons change that one), add and remove with what they
// store, the question before a row at 1 goes, the read-only sheet of a synced wishlist, and
// closing by button or Escape.

#include "pages/wishlist/WishlistChartDetailPage.h"

#include "ClientFixture.h"
#include "PageTestWindow.h"
#include "PortalProcess.h"
#include "WishlistScript.h"
#include "content/WishlistBook.h"
#include "core/ServiceLocator.h"
#include "pages/chrome/CommonRoutes.h"
#include "pages/wishlist/WishlistRowList.h"
#include "pages/wishlist/WishlistRowTile.h"
#include "ui/kit/AppIconButton.h"
#include "ui/kit/QuestionDialog.h"

#include <QLabel>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace WishlistScript;

namespace {

// Needs a WishlistBook registered in ServiceLocator. Returns null when no sheet came to the top
// within 10 seconds or when the top page is of another type, so callers verify the result before
// using it.
WishlistChartDetailPage* openSheet(PageTestWindow& window, const std::shared_ptr<WishlistModel>& wishlist)
{
    window.router().showBottomSheet(
        new WishlistChartDetailPage(ServiceLocator::instance().get<WishlistBook>(), wishlist));
    if (!QTest::qWaitFor([&] { return window.topName() == u"sheet"_s; }, 10'000))
        return nullptr;
    return qobject_cast<WishlistChartDetailPage*>(window.router().top());
}

// Finds a control by type and object name within one row. An index out of range and a row that
// lacks the control both give null, so a test that expects absence should first make sure the row
// exists.
template <typename Control>
Control* controlOf(const WishlistChartDetailPage* sheet, int index, const QString& name)
{
    WishlistRowTile* tile = sheet->rowList()->tiles().value(index);
    return tile ? tile->findChild<Control*>(name) : nullptr;
}

void press(const WishlistChartDetailPage* sheet, int index, const QString& button)
{
    auto* control = controlOf<AppIconButton>(sheet, index, button);
    if (!control) {
        // qFail marks the test as failed but does not leave the calling test function, which
        // carries on with its next line. The message names the button and row, because the
        // reported position is this helper's.
        QTest::qFail(qPrintable(u"no %1 on row %2"_s.arg(button).arg(index)), __FILE__, __LINE__);
        return;
    }
    QTest::mouseClick(control, Qt::LeftButton);
}

// The quantity every row shows, in order.
QStringList shownQuantities(const WishlistChartDetailPage* sheet)
{
    QStringList quantities;
    // Each tile must have its quantityText label, as the result is used without a null check.
    // Reading the labels rather than the models shows what the user sees.
    for (qsizetype index = 0; index < sheet->rowList()->tiles().size(); ++index)
        quantities.append(controlOf<QLabel>(sheet, int(index), u"quantityText"_s)->text());
    return quantities;
}

} // namespace

// One portal process serves the whole run, while the client and its store are rebuilt around each
// test function and data row, so quantities stored by one case cannot leak into the next.
class WishlistChartDetailPageTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void rowsWithOneCodeCountAsTheFirst();
    void addAndRemoveStepTheStoredRow_data();
    void addAndRemoveStepTheStoredRow();
    void removingARowAtOneAsks_data();
    void removingARowAtOneAsks();
    void syncedWishlistIsReadOnly();
    void keysStepTheFocusedRow();
    void closes_data();
    void closes();

private:
    PortalProcess m_portal;
    std::unique_ptr<ClientFixture> m_client;
};

void WishlistChartDetailPageTest::initTestCase()
{
    QVERIFY2(m_portal.start(), qPrintable(m_portal.errorString()));
}

void WishlistChartDetailPageTest::init()
{
    // Runs before each data row too. The session stored last is the demo account's, and it goes
    // into a store that has already been opened.
    m_client = std::make_unique<ClientFixture>(m_portal);
    m_client->openStore();
    m_client->storeSession(m_portal.demoEmail(), m_portal.demoPassword());
}

void WishlistChartDetailPageTest::cleanup()
{
    // The windows are locals of the test functions and are already destroyed here, so no sheet is
    // left using the client.
    m_client.reset();
}

void WishlistChartDetailPageTest::rowsWithOneCodeCountAsTheFirst()
{
    PageTestWindow window;
    QVERIFY(reachHome(window));
    auto wishlist = newWishlist(u"Repairs"_s);
    const auto first = customRow(u"X-1"_s, u"Worn hook"_s, 2);
    const auto second = customRow(u"X-1"_s, u"Worn hook, spare"_s, 5);
    wishlist->wishlistItems.add(first);
    wishlist->wishlistItems.add(second);
    // Stored before the sheet opens, so the later store checks see the sheet's own change to rows
    // that already exist.
    store(wishlist);
    WishlistChartDetailPage* sheet = openSheet(window, wishlist);
    QVERIFY(sheet);
    QCOMPARE(shownQuantities(sheet), (QStringList { u"2"_s, u"2"_s }));

    // Presses the button of the second row, yet the first one steps: 2 becomes 3 and both labels
    // follow, while the second row's own 5 stays in memory and in the store. Stepping the pressed
    // row itself would give 6.
    press(sheet, 1, u"addButton"_s);

    QCOMPARE(shownQuantities(sheet), (QStringList { u"3"_s, u"3"_s }));
    QCOMPARE(first->itemQuantity, std::optional(qint64(3)));
    QCOMPARE(second->itemQuantity, std::optional(qint64(5)));
    QCOMPARE(storedQuantity(*first), std::optional(qint64(3)));
    QCOMPARE(storedQuantity(*second), std::optional(qint64(5)));

    // Going from 3 back to 2 stays above 1, so no question interrupts the step and the result can
    // be compared at once.
    press(sheet, 1, u"removeButton"_s);

    QCOMPARE(shownQuantities(sheet), (QStringList { u"2"_s, u"2"_s }));
    QCOMPARE(storedQuantity(*first), std::optional(qint64(2)));
    QCOMPARE(storedQuantity(*second), std::optional(qint64(5)));
}

// Removing at 1 has no row here because it leads to a question, which removingARowAtOneAsks
// covers.
void WishlistChartDetailPageTest::addAndRemoveStepTheStoredRow_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<qint64>("start");
    QTest::addColumn<qint64>("after");

    QTest::newRow("add at 0") << u"addButton"_s << qint64(0) << qint64(1);
    QTest::newRow("add at 4") << u"addButton"_s << qint64(4) << qint64(5);
    // At 999,999,999 a further add changes nothing: the row neither grows to ten digits nor wraps
    // round, and the stored value stays the same.
    QTest::newRow("add at the ceiling") << u"addButton"_s << qint64(999'999'999) << qint64(999'999'999);
    QTest::newRow("remove at 2") << u"removeButton"_s << qint64(2) << qint64(1);
    QTest::newRow("remove at 7") << u"removeButton"_s << qint64(7) << qint64(6);
}

void WishlistChartDetailPageTest::addAndRemoveStepTheStoredRow()
{
    QFETCH(QString, button);
    QFETCH(qint64, start);
    QFETCH(qint64, after);
    PageTestWindow window;
    QVERIFY(reachHome(window));
    auto wishlist = newWishlist(u"Repairs"_s);
    const auto row = catalogueRow(u"AL10000"_s, u"Needle plate"_s, start);
    wishlist->wishlistItems.add(row);
    store(wishlist);
    WishlistChartDetailPage* sheet = openSheet(window, wishlist);
    QVERIFY(sheet);

    press(sheet, 0, button);

    // A question dialog would have become the top page in place of the sheet.
    QCOMPARE(window.topName(), u"sheet"_s); // no question above 1
    QCOMPARE(shownQuantities(sheet), QStringList { QString::number(after) });
    QCOMPARE(storedQuantity(*row), std::optional(after));
    // A step changes the quantity of the existing row and neither appends a second row nor drops
    // this one.
    QCOMPARE(wishlist->wishlistItems.size(), std::size_t(1));
}

void WishlistChartDetailPageTest::removingARowAtOneAsks_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("removed");

    QTest::newRow("OK") << u"OK"_s << true;
    QTest::newRow("Cancel") << u"Cancel"_s << false;
}

void WishlistChartDetailPageTest::removingARowAtOneAsks()
{
    QFETCH(QString, answer);
    QFETCH(bool, removed);
    PageTestWindow window;
    QVERIFY(reachHome(window));
    auto wishlist = newWishlist(u"Repairs"_s);
    // A second row that must survive both answers. After OK, its 3 shows that the right row was
    // taken out.
    const auto kept = catalogueRow(u"AL10000"_s, u"Needle plate"_s, 3);
    const auto single = catalogueRow(u"AL10001"_s, u"Bobbin"_s, 1);
    wishlist->wishlistItems.add(kept);
    wishlist->wishlistItems.add(single);
    store(wishlist);
    WishlistChartDetailPage* sheet = openSheet(window, wishlist);
    QVERIFY(sheet);

    press(sheet, 1, u"removeButton"_s);
    QuestionDialog* question = window.waitForDialog();
    QVERIFY2(question, "removing a row at 1 asks first");
    QVERIFY(PageTestWindow::pressDialogButton(question, answer));
    // The dialog has to be gone and the sheet back on top before the rows are read, because the
    // answer may take effect only after the click returns.
    QTRY_COMPARE(window.topName(), u"sheet"_s);

    // OK leaves just the kept row, "3". Cancel leaves both rows, "3" and "1", in their old order.
    const QStringList shown = removed ? QStringList { u"3"_s } : QStringList { u"3"_s, u"1"_s };
    QTRY_COMPARE(shownQuantities(sheet), shown);
    QCOMPARE(wishlist->wishlistItems.size(), std::size_t(removed ? 1 : 2));
    // Holds for both answers: removal takes the row out of the wishlist but does not set its
    // quantity to 0.
    QCOMPARE(single->itemQuantity, std::optional(qint64(1)));
    QVERIFY2(storedRow(*single->uuidRow), "a row taken out of the wishlist stays stored");
    // The stored wishlist must lose its link to the row even though the row itself remains in the
    // store, so its size matches the one in memory.
    QCOMPARE(storedWishlist(wishlist->uuid)->wishlistItems.size(), std::size_t(removed ? 1 : 2));
}

void WishlistChartDetailPageTest::syncedWishlistIsReadOnly()
{
    PageTestWindow window;
    QVERIFY(reachHome(window));
    auto wishlist = newWishlist(u"Sent"_s);
    wishlist->closed = true;
    wishlist->synced = true;
    wishlist->wishlistItems.add(catalogueRow(u"AL10000"_s, u"Needle plate"_s, 2));
    // The custom row gives the camera check below its meaning, since a catalogue row has no camera
    // button even in a wishlist that can be edited.
    wishlist->wishlistItems.add(customRow(u"X-1"_s, u"Worn hook"_s, 1));
    store(wishlist);
    WishlistChartDetailPage* sheet = openSheet(window, wishlist);
    QVERIFY(sheet);

    QVERIFY(sheet->isReadOnly());
    // Two quantities prove that both rows exist, so a null from controlOf in the loop below means
    // a missing control and not a missing row.
    QCOMPARE(shownQuantities(sheet), (QStringList { u"2"_s, u"1"_s }));
    for (const QString& control : { u"addButton"_s, u"removeButton"_s, u"cameraButton"_s }) {
        for (int index = 0; index < 2; ++index)
            QVERIFY2(!controlOf<QWidget>(sheet, index, control), qPrintable(control));
    }
    // Steps from the keyboard do nothing either.
    WishlistRowTile* tile = sheet->rowList()->tiles().constFirst();
    // The tile gets the focus first, so that the key is refused for being read-only and not for
    // lack of a focused row.
    tile->setFocus();
    QTest::keyClick(tile, Qt::Key_Plus);
    QCOMPARE(shownQuantities(sheet), (QStringList { u"2"_s, u"1"_s }));
}

void WishlistChartDetailPageTest::keysStepTheFocusedRow()
{
    PageTestWindow window;
    QVERIFY(reachHome(window));
    auto wishlist = newWishlist(u"Repairs"_s);
    wishlist->wishlistItems.add(catalogueRow(u"AL10000"_s, u"Needle plate"_s, 2));
    wishlist->wishlistItems.add(customRow(u"X-1"_s, u"Worn hook"_s, 4));
    store(wishlist);
    WishlistChartDetailPage* sheet = openSheet(window, wishlist);
    QVERIFY(sheet);
    QVERIFY2(!controlOf<QWidget>(sheet, 0, u"cameraButton"_s), "a catalogue row has no camera");
    QCOMPARE(controlOf<QWidget>(sheet, 1, u"cameraButton"_s)->accessibleName(), u"Worn hook, Camera"_s);

    // Only the first row is focused by hand. Down has to move the focus, so the receiver is looked
    // up again through focusWidget for each key.
    sheet->rowList()->tiles().constFirst()->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Plus);
    // The plus of the number pad arrives with KeypadModifier and has to count like the other one.
    // The two keys take the second row from 4 to 5 to 6, while the first stays at 2.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Plus, Qt::KeypadModifier);

    QCOMPARE(shownQuantities(sheet), (QStringList { u"2"_s, u"6"_s }));
    // The focus must still be on the second row after its quantity has changed twice, or repeated
    // keys would step the wrong row.
    QCOMPARE(sheet->rowList()->focusedRow(), 1);
}

void WishlistChartDetailPageTest::closes_data()
{
    QTest::addColumn<bool>("withEscape");
    QTest::newRow("close button") << false;
    QTest::newRow("Escape") << true;
}

void WishlistChartDetailPageTest::closes()
{
    QFETCH(bool, withEscape);
    PageTestWindow window;
    QVERIFY(reachHome(window));
    auto wishlist = newWishlist(u"Repairs"_s);
    wishlist->wishlistItems.add(catalogueRow(u"AL10000"_s, u"Needle plate"_s, 2));
    store(wishlist);
    WishlistChartDetailPage* sheet = openSheet(window, wishlist);
    QVERIFY(sheet);

    // Escape is sent to a row tile and not to the sheet, so it has to close the sheet from where
    // the keyboard focus usually is.
    if (withEscape)
        QTest::keyClick(sheet->rowList()->tiles().constFirst(), Qt::Key_Escape);
    else
        QTest::mouseClick(sheet->findChild<AppIconButton*>(u"closeButton"_s), Qt::LeftButton);

    // Waits until home is the sole page left, which fails if the sheet stays open or if closing it
    // takes home away too.
    QVERIFY(window.waitForOnlyPage(CommonRoutes::home));
}

// Provides main with a Qt application. The moc include after it is needed because the Q_OBJECT
// class is declared in this source file and not in a header.
QTEST_MAIN(WishlistChartDetailPageTest)
#include "WishlistChartDetailPageTest.moc"
