// The chart of a wishlist against the real portal and store: what the checkout's three choices
// leave in the store and on the portal (the exact JSON and the photo archive), a portal that
// cannot be reached or refuses the upload, the note stored on every keystroke, quantity changes by
// mouse and keys, the camera button of custom rows, and the keyboard moving between rows.

#include "pages/wishlist/WishlistChartPage.h"

#include "ClientFixture.h"
#include "PageTestWindow.h"
#include "PortalProcess.h"
#include "StoredWishlists.h"
#include "WishlistScript.h"
#include "core/AppContext.h"
#include "pages/chrome/CommonRoutes.h"
#include "pages/wishlist/WishlistRowList.h"
#include "pages/wishlist/WishlistRowTile.h"
#include "repository/Repository.h"
#include "ui/kit/AppFormField.h"
#include "ui/kit/AppIconButton.h"
#include "ui/kit/QuestionDialog.h"
#include "ui/wishlist/WishlistQuantityField.h"

#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTcpServer>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace WishlistScript;

namespace {

// The dialog buttons are pressed and compared by these exact texts, so a reworded caption in the
// checkout question has to be changed here too.
const QString finaliseCaption = u"Finalize"_s;
const QString draftCaption = u"Save as draft"_s;
const QString cancelCaption = u"Cancel"_s;
const QString sentText = u"The wishlist has been sent."_s;
// Shown alone when the client knows it is offline, and as the second line of `failedText` when a
// send was tried and failed.
const QString keptText = u"The wishlist is saved and will be sent as soon as the portal can be reached."_s;

// What the snack bar says after a finalisation whose send failed with `reason`.
QString failedText(const QString& reason)
{
    return u"The waiting wishlists could not be sent: "_s + reason + u'\n' + keptText;
}

// Waits up to ten seconds for the route to be on top, then for the transition to end, so later
// clicks don't land on a moving page. Returns null when either wait fails or the top page is of
// another type; callers check the result before they use the chart.
WishlistChartPage* openChart(PageTestWindow& window, const std::shared_ptr<WishlistModel>& wishlist)
{
    window.router().push(AppRoute(WishlistChartRouteArgs { .wishlistModel = wishlist }));
    if (!QTest::qWaitFor([&] { return window.topName() == u"WishlistChartRoute"_s; }, 10'000)
        || !window.waitForTransitions())
        return nullptr;
    return qobject_cast<WishlistChartPage*>(window.router().top());
}

// Keeps the order of the dialog's buttons, so a comparison with the result also fails when the
// right buttons stand in the wrong order.
QStringList captions(const QuestionDialog* dialog)
{
    QStringList texts;
    for (const QPushButton* button : dialog->buttons())
        texts.append(button->text());
    return texts;
}

// Presses the top bar's action and answers the checkout question with `caption`.
bool checkout(PageTestWindow& window, const QString& caption)
{
    // The click must come first, as it is what raises the question. The answer is false when no
    // dialog appears or when the button press reports failure, so one QVERIFY around the call
    // covers both.
    window.click(u"doneButton"_s);
    QuestionDialog* dialog = window.waitForDialog();
    return dialog && PageTestWindow::pressDialogButton(dialog, caption);
}

// An index past the last row yields null instead of an assertion, because `value` returns a
// default-constructed pointer there.
WishlistRowTile* tileOf(const WishlistChartPage* chart, int index)
{
    return chart->rowList()->tiles().value(index);
}

// Looks the control up by object name anywhere below the row's tile. Null means either no such row
// or no such control in it; the camera test relies on the second to show that a catalogue row has
// no camera.
template <typename Control> Control* controlOf(const WishlistChartPage* chart, int index, const QString& name)
{
    WishlistRowTile* tile = tileOf(chart, index);
    return tile ? tile->findChild<Control*>(name) : nullptr;
}

WishlistQuantityField* fieldOf(const WishlistChartPage* chart, int index)
{
    return controlOf<WishlistQuantityField>(chart, index, u"quantityField"_s);
}

// Replaces the quantity field's text by typing, as a user who selected it all would.
void typeQuantity(WishlistQuantityField* field, const QString& text)
{
    // The click gives the field focus, and selecting everything makes the first key replace the
    // old text. Without the selection, typing 0 into a field showing 5 would leave both digits
    // instead of 0.
    QTest::mouseClick(field, Qt::LeftButton);
    field->selectAll();
    QTest::keyClicks(field, text);
}

// A port on this machine where nothing listens.
int closedPort()
{
    // Port 0 lets the system pick a free port. The number is read while the server still listens;
    // the server then closes as it goes out of scope, so a later connection to that port finds
    // nobody there.
    QTcpServer server;
    server.listen(QHostAddress::LocalHost, 0);
    return server.serverPort();
}

// Gives an empty array when the file cannot be opened, so a missing file and an empty one look the
// same to the caller.
QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList uploadedUuids(const PortalProcess& portal)
{
    QStringList uuids;
    for (const auto& upload : portal.uploadedWishlists())
        uuids.append(QString::fromStdString(upload["uuid"].get<std::string>()));
    // Sorted so that tests compare which wishlists arrived, not in which order. A wishlist
    // uploaded twice still appears twice and fails the comparison.
    uuids.sort();
    return uuids;
}

// nlohmann::json takes std::string, not QString; the conversion gives UTF-8.
std::string text(const QString& value)
{
    return value.toStdString();
}

} // namespace

// Qt Test runs `init` and `cleanup` around each test function and again around each of its data
// rows, so every row starts with a new client. A slot ending in `_data` supplies the rows for the
// slot of the same name without that ending.
class WishlistChartPageTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void cancelAndDraftLeaveTheFlags_data();
    void cancelAndDraftLeaveTheFlags();
    void finaliseSendsTheWishlistAndItsPhotos();
    void finaliseWithoutThePortalKeepsItForTheNextOne_data();
    void finaliseWithoutThePortalKeepsItForTheNextOne();
    void refusedUploadShowsWhyAndKeepsItUnsynced_data();
    void refusedUploadShowsWhyAndKeepsItUnsynced();
    void noteIsStoredOnEveryKeystroke();
    void quantityGestures_data();
    void quantityGestures();
    void typedQuantityIsStoredWithTheWishlist_data();
    void typedQuantityIsStoredWithTheWishlist();
    void cameraOnlyOnCustomRowsStoresTheRowAfterItsPhotos();
    void keyboardMovesBetweenRowsAndIntoTheField();
    void sentWishlistRefusesEveryChange_data();
    void sentWishlistRefusesEveryChange();
    void everyControlIsNamed();

private:
    // A stored wishlist with the rows given, its account the signed-in one.
    static std::shared_ptr<WishlistModel> storedWithRows(
        const std::vector<std::shared_ptr<WishlistItemModel>>& rows);

