// The custom item page against the real store: what the save checks let through and which errors
// they show, the three answers of the leave question on every way out, the camera action storing
// the row, and the window that waits for the question while the page has edits.

#include "pages/items/WishlistCustomItemPage.h"

#include "ClientFixture.h"
#include "PageTestWindow.h"
#include "PortalProcess.h"
#include "core/AppContext.h"
#include "core/WishlistPhotoFiles.h"
#include "pages/items/ItemRoutes.h"
#include "repository/Repository.h"
#include "store/QueryProperty.h"
#include "ui/kit/AppFormField.h"
#include "ui/kit/QuestionDialog.h"
#include "ui/shell/Translate.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QTest>
#include <QUuid>

using namespace Qt::StringLiterals;

namespace {

// Built in memory and not put in the store here, so a wishlist that a test later finds there was
// written by the page.
std::shared_ptr<WishlistModel> newWishlist()
{
    auto wishlist = std::make_shared<WishlistModel>();
    wishlist->uuid = QUuid::createUuid().toString(QUuid::WithoutBraces);
    wishlist->createdAt = QDateTime::currentDateTime();
    return wishlist;
}

std::shared_ptr<WishlistItemModel> newCustomRow()
{
    return WishlistCustomItemPage::newCustomRow();
}

// Gives the name by which the tests find a field's widget in the window.
QString fieldName(WishlistCustomItemPage::Field field)
{
    return WishlistCustomItemPage::fieldName(field);
}

// Waits until the page has handled the answer of its leave question (or has gone).
bool answerHandled(const QPointer<WishlistCustomItemPage>& page)
{
    // The pointer goes null when the page is deleted, and it is tested first so that isAsking is
    // not called on a deleted page. The result is false if the question is still open after ten
    // seconds.
    return QTest::qWaitFor([&] { return !page || !page->isAsking(); }, 10'000);
}

// Creates the missing folders before opening, since QFile does not. 7 is the length of "picture",
// so a short write counts as a failure, as does a file that cannot be opened.
bool writeFile(const QString& path)
{
    QFile file(path);
    QDir().mkpath(QFileInfo(path).path());
    return file.open(QIODevice::WriteOnly) && file.write("picture") == 7;
}

} // namespace

// The portal process is started once and shared by all tests, while the client fixture is rebuilt
// around each test function and, as QtTest calls init and cleanup per data row, around each row of
// a data table. The tests drive the page through its widgets and then compare three places: the
// fields on screen, the objects handed to the page, and the rows read back from the store.
class WishlistCustomItemPageTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void saveChecksInOrder_data();
    void saveChecksInOrder();
    void errorsGoOnceTheirFieldIsValid();
    void quantityFieldTakesDigitsOnly();
    void codeIsWrittenInCapitals();
    void saveAndCancelButtons();
    void remainKeepsThePageOnEveryWayOut_data();
    void remainKeepsThePageOnEveryWayOut();
    void quitAfterTheCameraDropsTheRowAndKeepsThePhotos();
    void opensTheStoredCopyOfTheRow();
    void windowWaitsForTheQuestionWhileThereAreEdits();
    void windowClosesAtOnceWithoutEdits();

private:
    // Reaches the home page, then opens the custom item page for `row` of `wishlist`.
    WishlistCustomItemPage* openPage(PageTestWindow& window, const std::shared_ptr<WishlistModel>& wishlist,
        const std::shared_ptr<WishlistItemModel>& row);
    // Asks to leave with Escape and gives the leave question `answerKey`'s answer.
    static bool leaveAnswering(PageTestWindow& window, const char* answerKey);
    std::vector<std::shared_ptr<WishlistItemModel>> storedRows(const WishlistItemModel& row) const;

    // Declared before m_client, which is built from it, so that it is destroyed after it.
    PortalProcess m_portal;
    std::unique_ptr<ClientFixture> m_client;
};

// When this fails, QtTest skips the test functions, none of which could get a fixture without the
// portal.
void WishlistCustomItemPageTest::initTestCase()
{
    QVERIFY2(m_portal.start(), qPrintable(m_portal.errorString()));
}

// The store is opened before the session is written, and both are done before a test makes its
// window, whose first page openPage expects to be home.
void WishlistCustomItemPageTest::init()
{
    m_client = std::make_unique<ClientFixture>(m_portal);
    m_client->openStore();
    m_client->storeSession(m_portal.demoEmail(), m_portal.demoPassword());
}

