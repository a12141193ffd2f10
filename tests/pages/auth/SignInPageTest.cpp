// The sign-in page against the real portal: what is sent, where the user lands, and what the
// page shows for refusals, missing fields and password recovery.

#include "ClientFixture.h"
#include "PageTestWindow.h"
#include "PortalProcess.h"
#include "pages/chrome/CommonRoutes.h"
#include "ui/kit/AppButton.h"
#include "ui/kit/AppFormField.h"
#include "ui/kit/QuestionDialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;

// One portal process serves the whole class, while each test function, and each data row, gets a
// new client and window. Tests about requests therefore compare with a count taken at their own
// start instead of with zero.
class SignInPageTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void signInWithTrimmedTextsReachesHome();
    void enterInThePasswordFieldSignsIn();
    void refusedSignInShowsReasonAndMarksBothFields();
    void emptyFieldsAreMandatoryAndSendNothing_data();
    void emptyFieldsAreMandatoryAndSendNothing();
    void loadingDisablesTheButtonsAndHidesRecovery();
    void cancelledRecoverySendsNothing();
    void confirmedRecoverySendsTheTypedAddress_data();
    void confirmedRecoverySendsTheTypedAddress();
    void signUpButtonOpensSignUp();

private:
    // Opens the client (no stored session) and waits for the sign-in page.
    void openSignIn();

    PortalProcess m_portal;
    std::unique_ptr<ClientFixture> m_client;
    std::unique_ptr<PageTestWindow> m_window;
};

// When this check fails, Qt Test runs none of the test functions.
void SignInPageTest::initTestCase()
{
    QVERIFY2(m_portal.start(), qPrintable(m_portal.errorString()));
}

// Runs before each test and each data row. Faults are cleared first so that one left unused by an
// earlier test cannot hit this start, and the client is made before the window, whose constructor
// takes its services from the locator.
void SignInPageTest::init()
{
    m_portal.clearFaults();
    m_client = std::make_unique<ClientFixture>(m_portal);
    openSignIn();
}

// Runs after a failed test too. The window goes before the client because its pages were given the
// services at construction.
void SignInPageTest::cleanup()
{
    m_window.reset();
    m_client.reset();
}

// The window starts on the splash page, so this wait ends only when sign-in has replaced it and
// the transition is over.
void SignInPageTest::openSignIn()
{
    m_window = std::make_unique<PageTestWindow>();
    QVERIFY(m_window->waitForOnlyPage(CommonRoutes::signIn));
}

// The e-mail is typed with two blanks before and one after, the password with one before and two
// after. Both must be stored without them.
void SignInPageTest::signInWithTrimmedTextsReachesHome()
{
    m_window->type(u"signInUsername"_s, u"  "_s + m_portal.demoEmail() + u" "_s);
    m_window->type(u"signInPassword"_s, u" "_s + m_portal.demoPassword() + u"  "_s);
    m_window->click(u"signInButton"_s);

    QVERIFY(m_window->waitForOnlyPage(CommonRoutes::home));
    QCOMPARE(m_client->storedValue(u"EMAIL"_s), std::optional(m_portal.demoEmail()));
    QCOMPARE(m_client->storedValue(u"PASSWORD"_s), std::optional(m_portal.demoPassword()));
    // value_or() turns a missing token into an empty one, so either case fails the check.
    QVERIFY(!m_client->storedValue(u"TOKEN"_s).value_or(QString()).isEmpty());
}

void SignInPageTest::enterInThePasswordFieldSignsIn()
{
    m_window->type(u"signInUsername"_s, m_portal.demoEmail());
    m_window->type(u"signInPassword"_s, m_portal.demoPassword());
    // The key goes straight to the field's editor and the button is never clicked, so only the
    // field's own handling of Enter can start the sign-in.
    QTest::keyClick(m_window->field(u"signInPassword"_s)->editor(), Qt::Key_Return);

    QVERIFY(m_window->waitForOnlyPage(CommonRoutes::home));
}

