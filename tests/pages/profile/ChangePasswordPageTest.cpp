// The change-password page against the real portal: the six checks and their order, a change
// that the portal accepts (and that the session then remembers), and one it refuses.

#include "pages/profile/ChangePasswordPage.h"

#include "ClientFixture.h"
#include "MessageCapture.h"
#include "PageTestWindow.h"
#include "PortalProcess.h"
#include "RunTask.h"
#include "pages/chrome/CommonRoutes.h"
#include "repository/Repository.h"
#include "server/transport/HttpRequestError.h"
#include "ui/kit/AppButton.h"
#include "ui/kit/AppFormField.h"
#include "ui/kit/QuestionDialog.h"

#include <QLabel>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

using Field = ChangePasswordPage::Field;

// Each test's account is created with this password, so a row that types it in the old-password
// field passes the match check. The messages below are compared as whole strings, so a change of
// wording on the page fails these tests.
const QString oldPassword = u"first-password"_s;
const QString mandatory = u"This field is required."_s;
const QString wrongOld = u"The old password does not match the one in use."_s;
const QString sameAsOld = u"The new password is the same as the old one."_s;
const QString notConfirmed = u"The confirmed password does not match the new password."_s;

} // namespace

// Qt Test runs initTestCase() once, and init() and cleanup() around each test and each data row.
// One portal process therefore serves the whole run, while the account, client and window are new
// each time. Each test begins with the change-password page on top of the profile page; it fills
// the fields, submits or goes back, then checks the window, the stored session and the portal.
class ChangePasswordPageTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void checksRunInOrder_data();
    void checksRunInOrder();
    void acceptedChangeIsConfirmedAndRemembered();
    void refusedChangeMarksEveryField();
    void backReturnsToTheProfile();

private:
    void fill(const QString& old, const QString& fresh, const QString& confirmation);
    QString errorOf(Field field) const;

    // Declared before the client that is built on it, so it is also destroyed after it.
    PortalProcess m_portal;
    std::unique_ptr<ClientFixture> m_client;
    std::unique_ptr<PageTestWindow> m_window;
    QString m_email;
};

void ChangePasswordPageTest::initTestCase()
{
    // A failure here makes Qt Test skip every test function, since none can run without the
    // portal.
    QVERIFY2(m_portal.start(), qPrintable(m_portal.errorString()));
}

void ChangePasswordPageTest::init()
{
    // A fault that an earlier test injected but did not use up would otherwise answer this test's
    // requests.
    m_portal.clearFaults();
    m_client = std::make_unique<ClientFixture>(m_portal);
    // Signing in comes before the window is built, which is why the window is expected to open on
    // the home page.
    m_email = m_client->signInNewAccount(oldPassword);
    m_window = std::make_unique<PageTestWindow>();
    QVERIFY(m_window->waitForOnlyPage(CommonRoutes::home));
    m_window->click(u"tabProfile"_s);
    QVERIFY(m_window->waitForOnlyPage(CommonRoutes::profile));
    m_window->click(u"changePassword"_s);
    QTRY_COMPARE(m_window->topName(), u"ChangePasswordRoute"_s);
}

void ChangePasswordPageTest::cleanup()
{
    // The window goes first, so that its pages are gone before the client they work with.
    m_window.reset();
    m_client.reset();
}

void ChangePasswordPageTest::fill(const QString& old, const QString& fresh, const QString& confirmation)
{
    m_window->type(ChangePasswordPage::fieldName(Field::OldPassword), old);
    m_window->type(ChangePasswordPage::fieldName(Field::NewPassword), fresh);
    m_window->type(ChangePasswordPage::fieldName(Field::Confirmation), confirmation);
}

QString ChangePasswordPageTest::errorOf(Field field) const
{
    // Works only while the change-password page is in the window, as the field is looked up there
    // by name.
    return m_window->field(ChangePasswordPage::fieldName(field))->shownErrorText();
}

void ChangePasswordPageTest::checksRunInOrder_data()
{
    // The first three columns are what is typed, the last three the error expected under each
    // field. An empty string means that the field shows no error.
    QTest::addColumn<QString>("old");
    QTest::addColumn<QString>("fresh");
    QTest::addColumn<QString>("confirmation");
    QTest::addColumn<QString>("oldError");
    QTest::addColumn<QString>("freshError");
    QTest::addColumn<QString>("confirmationError");
    // Checks 1, 2 and 4 all fail on the old-password field; the last one's message stays.
    QTest::newRow("all empty") << QString() << QString() << QString() << sameAsOld << mandatory << mandatory;
    // Only check 4 fails: the old password is the one in use, and the confirmation equals the new
    // password.
    QTest::newRow("new equal to old")
        << oldPassword << oldPassword << oldPassword << sameAsOld << QString() << QString();
    // Check 6 replaces check 5's message.
    QTest::newRow("confirmation empty")
        << oldPassword << u"second-password"_s << QString() << QString() << QString() << mandatory;
    // The two differ in one character, o against 0. The confirmation is not empty, so check 6
    // passes and the message of check 5 stays.
    QTest::newRow("confirmation differs") << oldPassword << u"second-password"_s << u"second-passw0rd"_s
                                          << QString() << QString() << notConfirmed;
    // The new password differs from "guess" and is confirmed, so the mismatch with the session's
    // password is the only failure.
    QTest::newRow("wrong old password")
        << u"guess"_s << u"second-password"_s << u"second-password"_s << wrongOld << QString() << QString();
    // Blanks at the ends do not count: both "  first-password" and "first-password " are taken as
    // first-password. Compared untrimmed, the old password would be reported as wrong and the
    // confirmation as different.
    QTest::newRow("blanks around the old one") << u"  "_s + oldPassword << oldPassword + u" "_s << oldPassword
                                               << sameAsOld << QString() << QString();
}