// The window is a local of each test, so it is already destroyed when the fixture beneath it goes.
void WishlistCustomItemPageTest::cleanup()
{
    m_client.reset();
}

// Returns null when home is not reached, when the page on top is of another type, or when the
// transitions do not settle, so callers must check the result before using it. Callers that go on
// to leave the page hold it in a QPointer, because leaving deletes it.
WishlistCustomItemPage* WishlistCustomItemPageTest::openPage(PageTestWindow& window,
    const std::shared_ptr<WishlistModel>& wishlist, const std::shared_ptr<WishlistItemModel>& row)
{
    if (!window.waitForOnlyPage(CommonRoutes::home))
        return nullptr;
    // The page gets the same shared objects that the test holds, which is how a test can look at
    // the wishlist and the row after the page has worked on them.
    window.router().push(
        AppRoute(WishlistCustomItemRouteArgs { .wishlistModel = wishlist, .wishlistItemModel = row }));
    auto* page = qobject_cast<WishlistCustomItemPage*>(window.router().top());
    return page && window.waitForTransitions() ? page : nullptr;
}

// Focus goes to the code field so that Escape is typed inside the page, as a user would do it. The
// answer is given as a translation key and matched by the button's translated text. True means
// that the button was pressed, not that the page has acted on it: callers wait for that with
// answerHandled or for the page to go.
bool WishlistCustomItemPageTest::leaveAnswering(PageTestWindow& window, const char* answerKey)
{
    QWidget* editor = window.field(fieldName(WishlistCustomItemPage::Code))->editor();
    editor->setFocus();
    QTest::keyClick(editor, Qt::Key_Escape);
    QuestionDialog* dialog = window.waitForDialog();
    return dialog && dialog->accessibleName() == l10n::tr("alertDialogAttention")
        && PageTestWindow::pressDialogButton(dialog, l10n::tr(answerKey));
}

// Looks the row up by its uuid in the store, so the result is what was written and not what the
// page holds in memory. An empty result means that the row was never stored or has been removed.
std::vector<std::shared_ptr<WishlistItemModel>> WishlistCustomItemPageTest::storedRows(
    const WishlistItemModel& row) const
{
    return m_client->repository().itemDatabaseRepository.getWishlistItems(
        QueryProperty<WishlistItemModel>("uuidRow").equals(row.uuidRow.value_or(QString())));
}

void WishlistCustomItemPageTest::saveChecksInOrder_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("quantity");
    QTest::addColumn<qint64>("savedQuantity"); // 0: not saved
    QTest::addColumn<QStringList>("errors"); // code, name, quantity: translation keys or ""

    const QString both = u"atLeastOneFieldCustomItem"_s;
    const QString mandatory = u"fieldMandatory"_s;
    // Either a name or a code is enough; this row leaves the code empty and the next ones leave
    // the name empty.
    QTest::newRow("name and 3") << u""_s << u"BELT"_s << u"3"_s << qint64(3) << QStringList { "", "", "" };
    // A quantity of 0 is refused with the same error as an empty one.
    QTest::newRow("code and 0") << u"C-1"_s << u""_s << u"0"_s << qint64(0)
                                << QStringList { "", "", mandatory };
    QTest::newRow("code and empty quantity")
        << u"C-1"_s << u""_s << u""_s << qint64(0) << QStringList { "", "", mandatory };
    QTest::newRow("neither, with a quantity")
        << u""_s << u""_s << u"5"_s << qint64(0) << QStringList { both, both, "" };
    // Everything is wrong here, yet the quantity shows no error: the code and name check comes
    // first and ends the save, so the quantity is not judged until one of them is filled.
    QTest::newRow("neither, at 0") << u""_s << u""_s << u"0"_s << qint64(0) << QStringList { both, both, "" };
    // The field keeps the text "0005" as typed, while the stored quantity is the number 5.
    QTest::newRow("leading zeros") << u"C-2"_s << u"SHAFT"_s << u"0005"_s << qint64(5)
                                   << QStringList { "", "", "" };
}