    // One portal process serves the whole run. It is declared before the client, which is built
    // from it, so it is also destroyed after the client.
    PortalProcess m_portal;
    // Replaced in `init` and released in `cleanup`; valid only while a test function runs.
    std::unique_ptr<ClientFixture> m_client;
};

// When this check fails, Qt Test skips the test functions, so a portal that did not start shows up
// as one failure with its reason.
void WishlistChartPageTest::initTestCase()
{
    QVERIFY2(m_portal.start(), qPrintable(m_portal.errorString()));
}

void WishlistChartPageTest::init()
{
    // The portal outlives the single test, so faults and uploads left by the previous one must go
    // first. Otherwise an injected 500 would hit the next test, and checks for exactly zero or one
    // upload would count old ones.
    m_portal.clearFaults();
    m_portal.clearUploads();
    m_client = std::make_unique<ClientFixture>(m_portal);
    m_client->openStore();
    m_client->storeSession(m_portal.demoEmail(), m_portal.demoPassword());
    StoredWishlists::createFolders();
}

void WishlistChartPageTest::cleanup()
{
    m_client.reset();
}

// The rows are added before the single `store` call, which writes them together with the wishlist.
// The returned object is the one that was stored, so a test can go on changing it and compare it
// with what the store holds.
std::shared_ptr<WishlistModel> WishlistChartPageTest::storedWithRows(
    const std::vector<std::shared_ptr<WishlistItemModel>>& rows)
{
    auto wishlist = newWishlist(u"Spring order"_s);
    for (const auto& row : rows)
        wishlist->wishlistItems.add(row);
    store(wishlist);
    return wishlist;
}

void WishlistChartPageTest::cancelAndDraftLeaveTheFlags_data()
{
    // `closed` is the flag the wishlist carries before the checkout, and the test expects the same
    // value afterwards. Trying both values shows that cancel and draft neither set the flag nor
    // clear it.
    QTest::addColumn<QString>("choice");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<bool>("staysOnChart");

    QTest::newRow("cancel, open wishlist") << cancelCaption << false << true;
    QTest::newRow("cancel, finalised before") << cancelCaption << true << true;
    QTest::newRow("draft, open wishlist") << draftCaption << false << false;
    QTest::newRow("draft, finalised before") << draftCaption << true << false;
}