void SignInPageTest::refusedSignInShowsReasonAndMarksBothFields()
{
    m_window->type(u"signInUsername"_s, m_portal.demoEmail());
    m_window->type(u"signInPassword"_s, u"not the password"_s);
    m_window->click(u"signInButton"_s);

    // The answer arrives asynchronously. Once the snack bar shows the reason, the field errors
    // below are read without further waiting.
    QTRY_COMPARE_WITH_TIMEOUT(m_window->snackBarText(), u"User not found"_s, 30'000);
    QCOMPARE(m_window->field(u"signInUsername"_s)->shownErrorText(), u"Invalid credentials."_s);
    QCOMPARE(m_window->field(u"signInPassword"_s)->shownErrorText(), u"Invalid credentials."_s);
    // The page stays, with what was typed, ready for another try.
    QCOMPARE(m_window->topName(), u"SignInRoute"_s);
    QCOMPARE(m_window->field(u"signInUsername"_s)->text(), m_portal.demoEmail());
    QVERIFY(m_window->find<AppButton>(u"signInButton"_s)->isEnabled());
    // Stricter than an empty token: no value at all may have been stored.
    QCOMPARE(m_client->storedValue(u"TOKEN"_s), std::nullopt);
}

// An empty expected error means that the field must show none. The "blanks only" row types three
// and two spaces and still expects both messages, so blanks count as missing here, unlike on the
// sign-up page.
void SignInPageTest::emptyFieldsAreMandatoryAndSendNothing_data()
{
    QTest::addColumn<QString>("email");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("emailError");
    QTest::addColumn<QString>("passwordError");
    QTest::newRow("both empty") << QString() << QString() << u"This field is required."_s
                                << u"This field is required."_s;
    QTest::newRow("blanks only") << u"   "_s << u"  "_s << u"This field is required."_s
                                 << u"This field is required."_s;
    QTest::newRow("password missing")
        << u"ada@example.com"_s << QString() << QString() << u"This field is required."_s;
    QTest::newRow("e-mail missing") << QString() << u"secret"_s << u"This field is required."_s << QString();
}

void SignInPageTest::emptyFieldsAreMandatoryAndSendNothing()
{
    QFETCH(QString, email);
    QFETCH(QString, password);
    QFETCH(QString, emailError);
    QFETCH(QString, passwordError);
    // Taken before typing, so sign-ins made by earlier tests do not matter.
    const int signInsBefore = countRequests(m_portal, u"login"_s);

    m_window->type(u"signInUsername"_s, email);
    m_window->type(u"signInPassword"_s, password);
    m_window->click(u"signInButton"_s);

    // Read right after the click without waiting, so the page has to set these messages while it
    // handles the click.
    QCOMPARE(m_window->field(u"signInUsername"_s)->shownErrorText(), emailError);
    QCOMPARE(m_window->field(u"signInPassword"_s)->shownErrorText(), passwordError);
    QVERIFY(m_window->find<AppButton>(u"signInButton"_s)->isEnabled());
    QCOMPARE(countRequests(m_portal, u"login"_s), signInsBefore);
}

void SignInPageTest::loadingDisablesTheButtonsAndHidesRecovery()
{
    // Holds one login answer back for 1.5 seconds, which leaves the page in its loading state for
    // the checks below. With "times" at 1, later logins are not delayed.
    m_portal.injectFault({ { "endpoint", "login" }, { "delayMs", 1500 }, { "times", 1 } });
    m_window->type(u"signInUsername"_s, m_portal.demoEmail());
    m_window->type(u"signInPassword"_s, m_portal.demoPassword());
    m_window->click(u"signInButton"_s);

    auto* signIn = m_window->find<AppButton>(u"signInButton"_s);
    QVERIFY(signIn->isBusy());
    QVERIFY(!signIn->isEnabled());
    QVERIFY(!m_window->find<AppButton>(u"signUpButton"_s)->isEnabled());
    // isHidden() asks whether the button itself was hidden. A negated isVisible() would also hold
    // if merely a parent were not shown.
    QVERIFY(m_window->find<QPushButton>(u"recoveryButton"_s)->isHidden());
    // The delayed answer must still complete the sign-in, and the 30 second limit of this wait
    // easily covers the 1.5 second delay.
    QVERIFY(m_window->waitForOnlyPage(CommonRoutes::home));
}

void SignInPageTest::cancelledRecoverySendsNothing()
{
    const int recoveriesBefore = countRequests(m_portal, u"recovery/password"_s);
    m_window->click(u"recoveryButton"_s);
    QuestionDialog* dialog = m_window->waitForDialog();
    QVERIFY(dialog);
    QVERIFY(dialog->textField());
    QTest::keyClicks(dialog->textField(), m_portal.demoEmail());
    QVERIFY(PageTestWindow::pressDialogButton(dialog, u"Cancel"_s));

    // While the dialog is the top entry this is not the page's route name, so the wait also proves
    // that the dialog has closed.
    QTRY_COMPARE(m_window->topName(), u"SignInRoute"_s);
    QCOMPARE(countRequests(m_portal, u"recovery/password"_s), recoveriesBefore);

    // The typed address is still there when the dialog opens again.
    m_window->click(u"recoveryButton"_s);
    // Fetched again instead of reusing the first pointer, since that dialog was closed by Cancel.
    dialog = m_window->waitForDialog();
    QVERIFY(dialog);
    QCOMPARE(dialog->textField()->text(), m_portal.demoEmail());
}

// The first row has a blank on each side of the address and expects it without them. In the second
// row the empty "received" selects the branch for a refused request.
void SignInPageTest::confirmedRecoverySendsTheTypedAddress_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("received");
    QTest::newRow("address with blanks") << u" demo@veltra.example "_s << u"demo@veltra.example"_s;
    QTest::newRow("empty field") << QString() << QString();
}