// Fills the three fields from the data row and saves through the leave question. A savedQuantity
// above 0 selects the checks of a finished save; 0 selects those of a refused one, where the page
// stays and shows the errors.
void WishlistCustomItemPageTest::saveChecksInOrder()
{
    QFETCH(QString, code);
    QFETCH(QString, name);
    QFETCH(QString, quantity);
    QFETCH(qint64, savedQuantity);
    QFETCH(QStringList, errors);
    auto wishlist = newWishlist();
    auto row = newCustomRow();

    PageTestWindow window;
    QPointer page = openPage(window, wishlist, row);
    QVERIFY(page);
    QCOMPARE(window.field(fieldName(WishlistCustomItemPage::Quantity))->text(), u"0"_s);
    window.type(fieldName(WishlistCustomItemPage::Code), code);
    window.type(fieldName(WishlistCustomItemPage::Name), name);
    // The starting "0" is cleared so that the field ends up with exactly the text of the data row,
    // which the comparison after the typing makes sure of.
    window.field(fieldName(WishlistCustomItemPage::Quantity))->setText(QString());
    window.type(fieldName(WishlistCustomItemPage::Quantity), quantity);
    QCOMPARE(window.field(fieldName(WishlistCustomItemPage::Quantity))->text(), quantity);
    QVERIFY(leaveAnswering(window, "itemSaveButton"));
    QVERIFY(answerHandled(page));

    if (savedQuantity > 0) {
        // The question can be finished a moment before the page is deleted, so the test waits for
        // the pointer to go null.
        QTRY_VERIFY(!page);
        QCOMPARE(wishlist->wishlistItems.size(), std::size_t(1));
        // Compares the pointers: the wishlist must hold the very row that was passed in, not a
        // copy.
        QCOMPARE(wishlist->wishlistItems[0], row);
        const auto stored = storedRows(*row);
        QCOMPARE(stored.size(), std::size_t(1));
        QCOMPARE(stored.front()->itemQuantity, std::optional<qint64>(savedQuantity));
        // An empty code has to come back as an empty string and not as a missing value, since an
        // optional without a value differs from one holding "".
        QCOMPARE(stored.front()->itemCode, std::optional<QString>(code));
        QCOMPARE(stored.front()->itemName, std::optional<QString>(name));
        // Saving the row stores its wishlist as well. Exactly one is expected for each data row,
        // so wishlists left by an earlier row would fail this.
        const auto wishlists = m_client->repository().documentDatabaseRepository.getWishlistUpload();
        QCOMPARE(wishlists.size(), std::size_t(1));
        QCOMPARE(wishlists.front()->uuid, wishlist->uuid);
        QCOMPARE(wishlists.front()->wishlistItems.size(), std::size_t(1));
        return;
    }
    QVERIFY(window.waitForTransitions());
    QCOMPARE(window.router().top(), page.data());
    // The enum value doubles as the index into errors, so that list must follow the order of the
    // enum and have an entry for each of its fields.
    for (int field = 0; field < WishlistCustomItemPage::FieldCount; ++field) {
        const QString shown = window.field(fieldName(WishlistCustomItemPage::Field(field)))->shownErrorText();
        QCOMPARE(shown, errors[field].isEmpty() ? QString() : l10n::tr(errors[field].toUtf8().constData()));
    }
    // A refused save must leave no trace, neither in the wishlist in memory nor in the store.
    QVERIFY(wishlist->wishlistItems.empty());
    QVERIFY(storedRows(*row).empty());
}