void ChangePasswordPageTest::checksRunInOrder()
{
    QFETCH(QString, old);
    QFETCH(QString, fresh);
    QFETCH(QString, confirmation);
    QFETCH(QString, oldError);
    QFETCH(QString, freshError);
    QFETCH(QString, confirmationError);
    // The portal keeps running between rows, so only the difference from this count says whether
    // the row sent a request.
    const int changesBefore = countRequests(m_portal, u"change/password"_s);
    fill(old, fresh, confirmation);

    m_window->click(u"changePasswordSubmit"_s);

    // Read without waiting: the checks must have finished by the time the click returns.
    QCOMPARE(errorOf(Field::OldPassword), oldError);
    QCOMPARE(errorOf(Field::NewPassword), freshError);
    QCOMPARE(errorOf(Field::Confirmation), confirmationError);
    QCOMPARE(m_window->topName(), u"ChangePasswordRoute"_s);
    // A failed check stops the change on the page, before the portal is asked.
    QCOMPARE(countRequests(m_portal, u"change/password"_s), changesBefore);
}

void ChangePasswordPageTest::acceptedChangeIsConfirmedAndRemembered()
{
    const QString newPassword = u"second-password"_s;
    // One blank leads the new password and one trails the confirmation; trimmed, both are
    // second-password and match.
    fill(oldPassword, u" "_s + newPassword, newPassword + u" "_s);
    // Return in the last field submits the form; the other tests use the button.
    QTest::keyClick(
        m_window->field(ChangePasswordPage::fieldName(Field::Confirmation))->editor(), Qt::Key_Return);

    QuestionDialog* done = m_window->waitForDialog();
    QVERIFY(done);
    QCOMPARE(done->findChild<QLabel*>(u"dialogTitle"_s)->text(), u"Password changed"_s);
    QVERIFY(PageTestWindow::pressDialogButton(done, u"OK"_s));
    QTRY_COMPARE(m_window->topName(), u"ProfileRoute"_s);
    // Depth 1 shows that the page was removed, not that a second profile page was put on top of
    // it.
    QCOMPARE(m_window->router().depth(), 1);

    // The session remembers it for the next start and for the next change.
    Repository& repository = m_client->repository();
    // The stored value and the session's value in memory are separate copies, so each is checked.
    QCOMPARE(m_client->storedValue(u"PASSWORD"_s), std::optional(newPassword));
    QCOMPARE(repository.sessionRepository.password(), newPassword);
    // The portal took the trimmed new password.
    QVERIFY_THROWS_EXCEPTION(
        HttpRequestError, runTask(repository.userRepository.login(m_email, oldPassword)));
    // Needs no assertion: a refused login throws, as the one above does, and an uncaught exception
    // fails the test.
    runTask(repository.userRepository.login(m_email, newPassword));
}

void ChangePasswordPageTest::refusedChangeMarksEveryField()
{
    // The fault answers one change request with status 404. The values typed below pass all six
    // checks, so the request is really sent and meets it.
    m_portal.injectFault({ { "endpoint", "change/password" }, { "status", 404 },
        { "body", { { "error", "error.user_not_found" } } }, { "times", 1 } });
    const QString newPassword = u"refused-password"_s;
    // Must exist before the submit, so that what is written during the failure is captured.
    MessageCapture console;
    fill(oldPassword, newPassword, newPassword);

    m_window->click(u"changePasswordSubmit"_s);

    // The wait covers the round trip to the portal. The other two fields are then read at once, so
    // the page has to mark all three together.
    QTRY_COMPARE_WITH_TIMEOUT(errorOf(Field::OldPassword), u"Invalid credentials."_s, 30'000);
    QCOMPARE(errorOf(Field::NewPassword), u"Invalid credentials."_s);
    QCOMPARE(errorOf(Field::Confirmation), u"Invalid credentials."_s);
    QVERIFY(m_window->snackBarText().isEmpty());
    // The button must be free again, or the user could not retry.
    QVERIFY(!m_window->find<AppButton>(u"changePasswordSubmit"_s)->isBusy());
    const QString written = console.messages().join(u'\n');
    // Proves that the failure was logged; with no output at all, the two checks below would pass
    // without showing anything.
    QVERIFY2(written.contains(u"Error"_s), qPrintable(written));
    QVERIFY(!written.contains(newPassword));
    QVERIFY(!written.contains(oldPassword));
    // The portal still has the old password, so the stored one must not change either.
    QCOMPARE(m_client->storedValue(u"PASSWORD"_s), std::optional(oldPassword));
}

void ChangePasswordPageTest::backReturnsToTheProfile()
{
    m_window->click(u"backButton"_s);
    QTRY_COMPARE(m_window->topName(), u"ProfileRoute"_s);
    // Going back takes the depth from 2 to 1, leaving the original profile page.
    QCOMPARE(m_window->router().depth(), 1);
}

QTEST_MAIN(ChangePasswordPageTest)
#include "ChangePasswordPageTest.moc"
