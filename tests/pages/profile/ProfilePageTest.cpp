// The profile page against the real portal and keyring: the about view, log-out and account
// erasure with their questions, password recovery, and the licences list.

#include "ClientFixture.h"
#include "PageTestWindow.h"
#include "PortalProcess.h"
#include "core/AppContext.h"
#include "pages/chrome/CommonRoutes.h"
#include "pages/profile/LicencesPage.h"
#include "pages/profile/ShippedComponents.h"
#include "repository/Repository.h"
#include "ui/kit/QuestionDialog.h"

#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>
#include <QUuid>

using namespace Qt::StringLiterals;

// One portal process serves all tests, while client and window are rebuilt for each. The usual
// path is openProfile(), a click on a row, an answer to the question dialog, then checks on three
// sides: what the window shows, what the client has stored, and what the portal received or still
// holds. Tests that need special settings, faults or request counts set them up before the click
// that depends on them.
class ProfilePageTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void aboutViewShowsVersionLegalLineAndCompany();
    void accountSaysWhoIsSignedIn();
    void cancelledLogOutChangesNothing();
    void logOutRemovesOnlyTheSession();
    void erasureDeletesTheAccountAndSignsOut();
    void failedErasureKeepsTheUserSignedIn();
    void recoverySendsTheTypedAddress();
    void licencesListEveryShippedComponent();
    void changePasswordOpensItsPage();

private:
    // Signs in a new account as a previous run would have, opens the window and the profile tab.
    void openProfile();
    // The result can be null when no dialog appears, so callers check it with QVERIFY before using
    // it.
    QuestionDialog* clickAndWaitForQuestion(const QString& row);

    PortalProcess m_portal;
    std::unique_ptr<ClientFixture> m_client;
    std::unique_ptr<PageTestWindow> m_window;
    // Filled by openProfile(), so it is empty until a test has called that.
    QString m_email;
};

void ProfilePageTest::initTestCase()
{
    QVERIFY2(m_portal.start(), qPrintable(m_portal.errorString()));
}

// Stops short of signing in and opening the window, so that a test can first change appContext().
// Each test calls openProfile() itself.
void ProfilePageTest::init()
{
    m_portal.clearFaults();
    m_client = std::make_unique<ClientFixture>(m_portal);
    m_client->openStore();
}

void ProfilePageTest::cleanup()
{
    // Also fits a test that stopped before openProfile() built the window, since resetting an
    // empty pointer does nothing.
    m_window.reset();
    m_client.reset();
}

void ProfilePageTest::openProfile()
{
    // The account must be signed in before the window is built, or the window would not open on
    // the home page awaited below.
    m_email = m_client->signInNewAccount(u"first-password"_s);
    m_window = std::make_unique<PageTestWindow>();
    // A failed QVERIFY returns from this helper only. The failure is recorded, but the calling
    // test goes on to its next line.
    QVERIFY(m_window->waitForOnlyPage(CommonRoutes::home));
    m_window->click(u"tabProfile"_s);
    QVERIFY(m_window->waitForOnlyPage(CommonRoutes::profile));
}

QuestionDialog* ProfilePageTest::clickAndWaitForQuestion(const QString& row)
{
    m_window->click(row);
    return m_window->waitForDialog();
}

void ProfilePageTest::aboutViewShowsVersionLegalLineAndCompany()
{
    // These values are set before openProfile(), so they are in place when the page is built.
    // Version 1.4.2 and build 37 give the line "Version 1.4.2, build #37".
    appContext().packageInfo = { u"1.4.2"_s, u"37"_s };
    appContext().settings.companyName = u"Cuciture & Ricambi S.p.A."_s;
    // The year placeholder takes the current year and the author placeholder the company name: in
    // 2030 the line would begin "© 2030 Cuciture & Ricambi S.p.A.".
    appContext().settings.legalTemplate = u"© {{ year }} {{ author }} — all rights reserved"_s;
    openProfile();

    QCOMPARE(m_window->find<QLabel>(u"applicationName"_s)->text(), u"VELTRA"_s);
    QCOMPARE(m_window->find<QLabel>(u"versionLine"_s)->text(), u"Version 1.4.2, build #37"_s);
    // Values are placed as they are: no HTML escaping of the ampersand.
    QCOMPARE(m_window->find<QLabel>(u"legalLine"_s)->text(),
        u"© %1 Cuciture & Ricambi S.p.A. — all rights reserved"_s.arg(QDate::currentDate().year()));
    // The description label shows the company name alone, with no text added.
    QCOMPARE(m_window->find<QLabel>(u"description"_s)->text(), u"Cuciture & Ricambi S.p.A."_s);
}