// Goes through the checks one after the other: first the shared error of code and name, then that
// of the quantity. Each error has to go while the user types, without another save.
void WishlistCustomItemPageTest::errorsGoOnceTheirFieldIsValid()
{
    PageTestWindow window;
    QPointer page = openPage(window, newWishlist(), newCustomRow());
    QVERIFY(page);
    // Nothing has been typed yet, and Escape still has to bring up the question. Closing the
    // window without edits is different, as windowClosesAtOnceWithoutEdits shows.
    QVERIFY(leaveAnswering(window, "itemSaveButton"));
    QVERIFY(answerHandled(page));
    const QString both = l10n::tr("atLeastOneFieldCustomItem");
    QCOMPARE(window.field(fieldName(WishlistCustomItemPage::Code))->shownErrorText(), both);
    QCOMPARE(window.field(fieldName(WishlistCustomItemPage::Name))->shownErrorText(), both);

    // A name answers the error of both fields at once.
    window.type(fieldName(WishlistCustomItemPage::Name), u"PULLEY"_s);
    QCOMPARE(window.field(fieldName(WishlistCustomItemPage::Code))->shownErrorText(), QString());
    QCOMPARE(window.field(fieldName(WishlistCustomItemPage::Name))->shownErrorText(), QString());
    // The quantity still has its starting 0, so this save gets past the code and name check and
    // stops at the next one.
    QVERIFY(leaveAnswering(window, "itemSaveButton"));
    QVERIFY(answerHandled(page));
    QCOMPARE(window.router().top(), page.data());
    QCOMPARE(window.field(fieldName(WishlistCustomItemPage::Quantity))->shownErrorText(),
        l10n::tr("fieldMandatory"));
    QCOMPARE(window.field(fieldName(WishlistCustomItemPage::Code))->shownErrorText(), QString());

    // The errors are the page's state: a change of language keeps them.
    window.changeSystemLocale(QLocale(QLocale::Italian, QLocale::Italy));
    // The macro evaluates both sides again on each try, so the expected text follows the change of
    // language together with the field.
    QTRY_COMPARE(window.field(fieldName(WishlistCustomItemPage::Quantity))->shownErrorText(),
        l10n::tr("fieldMandatory"));
    QCOMPARE(window.field(fieldName(WishlistCustomItemPage::Name))->text(), u"PULLEY"_s);

    // 0 is no quantity; 3 is.
    window.field(fieldName(WishlistCustomItemPage::Quantity))->setText(QString());
    window.type(fieldName(WishlistCustomItemPage::Quantity), u"0"_s);
    QVERIFY(!window.field(fieldName(WishlistCustomItemPage::Quantity))->shownErrorText().isEmpty());
    window.type(fieldName(WishlistCustomItemPage::Quantity), u"3"_s);
    QCOMPARE(window.field(fieldName(WishlistCustomItemPage::Quantity))->shownErrorText(), QString());
}

// Of the typed "1a2-b34567890" the letters and the dash are dropped, which leaves ten digits. The
// field stops at nine, so the last 0 is lost and 123456789 remains.
void WishlistCustomItemPageTest::quantityFieldTakesDigitsOnly()
{
    auto row = newCustomRow();
    PageTestWindow window;
    QVERIFY(openPage(window, newWishlist(), row));
    window.field(fieldName(WishlistCustomItemPage::Quantity))->setText(QString());
    window.type(fieldName(WishlistCustomItemPage::Quantity), u"1a2-b34567890"_s);
    QCOMPARE(window.field(fieldName(WishlistCustomItemPage::Quantity))->text(), u"123456789"_s);
    // The row follows the field while typing; no save has taken place here.
    QCOMPARE(row->itemQuantity, std::optional<qint64>(123456789));
}

void WishlistCustomItemPageTest::codeIsWrittenInCapitals()
{
    auto row = newCustomRow();
    PageTestWindow window;
    QVERIFY(openPage(window, newWishlist(), row));
    // The capital form of ß is two letters, so six typed characters become seven. Code that maps
    // character by character, or assumes that the length stays the same, would fail here.
    window.type(fieldName(WishlistCustomItemPage::Code), u"ab-12ß"_s);
    QCOMPARE(window.field(fieldName(WishlistCustomItemPage::Code))->text(), u"AB-12SS"_s);
    QCOMPARE(row->itemCode, std::optional(u"AB-12SS"_s));
    // The name keeps what was typed.
    window.type(fieldName(WishlistCustomItemPage::Name), u"Belt"_s);
    QCOMPARE(row->itemName, std::optional(u"Belt"_s));
}

// Covers the page's own two buttons, where most other tests leave through the keyboard.
void WishlistCustomItemPageTest::saveAndCancelButtons()
{
    const auto wishlist = newWishlist();
    auto row = newCustomRow();
    {
        // The inner block destroys the window before the store is read, so the counts after it
        // describe what the save left behind once the page is gone.
        PageTestWindow window;
        QPointer page = openPage(window, wishlist, row);
        QVERIFY(page);
        window.type(fieldName(WishlistCustomItemPage::Name), u"Belt"_s);
        // Cancel with an edit asks, as the back button does; Remain stays.
        window.click(u"cancelButton"_s);
        QuestionDialog* dialog = window.waitForDialog();
        QVERIFY(dialog);
        QVERIFY(PageTestWindow::pressDialogButton(dialog, l10n::tr("itemRemainButton")));
        QVERIFY(answerHandled(page));
        QCOMPARE(window.router().top(), page.data());

        window.field(fieldName(WishlistCustomItemPage::Quantity))->setText(QString());
        window.type(fieldName(WishlistCustomItemPage::Quantity), u"2"_s);
        window.click(u"saveButton"_s);
        // Leaving runs through the event loop, so the test waits until home is on top again.
        QTRY_COMPARE(window.topName(), u"HomeRoute"_s);
    }
    // Exactly one row in both places shows that the cancelled attempt added nothing and that the
    // save did not add the row twice.
    QCOMPARE(storedRows(*row).size(), std::size_t(1));
    QCOMPARE(wishlist->wishlistItems.size(), std::size_t(1));
}