void WishlistChartPageTest::cancelAndDraftLeaveTheFlags()
{
    QFETCH(QString, choice);
    QFETCH(bool, closed);
    QFETCH(bool, staysOnChart);
    PageTestWindow window;
    QVERIFY(reachHome(window));
    // Not stored yet: the checkout stores it before it asks, whatever the answer.
    auto wishlist = newWishlist(u"Spring order"_s);
    wishlist->closed = closed;
    wishlist->wishlistItems.add(catalogueRow(u"AL10000"_s, u"Needle plate"_s, 2));
    QVERIFY(openChart(window, wishlist));

    window.click(u"doneButton"_s);
    QuestionDialog* dialog = window.waitForDialog();
    QVERIFY(dialog);
    // Compared as an ordered list: finalise, draft, cancel.
    QCOMPARE(captions(dialog), (QStringList { finaliseCaption, draftCaption, cancelCaption }));
    QVERIFY(PageTestWindow::pressDialogButton(dialog, choice));

    // Retried, since the dialog may need some turns of the event loop to go away before the chart
    // is on top again.
    if (staysOnChart)
        QTRY_COMPARE(window.topName(), u"WishlistChartRoute"_s);
    else
        QVERIFY2(window.waitForOnlyPage(CommonRoutes::home), "a draft goes back to the root page");
    // The test itself never stores this wishlist, so finding it by its uuid proves that the page
    // did. The flags are read from this stored copy, not from the object the chart works on.
    const auto stored = storedWishlist(wishlist->uuid);
    QVERIFY2(stored, "the checkout stores the wishlist before it asks");
    QCOMPARE(stored->closed, closed);
    QCOMPARE(stored->synced, false);
    // Neither choice may send anything, even for a wishlist that was already finalised.
    QCOMPARE(m_portal.uploadedWishlists().size(), std::size_t(0));
}

void WishlistChartPageTest::finaliseSendsTheWishlistAndItsPhotos()
{
    PageTestWindow window;
    QVERIFY(reachHome(window));
    const auto wishlist
        = StoredWishlists::wishlist(m_client->repository().storeScope, u"Spring order"_s, false);
    // The list `{ false }` asks for one photo that is not yet synced, and `constFirst` takes the
    // name of that only photo.
    const QString photo
        = StoredWishlists::addCustomRow(m_client->repository().storeScope, wishlist, { false }).constFirst();
    // Read before the checkout, because the file is deleted once the portal has confirmed the
    // photo. Afterwards its size could no longer be found out.
    const QByteArray photoBytes = contentOf(StoredWishlists::photoPath(photo));
    QVERIFY(openChart(window, wishlist));
    // Typed through the page instead of set on the object, so the "Urgent" expected in the upload
    // has travelled through the note field.
    window.type(u"wishlistNote"_s, u"Urgent"_s);

    QVERIFY(checkout(window, finaliseCaption));

    QVERIFY2(window.waitForOnlyPage(CommonRoutes::home), "a finalised wishlist goes back to the root page");
    const auto stored = storedWishlist(wishlist->uuid);
    QVERIFY(stored->closed);
    QVERIFY(stored->synced);
    QCOMPARE(window.snackBarText(), sentText);

    const nlohmann::json uploads = m_portal.uploadedWishlists();
    QCOMPARE(uploads.size(), std::size_t(1));
    const auto& catalogue = stored->wishlistItems[0];
    const auto& custom = stored->wishlistItems[1];
    // "synced" is false here although the stored copy above is already synced: the JSON is what
    // was sent, before the portal confirmed it. Ids come from the stored copy. The extra pair of
    // braces around a single photo makes an array with one object in it; without it the list would
    // become a plain object.
    const nlohmann::json expected = {
        { "id", stored->id },
        { "uuid", text(wishlist->uuid) },
        { "name", "Spring order" },
        { "createdAt", text(wishlist->createdAt.toString(u"yyyy-MM-dd HH:mm:ss.zzz"_s)) },
        { "closed", true },
        { "synced", false },
        { "newsUuid", nullptr },
        { "note", "Urgent" },
        { "wishlistItems",
            {
                { { "id", catalogue->id }, { "uuidRow", text(*catalogue->uuidRow) },
                    { "itemCode", "AL10000" }, { "itemName", "Needle plate" }, { "itemQuantity", 2 },
                    { "productGroupCode", "G01" }, { "productGroupName", "Needle plates" },
                    { "isCustom", nullptr }, { "wishlistImages", nlohmann::json::array() } },
                { { "id", custom->id }, { "uuidRow", text(*custom->uuidRow) }, { "itemCode", "CUSTOM" },
                    { "itemName", "Broken bobbin case" }, { "itemQuantity", 1 },
                    { "productGroupCode", nullptr }, { "productGroupName", nullptr }, { "isCustom", true },
                    { "wishlistImages",
                        { { { "id", custom->wishlistImages[0]->id }, { "photoName", text(photo) },
                            { "photoSynced", false } } } } },
            } },
    };
    // Compared as text so that a failure prints both sides. nlohmann::json keeps object keys
    // sorted, so the order of keys in the literal doesn't matter, while the order of rows does. A
    // key that is absent differs from one that is null.
    QCOMPARE(QString::fromStdString(uploads[0]["wishlist"].dump()), QString::fromStdString(expected.dump()));

    const nlohmann::json archives = m_portal.uploadedArchives();
    QCOMPARE(archives.size(), std::size_t(1));
    // Again an array holding one object. The archive entry is named after the photo plus ".jpg",
    // and its size must equal that of the file read before the checkout; the bytes themselves are
    // not compared.
    const nlohmann::json accepted
        = { { { "name", text(photo + u".jpg"_s) }, { "size", photoBytes.size() } } };
    QCOMPARE(QString::fromStdString(archives[0]["accepted"].dump()), QString::fromStdString(accepted.dump()));
    // The two effects of a confirmed photo go together: its record is marked synced and its local
    // file is removed.
    QVERIFY(StoredWishlists::isPhotoSynced(m_client->repository().storeScope, photo));
    QVERIFY2(!QFileInfo::exists(StoredWishlists::photoPath(photo)), "a confirmed photo's file goes");
}