void SignInPageTest::confirmedRecoverySendsTheTypedAddress()
{
    QFETCH(QString, typed);
    QFETCH(QString, received);
    const int recoveriesBefore = countRequests(m_portal, u"recovery/password"_s);
    m_window->click(u"recoveryButton"_s);
    QuestionDialog* dialog = m_window->waitForDialog();
    QVERIFY(dialog);
    QTest::keyClicks(dialog->textField(), typed);
    QVERIFY(PageTestWindow::pressDialogButton(dialog, u"OK"_s));

    // Holds for both rows: the page sends even an empty address and leaves the refusal to the
    // portal.
    QTRY_COMPARE_WITH_TIMEOUT(countRequests(m_portal, u"recovery/password"_s), recoveriesBefore + 1, 30'000);
    if (received.isEmpty()) {
        // The portal refuses an empty address; the page says why.
        QTRY_COMPARE_WITH_TIMEOUT(m_window->snackBarText(), u"Email empty"_s, 30'000);
        QCOMPARE(m_window->topName(), u"SignInRoute"_s);
        return;
    }
    dialog = m_window->waitForDialog();
    QVERIFY(dialog);
    // The title tells this confirmation from the question dialog that was answered above.
    QCOMPARE(dialog->findChild<QLabel*>(u"dialogTitle"_s)->text(), u"Perfect!"_s);
    // Asks the portal what it recorded, since the request count shows only that something was
    // sent. The last entry is taken as the one just made.
    const nlohmann::json recoveries = m_portal.adminGet(u"/password-recoveries"_s);
    QCOMPARE(QString::fromStdString(recoveries.back().at("email").get<std::string>()), received);
    QVERIFY(PageTestWindow::pressDialogButton(dialog, u"OK"_s));
    QTRY_COMPARE(m_window->topName(), u"SignInRoute"_s);
    QVERIFY(m_window->find<QPushButton>(u"recoveryButton"_s)->isVisible());
}

void SignInPageTest::signUpButtonOpensSignUp()
{
    m_window->click(u"signUpButton"_s);
    QTRY_COMPARE(m_window->topName(), u"SignUpRoute"_s);
    // Sign-up is pushed on top of sign-in and does not replace it, hence two entries.
    QCOMPARE(m_window->router().depth(), 2);
}

// Supplies main() with an application object and runs the private slots as tests. The class is
// declared in a source file, so its moc output has to be included below.
QTEST_MAIN(SignInPageTest)
#include "SignInPageTest.moc"