void WishlistCustomItemPageTest::remainKeepsThePageOnEveryWayOut_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("back button") << u"back button"_s;
    QTest::newRow("escape") << u"escape"_s;
    QTest::newRow("alt+left") << u"alt+left"_s;
}

void WishlistCustomItemPageTest::remainKeepsThePageOnEveryWayOut()
{
    QFETCH(QString, way);
    auto wishlist = newWishlist();
    PageTestWindow window;
    QPointer page = openPage(window, wishlist, newCustomRow());
    QVERIFY(page);
    window.type(fieldName(WishlistCustomItemPage::Name), u"GEAR"_s);
    // Compared again after the answer, to show that asking and staying neither pushed nor popped a
    // page.
    const int depth = window.router().depth();
    // The texts must match the data table exactly: a way that is not recognised here falls through
    // to the last branch and is tested as Alt+Left.
    if (way == u"back button")
        window.click(u"backButton"_s);
    else if (way == u"escape")
        QTest::keyClick(window.field(fieldName(WishlistCustomItemPage::Name))->editor(), Qt::Key_Escape);
    else
        QTest::keyClick(
            window.field(fieldName(WishlistCustomItemPage::Name))->editor(), Qt::Key_Left, Qt::AltModifier);
    QuestionDialog* dialog = window.waitForDialog();
    QVERIFY(dialog);
    // The question's text is read through its accessible description, as its title is through the
    // accessible name in leaveAnswering.
    QCOMPARE(dialog->accessibleDescription(), l10n::tr("itemSaveAlert"));
    QVERIFY(PageTestWindow::pressDialogButton(dialog, l10n::tr("itemRemainButton")));
    QVERIFY(answerHandled(page));
    QCOMPARE(window.router().depth(), depth);
    QCOMPARE(window.router().top(), page.data());
    QCOMPARE(window.field(fieldName(WishlistCustomItemPage::Name))->text(), u"GEAR"_s);
    QVERIFY(wishlist->wishlistItems.empty());
}

// Opening the gallery writes the row to the store before the user has saved anything. Quitting
// without saving therefore has to take the row out again, while photo files already on disk stay.
void WishlistCustomItemPageTest::quitAfterTheCameraDropsTheRowAndKeepsThePhotos()
{
    auto wishlist = newWishlist();
    auto row = newCustomRow();
    PageTestWindow window;
    QPointer page = openPage(window, wishlist, row);
    QVERIFY(page);
    window.type(fieldName(WishlistCustomItemPage::Code), u"K-9"_s);
    window.click(u"cameraAction"_s);
    QVERIFY(window.waitForTransitions());
    QCOMPARE(window.topName(), u"WishlistCustomItemGalleryRoute"_s);
    // Read while the gallery is on top: the row is already stored with the code typed a moment
    // ago.
    const auto stored = storedRows(*row);
    QCOMPARE(stored.size(), std::size_t(1));
    QCOMPARE(stored.front()->itemCode, std::optional<QString>(u"K-9"_s));

    // A photo taken in the gallery.
    const QString photoName = QUuid::createUuid().toString(QUuid::WithoutBraces);
    // The test writes both files itself, at the paths a photo of that name would have. Their
    // content need not be an image, as only their existence is checked later.
    QVERIFY(writeFile(WishlistPhotoFiles(appContext().directoryPath).photoPath(photoName)));
    QVERIFY(writeFile(WishlistPhotoFiles(appContext().directoryPath).thumbnailPath(photoName)));
    QVERIFY(window.router().pop());
    QVERIFY(window.waitForTransitions());
    // The page stayed alive under the gallery, so popping brings back the same object and not a
    // new one.
    QCOMPARE(window.router().top(), page.data());

    QVERIFY(leaveAnswering(window, "itemQuitWithoutSave"));
    QTRY_VERIFY(!page);
    // The row found in the store before the gallery was closed must now be gone.
    QVERIFY(storedRows(*row).empty());
    QVERIFY(wishlist->wishlistItems.empty());
    QVERIFY(QFile::exists(WishlistPhotoFiles(appContext().directoryPath).photoPath(photoName)));
    QVERIFY(QFile::exists(WishlistPhotoFiles(appContext().directoryPath).thumbnailPath(photoName)));
}