void ProfilePageTest::accountSaysWhoIsSignedIn()
{
    openProfile();
    QCOMPARE(m_window->find<QLabel>(u"signedInAs"_s)->text(), u"Signed in as"_s);
    QCOMPARE(m_window->find<QLabel>(u"accountName"_s)->text(), u"Test Account"_s);
    QCOMPARE(m_window->find<QLabel>(u"accountEmail"_s)->text(), m_email);
    const QLabel* role = m_window->find<QLabel>(u"accountRole"_s);
    // Checked before it is dereferenced; the message explains why a missing label is a failure.
    QVERIFY2(role, "the portal gives every account a role");
    // The role is assigned by the portal, so the expected text comes from the session and not from
    // a constant.
    QCOMPARE(role->text(), m_client->repository().sessionRepository.role());
}

void ProfilePageTest::cancelledLogOutChangesNothing()
{
    openProfile();
    // Taken after signing in, so that the comparison at the end shows the session was left as it
    // was.
    const std::optional<QString> token = m_client->storedValue(u"TOKEN"_s);

    QuestionDialog* question = clickAndWaitForQuestion(u"logout"_s);
    QVERIFY(question);
    QCOMPARE(question->findChild<QLabel*>(u"dialogTitle"_s)->text(), u"Attention!"_s);
    // The warning says what signing out does: the session goes, the unsent wishlists stay.
    QCOMPARE(question->findChild<QLabel*>(u"dialogMessage"_s)->text(),
        u"You will be signed out. Wishlists not yet sent stay on this computer until you sign in again. Continue?"_s);
    QVERIFY(PageTestWindow::pressDialogButton(question, u"Cancel"_s));

    // Waits for the profile page to be on top again once the question has closed.
    QTRY_COMPARE(m_window->topName(), u"ProfileRoute"_s);
    QCOMPARE(m_window->router().depth(), 1);
    QCOMPARE(m_client->storedValue(u"TOKEN"_s), token);
}