void WishlistChartPageTest::finaliseWithoutThePortalKeepsItForTheNextOne_data()
{
    // `portalDown` chooses how the connection is broken: true points the client at a port nobody
    // listens on, false removes the host name used for the online check.
    QTest::addColumn<bool>("portalDown");
    QTest::addColumn<QString>("shownError");

    // No name to resolve: the client knows it is offline and sends nothing.
    QTest::newRow("no connection") << false << keptText;
    // Online by the name check, but nothing answers: the upload fails.
    QTest::newRow("portal down") << true << failedText(u"Network error"_s);
}

void WishlistChartPageTest::finaliseWithoutThePortalKeepsItForTheNextOne()
{
    QFETCH(bool, portalDown);
    QFETCH(QString, shownError);
    PageTestWindow window;
    QVERIFY(reachHome(window));
    // Two stored wishlists: the first is finalised while the portal is out of reach, the second
    // once it is back. The second must already exist but stay open, so that only its own checkout
    // can add it to the upload.
    const auto first = storedWithRows({ catalogueRow(u"AL10000"_s, u"Needle plate"_s, 2) });
    const auto second = storedWithRows({ catalogueRow(u"AL10001"_s, u"Bobbin"_s, 3) });
    // A copy of all the settings, so that one assignment later undoes whichever of the two was
    // changed.
    const BuildSettings online = appContext().settings;
    if (portalDown)
        appContext().settings.serverBaseUrl = u"https://127.0.0.1:%1/mobile/"_s.arg(closedPort());
    else
        appContext().settings.reachabilityHost.clear();
    QVERIFY(openChart(window, first));

    QVERIFY(checkout(window, finaliseCaption));

    QVERIFY2(window.waitForOnlyPage(CommonRoutes::home), "a failed upload still goes back to the root page");
    QCOMPARE(window.snackBarText(), shownError);
    // Closed but not synced is the state of a wishlist that waits to be sent; the next
    // finalisation picks it up by itself.
    QVERIFY(storedWishlist(first->uuid)->closed);
    QVERIFY(!storedWishlist(first->uuid)->synced);
    QCOMPARE(uploadedUuids(m_portal), QStringList());

    // From here the portal can be reached again. The test only checks out the second wishlist, yet
    // both have to arrive.
    appContext().settings = online;
    QVERIFY(openChart(window, second));
    QVERIFY(checkout(window, finaliseCaption));

    QVERIFY(window.waitForOnlyPage(CommonRoutes::home));
    QStringList both { first->uuid, second->uuid };
    // `uploadedUuids` sorts its result, so the expected list needs the same order.
    both.sort();
    QCOMPARE(uploadedUuids(m_portal), both);
    QVERIFY2(storedWishlist(first->uuid)->synced, "the portal's confirmation marks the earlier one");
    QVERIFY(storedWishlist(second->uuid)->synced);
}