// A row that is already stored is opened through another object with the same uuid, and the page
// has to show and edit the stored one.
void WishlistCustomItemPageTest::opensTheStoredCopyOfTheRow()
{
    auto stored = newCustomRow();
    stored->itemCode = u"ST-1"_s;
    stored->itemName = u"STORED"_s;
    stored->itemQuantity = 4;
    m_client->repository().documentDatabaseRepository.putWishlistItemUpload(stored);
    auto fresh = newCustomRow();
    // Only the uuid is shared. The code, name and quantity set on the stored row are not copied,
    // so the texts checked below can come only from the store.
    fresh->uuidRow = stored->uuidRow;

    PageTestWindow window;
    WishlistCustomItemPage* page = openPage(window, newWishlist(), fresh);
    QVERIFY(page);
    QCOMPARE(window.field(fieldName(WishlistCustomItemPage::Code))->text(), u"ST-1"_s);
    QCOMPARE(window.field(fieldName(WishlistCustomItemPage::Name))->text(), u"STORED"_s);
    QCOMPARE(window.field(fieldName(WishlistCustomItemPage::Quantity))->text(), u"4"_s);
    // The page works on the copy it loaded and not on the object in the route arguments, so a
    // caller that needs the edited row must ask the page for it.
    QVERIFY(page->row() != fresh);
    QCOMPARE(page->row()->uuidRow, stored->uuidRow);
}

// close() returns false when the window refuses to close. With edits the page refuses and asks
// first, and the answer decides what becomes of the close: Remain drops it, Save carries it out.
void WishlistCustomItemPageTest::windowWaitsForTheQuestionWhileThereAreEdits()
{
    auto wishlist = newWishlist();
    auto row = newCustomRow();
    PageTestWindow window;
    QPointer page = openPage(window, wishlist, row);
    QVERIFY(page);
    window.type(fieldName(WishlistCustomItemPage::Name), u"SPOOL"_s);
    window.type(fieldName(WishlistCustomItemPage::Quantity), u"2"_s);

    QVERIFY(!window.window().close());
    QVERIFY(window.window().isVisible());
    QuestionDialog* dialog = window.waitForDialog();
    QVERIFY(dialog);
    // A second close while the question shows asks nothing more.
    QVERIFY(!window.window().close());
    // Uses the dialog found before the second close, so that one must still be open and working.
    QVERIFY(PageTestWindow::pressDialogButton(dialog, l10n::tr("itemRemainButton")));
    QVERIFY(answerHandled(page));
    QVERIFY(window.window().isVisible());
    QCOMPARE(window.router().top(), page.data());

    // Remain ended the first attempt, so closing again has to ask again instead of going through.
    QVERIFY(!window.window().close());
    dialog = window.waitForDialog();
    QVERIFY(dialog);
    QVERIFY(PageTestWindow::pressDialogButton(dialog, l10n::tr("itemSaveButton")));
    // The test does not call close() again: once the row is saved, the window closes by itself.
    // That happens after the answer is handled, hence the wait.
    QTRY_VERIFY(!window.window().isVisible());
    QCOMPARE(wishlist->wishlistItems.size(), std::size_t(1));
    QCOMPARE(storedRows(*row).size(), std::size_t(1));
}

// The counterpart of the test above: with nothing edited, close() is accepted on the first call
// and there is no answer to wait for.
void WishlistCustomItemPageTest::windowClosesAtOnceWithoutEdits()
{
    PageTestWindow window;
    QVERIFY(openPage(window, newWishlist(), newCustomRow()));
    QVERIFY(window.window().close());
    QVERIFY(!window.window().isVisible());
}

// Supplies a main() with a QApplication, which widgets need. The moc output is included below
// because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(WishlistCustomItemPageTest)
#include "WishlistCustomItemPageTest.moc"