void ProfilePageTest::logOutRemovesOnlyTheSession()
{
    openProfile();
    // A wishlist waiting to be sent stands for the data that must outlive the session.
    auto kept = std::make_shared<WishlistModel>();
    kept->uuid = QUuid::createUuid().toString(QUuid::WithoutBraces);
    kept->name = u"Kept"_s;
    m_client->repository().documentDatabaseRepository.putWishlistUpload({ kept });
    // Compared with itself after the log-out, so the test does not depend on how many documents
    // there are.
    const size_t sharedDocuments = appContext().documents.size();
    // Both choices are moved away from the empty and false values expected later; otherwise their
    // reset could not be seen.
    appContext().itemListChoices.searchText = u"AL100"_s;
    appContext().itemListChoices.sortByCode = true;

    QuestionDialog* question = clickAndWaitForQuestion(u"logout"_s);
    QVERIFY(question);
    QVERIFY(PageTestWindow::pressDialogButton(question, u"OK"_s));

    QVERIFY(m_window->waitForOnlyPage(CommonRoutes::signIn));
    // The sign-in page may show before the stored session is gone, hence the wait. The keys below
    // are read once, without waiting, so none of them may outlast PASSWORD.
    QTRY_COMPARE_WITH_TIMEOUT(m_client->storedValue(u"PASSWORD"_s), std::nullopt, 30'000);
    for (const QString& key : { u"TOKEN"_s, u"ROLE"_s, u"USER_NAME"_s, u"USER_LASTNAME"_s, u"EMAIL"_s })
        QCOMPARE(m_client->storedValue(key), std::nullopt);
    // Everything else stays: the store, the shared lists.
    QCOMPARE(m_client->repository().documentDatabaseRepository.getWishlistUpload().size(), size_t(1));
    // The shared list must keep its size, as signing out concerns the account and not the
    // documents.
    QCOMPARE(appContext().documents.size(), sharedDocuments);
    // What the item list was narrowed to was the account's, not the computer's.
    QVERIFY(appContext().itemListChoices.searchText.isEmpty());
    QVERIFY(!appContext().itemListChoices.sortByCode);
}

void ProfilePageTest::erasureDeletesTheAccountAndSignsOut()
{
    openProfile();
    QuestionDialog* question = clickAndWaitForQuestion(u"eraseAccount"_s);
    QVERIFY(question);
    // Only the opening words are compared, so the rest of the warning can be reworded.
    QVERIFY(question->findChild<QLabel*>(u"dialogMessage"_s)->text().startsWith(u"By continuing"_s));
    QVERIFY(PageTestWindow::pressDialogButton(question, u"OK"_s));

    QVERIFY(m_window->waitForOnlyPage(CommonRoutes::signIn));
    // The portal's own list is asked, because reaching the sign-in page alone would not prove that
    // the account was deleted there.
    const nlohmann::json accounts = m_portal.adminGet(u"/accounts"_s);
    // The JSON strings are UTF-8, and toStdString() gives the address in the same encoding.
    const bool stillThere = std::any_of(accounts.begin(), accounts.end(),
        [this](const nlohmann::json& account) { return account.at("email") == m_email.toStdString(); });
    QVERIFY(!stillThere);
    // Waits, since the token may leave the store after the page has changed.
    QTRY_COMPARE_WITH_TIMEOUT(m_client->storedValue(u"TOKEN"_s), std::nullopt, 30'000);
}

void ProfilePageTest::failedErasureKeepsTheUserSignedIn()
{
    openProfile();
    // The next erasure request gets status 500 with a plain text body. The fault names only that
    // endpoint, so other requests are answered as usual.
    m_portal.injectFault(
        { { "endpoint", "delete/user" }, { "status", 500 }, { "body", "down" }, { "times", 1 } });
    const std::optional<QString> token = m_client->storedValue(u"TOKEN"_s);

    QuestionDialog* question = clickAndWaitForQuestion(u"eraseAccount"_s);
    QVERIFY(question);
    QVERIFY(PageTestWindow::pressDialogButton(question, u"OK"_s));

    // The failure is reported in the snack bar, and the wait allows for the round trip to the
    // portal.
    QTRY_COMPARE_WITH_TIMEOUT(m_window->snackBarText(), u"Network error"_s, 30'000);
    // The row has to be on show after the failure, so that the user can try again. It is polled
    // because it may appear later than the message.
    QTRY_VERIFY(m_window->find<QWidget>(u"eraseAccount"_s)->isVisible());
    QCOMPARE(m_window->topName(), u"ProfileRoute"_s);
    // An unchanged token shows that the session is dropped only when the erasure succeeds.
    QCOMPARE(m_client->storedValue(u"TOKEN"_s), token);
}

void ProfilePageTest::recoverySendsTheTypedAddress()
{
    openProfile();
    // The portal also holds requests from earlier tests, so the count is compared with this one.
    const int recoveriesBefore = countRequests(m_portal, u"recovery/password"_s);
    QuestionDialog* question = clickAndWaitForQuestion(u"recoverPassword"_s);
    QVERIFY(question);
    // This question carries a text field, and the typing below needs it to exist.
    QVERIFY(question->textField());
    QTest::keyClicks(question->textField(), m_email);
    QVERIFY(PageTestWindow::pressDialogButton(question, u"OK"_s));

    // A second dialog, which confirms the sending, follows the first question.
    QuestionDialog* done = m_window->waitForDialog();
    QVERIFY(done);
    QCOMPARE(done->findChild<QLabel*>(u"dialogTitle"_s)->text(), u"Perfect!"_s);
    // Read without waiting, because the confirmation comes after the request. Exactly one more
    // request is expected, so a double sending fails too.
    QCOMPARE(countRequests(m_portal, u"recovery/password"_s), recoveriesBefore + 1);
    QVERIFY(PageTestWindow::pressDialogButton(done, u"OK"_s));
    QTRY_COMPARE(m_window->topName(), u"ProfileRoute"_s);
}

void ProfilePageTest::licencesListEveryShippedComponent()
{
    openProfile();
    m_window->click(u"licences"_s);
    QTRY_COMPARE(m_window->topName(), u"page"_s);
    // The name "page" does not tell which page this is, so the cast does: it gives null for a page
    // of another type.
    auto* licences = qobject_cast<LicencesPage*>(m_window->router().top());
    QVERIFY(licences);

    const QList<ShippedComponent>& components = shippedComponents();
    // Equal counts matter for the loop, which takes row n of the list to be component n.
    QCOMPARE(licences->componentList()->count(), components.size());
    for (int row = 0; row < components.size(); ++row) {
        // An empty notice is caught here with the name of its resource; otherwise two empty texts
        // would compare as equal below.
        QVERIFY2(!noticeText(components[row]).isEmpty(), qPrintable(components[row].noticeResource));
        // Selecting a row must bring up its notice. QListWidget signals only a change of row, so
        // if row 0 is already current, its notice must be showing already.
        licences->componentList()->setCurrentRow(row);
        QCOMPARE(licences->noticeView()->toPlainText(), noticeText(components[row]));
    }
    QVERIFY(licences->noticeView()->isReadOnly());

    // The button is looked up inside the licences page, so it is this page's own back button that
    // gets clicked.
    QTest::mouseClick(licences->findChild<QWidget*>(u"backButton"_s), Qt::LeftButton);
    QTRY_COMPARE(m_window->topName(), u"ProfileRoute"_s);
}

void ProfilePageTest::changePasswordOpensItsPage()
{
    openProfile();
    m_window->click(u"changePassword"_s);
    QTRY_COMPARE(m_window->topName(), u"ChangePasswordRoute"_s);
    // Depth 2 means that the page lies on top of the profile page, which is still there to go back
    // to.
    QCOMPARE(m_window->router().depth(), 2);
}

// Supplies main() for this test program. The moc file is included after it because the Q_OBJECT
// class is declared in this source file and not in a header.
QTEST_MAIN(ProfilePageTest)
#include "ProfilePageTest.moc"