void WishlistChartPageTest::refusedUploadShowsWhyAndKeepsItUnsynced_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<nlohmann::json>("body");
    QTest::addColumn<QString>("shownError");

    // An "internal" error with status 500 appears as the general "Network error", whereas the code
    // "error.wishlist_not_found" has a text of its own. Both are wrapped by `failedText`, so the
    // user also reads that the wishlist is kept.
    QTest::newRow("server error") << 500 << nlohmann::json { { "error", "internal" } }
                                  << failedText(u"Network error"_s);
    QTest::newRow("refusal with a code") << 404 << nlohmann::json { { "error", "error.wishlist_not_found" } }
                                         << failedText(u"Wishlist not found"_s);
}

void WishlistChartPageTest::refusedUploadShowsWhyAndKeepsItUnsynced()
{
    QFETCH(int, status);
    QFETCH(nlohmann::json, body);
    QFETCH(QString, shownError);
    PageTestWindow window;
    QVERIFY(reachHome(window));
    const auto wishlist
        = StoredWishlists::wishlist(m_client->repository().storeScope, u"Spring order"_s, false);
    // The photo gives the final check its meaning: there is something an archive could hold, and
    // it still must not be sent.
    StoredWishlists::addCustomRow(m_client->repository().storeScope, wishlist, { false });
    // Has to be in place before the checkout, which is when the upload runs. `init` removes it
    // before the next data row.
    m_portal.injectFault({ { "endpoint", "upload/wishlist" }, { "status", status }, { "body", body } });
    QVERIFY(openChart(window, wishlist));

    QVERIFY(checkout(window, finaliseCaption));

    QTRY_COMPARE(window.snackBarText(), shownError);
    QVERIFY(window.waitForOnlyPage(CommonRoutes::home));
    QVERIFY(storedWishlist(wishlist->uuid)->closed);
    QVERIFY(!storedWishlist(wishlist->uuid)->synced);
    // The photos must not go out once the portal has refused the wishlist they belong to.
    QCOMPARE(m_portal.uploadedArchives().size(), std::size_t(0));
}

void WishlistChartPageTest::noteIsStoredOnEveryKeystroke()
{
    PageTestWindow window;
    QVERIFY(reachHome(window));
    const auto wishlist = storedWithRows({ catalogueRow(u"AL10000"_s, u"Needle plate"_s, 2) });
    QVERIFY(openChart(window, wishlist));

    const QString note = u"Call first"_s;
    // One click for the focus; after that only single keys follow, so the text grows by one
    // character each time.
    QTest::mouseClick(window.field(u"wishlistNote"_s)->editor(), Qt::LeftButton);
    for (qsizetype length = 1; length <= note.size(); ++length) {
        QTest::keyClick(window.field(u"wishlistNote"_s)->editor(), note.at(length - 1).toLatin1());
        // Compared without retrying, so the store must hold the new text by the time the key event
        // has been handled. At length 4, for example, the stored note must be "Call". The optional
        // is there because a wishlist may have no note at all.
        QCOMPARE(storedWishlist(wishlist->uuid)->note, std::optional(note.left(length)));
    }
    window.click(u"backButton"_s);
    QVERIFY(window.waitForOnlyPage(CommonRoutes::home));

    // Opened with a copy read back from the store, not with the object the first chart edited, so
    // the text shown can only come from what was saved.
    QVERIFY(openChart(window, storedWishlist(wishlist->uuid)));
    QCOMPARE(window.field(u"wishlistNote"_s)->text(), note);
}

void WishlistChartPageTest::quantityGestures_data()
{
    QTest::addColumn<QString>("gesture");
    QTest::addColumn<qint64>("start");
    QTest::addColumn<QString>("answer"); // to the removal question; empty when none comes
    QTest::addColumn<QString>("shown");
    QTest::addColumn<qint64>("stored"); // -1: no stored row

    // A plain step changes the store at once: 2 becomes 3, or 1 for the minus button, and no
    // question is asked.
    QTest::newRow("plus") << u"plus"_s << qint64(2) << QString() << u"3"_s << qint64(3);
    QTest::newRow("minus") << u"minus"_s << qint64(2) << QString() << u"1"_s << qint64(1);
    // Going from 1 to 0 with minus asks first. OK shows 0 and removes the stored row; Cancel
    // leaves 1 in both places.
    QTest::newRow("minus at 1, OK") << u"minus"_s << qint64(1) << u"OK"_s << u"0"_s << qint64(-1);
    QTest::newRow("minus at 1, Cancel") << u"minus"_s << qint64(1) << cancelCaption << u"1"_s << qint64(1);
    // Typing 0 removes the stored row without any question, unlike reaching 0 with the minus
    // button.
    QTest::newRow("typed 0") << u"typed 0"_s << qint64(5) << QString() << u"0"_s << qint64(-1);
    QTest::newRow("+ on the row") << u"+ on the row"_s << qint64(2) << QString() << u"3"_s << qint64(3);
    QTest::newRow("keypad - in the field")
        << u"keypad - in the field"_s << qint64(2) << QString() << u"1"_s << qint64(1);
    QTest::newRow("- on the row at 1, OK")
        << u"- on the row"_s << qint64(1) << u"OK"_s << u"0"_s << qint64(-1);
}

// One gesture for each way the chart can change a wishlist: stepping, typing, editing the note and
// checking out.
void WishlistChartPageTest::sentWishlistRefusesEveryChange_data()
{
    QTest::addColumn<QString>("gesture");
    QTest::newRow("plus") << u"plus"_s;
    QTest::newRow("typed quantity") << u"typed"_s;
    QTest::newRow("note") << u"note"_s;
    QTest::newRow("checkout") << u"checkout"_s;
}

// Nothing offers the chart of a sent wishlist; should anything open it, it still changes nothing.
void WishlistChartPageTest::sentWishlistRefusesEveryChange()
{
    QFETCH(QString, gesture);
    PageTestWindow window;
    QVERIFY(reachHome(window));
    const auto row = catalogueRow(u"AL10000"_s, u"Needle plate"_s, 2);
    const auto wishlist = storedWithRows({ row });
    // Closed and synced together make the wishlist a sent one. It is stored a second time so that
    // the store has the flags before the chart opens.
    wishlist->closed = true;
    wishlist->synced = true;
    store(wishlist);
    WishlistChartPage* chart = openChart(window, wishlist);
    QVERIFY(chart);
    WishlistQuantityField* field = fieldOf(chart, 0);

    if (gesture == u"plus"_s)
        QTest::mouseClick(controlOf<AppIconButton>(chart, 0, u"plusButton"_s), Qt::LeftButton);
    else if (gesture == u"typed"_s)
        typeQuantity(field, u"7"_s);
    else if (gesture == u"note"_s)
        window.type(u"wishlistNote"_s, u"x"_s);
    else
        window.click(u"doneButton"_s);

    // Every gesture must end in this same message. For the checkout it takes the place of the
    // question, so the chart is still the top page.
    QTRY_COMPARE(window.snackBarText(), u"This wishlist has been sent and can no longer be changed"_s);
    QCOMPARE(window.topName(), u"WishlistChartRoute"_s);
    // Retried because a typed 7 may stand in the field until the page puts the 2 back.
    QTRY_COMPARE(field->text(), u"2"_s);
    // The refusal has to hold in the object the chart works on as well as in the store, so the
    // quantity and the note are checked in both.
    QCOMPARE(row->itemQuantity, std::optional<qint64>(2));
    QCOMPARE(storedQuantity(*row), std::optional<qint64>(2));
    QCOMPARE(wishlist->note, std::nullopt);
    QCOMPARE(storedWishlist(wishlist->uuid)->note, std::nullopt);
}

void WishlistChartPageTest::quantityGestures()
{
    QFETCH(QString, gesture);
    QFETCH(qint64, start);
    QFETCH(QString, answer);
    QFETCH(QString, shown);
    QFETCH(qint64, stored);
    PageTestWindow window;
    QVERIFY(reachHome(window));
    const auto row = catalogueRow(u"AL10000"_s, u"Needle plate"_s, start);
    const auto wishlist = storedWithRows({ row });
    WishlistChartPage* chart = openChart(window, wishlist);
    QVERIFY(chart);
    WishlistQuantityField* field = fieldOf(chart, 0);

    // The texts must match those in the data function exactly; a gesture that matches no branch
    // would do nothing and fail at the checks below.
    if (gesture == u"plus"_s)
        QTest::mouseClick(controlOf<AppIconButton>(chart, 0, u"plusButton"_s), Qt::LeftButton);
    else if (gesture == u"minus"_s)
        QTest::mouseClick(controlOf<AppIconButton>(chart, 0, u"minusButton"_s), Qt::LeftButton);
    else if (gesture == u"typed 0"_s)
        typeQuantity(field, u"0"_s);
    else if (gesture == u"+ on the row"_s || gesture == u"- on the row"_s) {
        // The key goes to the tile, not to its field. The first character of the gesture's text,
        // '+' or '-', is the key that is pressed.
        tileOf(chart, 0)->setFocus();
        QTest::keyClick(tileOf(chart, 0), gesture.at(0).toLatin1());
    } else if (gesture == u"keypad - in the field"_s) {
        // Here the field has the focus, and the minus is sent as a keypad key. It must act as a
        // step from 2 to 1 and not end up as text in the field.
        field->setFocus();
        QTest::keyClick(field, Qt::Key_Minus, Qt::KeypadModifier);
    }
    // Rows with an empty answer skip the wait. If a question came up after all, the quantity would
    // not reach the expected value.
    if (!answer.isEmpty()) {
        QuestionDialog* question = window.waitForDialog();
        QVERIFY2(question, "a row at 1 asks before it goes to 0");
        QVERIFY(PageTestWindow::pressDialogButton(question, answer));
        QTRY_COMPARE(window.topName(), u"WishlistChartRoute"_s);
    }

    QTRY_COMPARE(field->text(), shown);
    QCOMPARE(row->itemQuantity, std::optional(shown.toLongLong()));
    // A negative `stored` stands for a row that is gone: -1 becomes an empty optional, and 3
    // becomes an optional holding 3.
    QCOMPARE(storedQuantity(*row), stored < 0 ? std::nullopt : std::optional(stored));
    // Even at 0 the row keeps its tile and its place in the open wishlist; only the stored row
    // disappears.
    QCOMPARE(chart->rowList()->tiles().size(), 1);
    QCOMPARE(wishlist->wishlistItems.size(), std::size_t(1));
}

void WishlistChartPageTest::typedQuantityIsStoredWithTheWishlist_data()
{
    QTest::addColumn<bool>("rowStored");
    QTest::newRow("row added since the wishlist was stored") << false;
    QTest::newRow("row stored with the wishlist") << true;
}

void WishlistChartPageTest::typedQuantityIsStoredWithTheWishlist()
{
    QFETCH(bool, rowStored);
    PageTestWindow window;
    QVERIFY(reachHome(window));
    const auto wishlist = storedWithRows({ catalogueRow(u"AL10000"_s, u"Needle plate"_s, 2) });
    // Added after the wishlist was stored but before the chart opens, so it gets tile 1. With
    // `rowStored` the second `store` call writes it with quantity 3; otherwise the store doesn't
    // know it yet.
    const auto typedInto = catalogueRow(u"AL10001"_s, u"Bobbin"_s, 3);
    wishlist->wishlistItems.add(typedInto);
    if (rowStored)
        store(wishlist);
    WishlistChartPage* chart = openChart(window, wishlist);
    QVERIFY(chart);

    typeQuantity(fieldOf(chart, 1), u"7"_s);

    QCOMPARE(fieldOf(chart, 1)->text(), u"7"_s);
    // Before the checkout the store holds either 3 or no row at all, depending on the data row.
    // Comparing for "not 7" covers both cases.
    QVERIFY2(
        storedQuantity(*typedInto) != std::optional(qint64(7)), "a typed quantity waits for the wishlist");
    // Saving as a draft is enough to write the typed quantity; it need not be finalised.
    QVERIFY(checkout(window, draftCaption));
    QVERIFY(window.waitForOnlyPage(CommonRoutes::home));
    QCOMPARE(storedQuantity(*typedInto), std::optional(qint64(7)));
}

void WishlistChartPageTest::cameraOnlyOnCustomRowsStoresTheRowAfterItsPhotos()
{
    PageTestWindow window;
    QVERIFY(reachHome(window));
    const auto wishlist = storedWithRows({ catalogueRow(u"AL10000"_s, u"Needle plate"_s, 2) });
    const auto custom = customRow(u"X-1"_s, u"Worn hook"_s, 1);
    // Added without another `store` call, so the custom row is missing from the store until the
    // page writes it. The two checks around the gallery depend on that.
    wishlist->wishlistItems.add(custom);
    WishlistChartPage* chart = openChart(window, wishlist);
    QVERIFY(chart);
    QVERIFY2(!controlOf<AppIconButton>(chart, 0, u"cameraButton"_s), "a catalogue row has no camera");
    auto* camera = controlOf<AppIconButton>(chart, 1, u"cameraButton"_s);
    QVERIFY(camera);
    QCOMPARE(camera->accessibleName(), u"Worn hook, Camera"_s);

    QTest::mouseClick(camera, Qt::LeftButton);
    QTRY_COMPARE(window.topName(), u"WishlistCustomItemGalleryRoute"_s);
    // Opening the photos alone must not store the row; that happens only on the way back.
    QVERIFY(!storedRow(*custom->uuidRow));
    // The gallery has to finish sliding in before it is popped, as its route is already on top
    // while the transition runs.
    QVERIFY(window.waitForTransitions());
    window.router().pop();

    QTRY_VERIFY2(storedRow(*custom->uuidRow), "closing the photos stores the row");
    QCOMPARE(window.topName(), u"WishlistChartRoute"_s);
}

void WishlistChartPageTest::keyboardMovesBetweenRowsAndIntoTheField()
{
    PageTestWindow window;
    QVERIFY(reachHome(window));
    // Three rows give a first, a middle and a last one, so both ends of the list and the steps
    // between them can be tried.
    const auto wishlist = storedWithRows({ catalogueRow(u"AL10000"_s, u"Needle plate"_s, 2),
        catalogueRow(u"AL10001"_s, u"Bobbin"_s, 1), catalogueRow(u"AL10002"_s, u"Hook"_s, 4) });
    WishlistChartPage* chart = openChart(window, wishlist);
    QVERIFY(chart);
    tileOf(chart, 0)->setFocus();
    QTRY_VERIFY(tileOf(chart, 0)->hasFocus());

    // Keys are sent to whichever widget has the focus, so each step starts where the previous one
    // ended. Up on the first row stays there.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    QCOMPARE(chart->rowList()->focusedRow(), 0);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QVERIFY(tileOf(chart, 1)->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY2(fieldOf(chart, 1)->hasFocus(), "Enter on a row focuses its quantity field");
    // The middle row starts at 1, so one plus inside the field makes it 2.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Plus);
    QCOMPARE(fieldOf(chart, 1)->text(), u"2"_s);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QVERIFY2(tileOf(chart, 2)->hasFocus(), "Down leaves the field for the next row");
    // Down on the last row keeps the focus where it is; it does not wrap round to the first.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QVERIFY(tileOf(chart, 2)->hasFocus());
    // Up lands on the row's tile, not in the quantity field that had the focus earlier.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    QVERIFY(tileOf(chart, 1)->hasFocus());
}

void WishlistChartPageTest::everyControlIsNamed()
{
    PageTestWindow window;
    QVERIFY(reachHome(window));
    // One catalogue row and one custom row, so that the camera button, which only the custom row
    // has, is checked as well.
    const auto wishlist = storedWithRows(
        { catalogueRow(u"AL10000"_s, u"Needle plate"_s, 2), customRow(u"X-1"_s, u"Worn hook"_s, 1) });
    WishlistChartPage* chart = openChart(window, wishlist);
    QVERIFY(chart);

    QList<QWidget*> controls;
    for (QAbstractButton* button : chart->findChildren<QAbstractButton*>())
        controls.append(button);
    for (WishlistQuantityField* field : chart->findChildren<WishlistQuantityField*>())
        controls.append(field);
    for (WishlistRowTile* tile : chart->findChildren<WishlistRowTile*>())
        controls.append(tile);
    controls.append(window.field(u"wishlistNote"_s));
    // Three in the top bar, four for each of the two rows, one camera and one note: 3 + 8 + 1 + 1
    // = 13. The fixed number makes the test fail when a control is added or no longer found, so
    // the loop below cannot pass on an empty list.
    QCOMPARE(controls.size(), 13); // back, export menu, done, 2 x (minus, field, plus, row), camera, note
    for (const QWidget* control : controls) {
        // Class, object name and accessible name go into the failure message, so the control at
        // fault can be told even when one of its names is empty.
        const QString described = QString::fromLatin1(control->metaObject()->className()) + u" "_s
            + control->objectName() + u" \""_s + control->accessibleName() + u'"';
        QVERIFY2(!control->objectName().isEmpty(), qPrintable(described));
        // A form field may lack an accessible name of its own, since its inner editor is what
        // carries the name; that one is checked after the loop.
        QVERIFY2(!control->accessibleName().isEmpty() || qobject_cast<const AppFormField*>(control),
            qPrintable(described));
    }
    QCOMPARE(window.field(u"wishlistNote"_s)->editor()->accessibleName(), u"Note"_s);
    // A control in a row puts the item's name before its action, so the plus buttons of different
    // rows can be told apart.
    QCOMPARE(controlOf<AppIconButton>(chart, 1, u"plusButton"_s)->accessibleName(), u"Worn hook, One more"_s);
}

QTEST_MAIN(WishlistChartPageTest)
#include "WishlistChartPageTest.moc"
