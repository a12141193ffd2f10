// The sign-up page against the real portal: the country list, the fourteen checks and their
// order, what reaches the portal, and the two kinds of failure.

#include "pages/auth/SignUpPage.h"

#include "ClientFixture.h"
#include "PageTestWindow.h"
#include "PortalProcess.h"
#include "pages/chrome/CommonRoutes.h"
#include "ui/kit/AppDropDownSearchSingle.h"
#include "ui/kit/AppFormField.h"
#include "ui/kit/ChoiceSearchDialog.h"
#include "ui/kit/DropDownBox.h"
#include "ui/kit/QuestionDialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

using Field = SignUpPage::Field;

// The messages are compared as exact English text, which relies on the test window's default
// locale being US English.
const QString mandatory = u"This field is required."_s;
const QString tooShort = u"Password must be at least 8 characters."_s;
const QString mismatch = u"Passwords do not match."_s;

// One text to type and the form field it belongs to.
struct Entry
{
    Field field;
    QString text;
};

// Texts for every typed field, valid apart from what a test replaces. The order matters:
// passwordRules() uses Field values as indexes, so Password must have the value 10 and
// ConfirmPassword 11, their places in this list. The country is absent because it is picked from a
// drop-down, through chooseCountry().
QList<Entry> completeForm(const QString& email)
{
    return { { Field::BusinessName, u"CUCITURE ROSSI SRL"_s }, { Field::LegalRepresentativeName, u"Ada"_s },
        { Field::LegalRepresentativeLastName, u"Rossi"_s }, { Field::VatCode, u"IT09876543210"_s },
        { Field::Address, u"Via Roma 1"_s }, { Field::City, u"Busto Arsizio"_s },
        { Field::ZipCode, u"21052"_s }, { Field::Mobile, u"+39 333 1234567"_s },
        { Field::Telephone, u"+39 0331 765432"_s }, { Field::Email, email },
        { Field::Password, u"sewing-1234"_s }, { Field::ConfirmPassword, u"sewing-1234"_s } };
}

} // namespace

// The portal runs for the whole class, and each test gets its own client and window. Setup stops
// at the sign-in page and each test opens sign-up itself, so that a fault can be injected before
// the page asks for its countries.
class SignUpPageTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void countriesAreSortedByCodeUnits();
    void countrySearchKeepsNamesAndCodesInAnyCase();
    void emptyFormShowsEveryMessageAtOnceAndSendsNothing();
    void passwordRules_data();
    void passwordRules();
    void blanksPassTheMandatoryChecks();
    void acceptedRequestConfirmsAndReturnsToSignIn();
    void emailInUseShowsTheServerReasonAndKeepsTheForm();
    void unexpectedAnswerMarksEmailAndPassword();
    void countryListFailureLeavesNoCountryToChoose();

private:
    // Opens sign-up from sign-in and waits for the countries.
    void openSignUp();
    void fill(const QList<Entry>& entries);
    void chooseCountry(const QString& keyword);
    QString errorOf(Field field) const;
    AppDropDownSearchSingle* country() const;

    PortalProcess m_portal;
    std::unique_ptr<ClientFixture> m_client;
    std::unique_ptr<PageTestWindow> m_window;
};

void SignUpPageTest::initTestCase()
{
    QVERIFY2(m_portal.start(), qPrintable(m_portal.errorString()));
}

// Faults go first, so that the new client starts against a normal portal. The client precedes the
// window because the window's constructor takes its services from the locator.
void SignUpPageTest::init()
{
    m_portal.clearFaults();
    m_client = std::make_unique<ClientFixture>(m_portal);
    m_window = std::make_unique<PageTestWindow>();
    QVERIFY(m_window->waitForOnlyPage(CommonRoutes::signIn));
}

// The window's pages use services obtained while the client was alive, so the window goes first.
void SignUpPageTest::cleanup()
{
    m_window.reset();
    m_client.reset();
}

void SignUpPageTest::openSignUp()
{
    m_window->click(u"signUpButton"_s);
    QTRY_COMPARE(m_window->topName(), u"SignUpRoute"_s);
    // The form shows once the countries are in, and the drop-down opens only with choices.
    QTRY_VERIFY_WITH_TIMEOUT(country() && country()->isVisible() && country()->box()->isEnabled(), 30'000);
}

// Fields are addressed by the page's own fieldName(), so the object names are not repeated here.
// Typing needs sign-up to be the top entry.
void SignUpPageTest::fill(const QList<Entry>& entries)
{
    for (const Entry& entry : entries)
        m_window->type(SignUpPage::fieldName(entry.field), entry.text);
}

// Opens the drop-down, filters by keyword and accepts with Return. The keyword should narrow the
// list to the wanted country: "ital" leaves Italy, whereas "it" would leave four.
void SignUpPageTest::chooseCountry(const QString& keyword)
{
    QTest::mouseClick(country()->box(), Qt::LeftButton);
    // Read straight after the click, so the box has to open its dialog while handling it.
    ChoiceSearchDialog* dialog = country()->choiceDialog();
    QVERIFY(dialog);
    QTest::keyClicks(dialog->keywordField(), keyword);
    QTest::keyClick(dialog->keywordField(), Qt::Key_Return);
    // Closing may either drop the dialog or just hide it, and both count as closed.
    QTRY_VERIFY(!country()->choiceDialog() || !country()->choiceDialog()->isVisible());
}

// An empty string means that the field shows no error.
QString SignUpPageTest::errorOf(Field field) const
{
    return m_window->field(SignUpPage::fieldName(field))->shownErrorText();
}

// Looked up in the top entry on each call, so it is null until a page with this drop-down is
// there. openSignUp() tests for that before using it.
AppDropDownSearchSingle* SignUpPageTest::country() const
{
    return m_window->find<AppDropDownSearchSingle>(u"country"_s);
}

// Order is by numeric code unit, not by a language's alphabet. "Tunisia" precedes "Türkiye"
// because u is U+0075 and ü is U+00FC, and "Österreich" comes last because Ö (U+00D6) lies beyond
// every ASCII letter.
void SignUpPageTest::countriesAreSortedByCodeUnits()
{
    openSignUp();
    QTest::mouseClick(country()->box(), Qt::LeftButton);
    ChoiceSearchDialog* dialog = country()->choiceDialog();
    QVERIFY(dialog);
    QStringList captions;
    for (int row = 0; row < dialog->choiceList()->count(); ++row)
        captions << dialog->choiceList()->item(row)->text();
    // The texts are already copied, so the dialog can be closed before the comparison, and a
    // mismatch does not leave it open.
    dialog->reject();
    // Upper case before lower case, and letters outside ASCII after every ASCII one.
    QCOMPARE(captions,
        QStringList({ u"Albania"_s, u"Bangladesh"_s, u"Côte d'Ivoire"_s, u"France"_s, u"Germany"_s,
            u"Italy"_s, u"Morocco"_s, u"Portugal"_s, u"Romania"_s, u"Spain"_s, u"Switzerland"_s, u"Tunisia"_s,
            u"Türkiye"_s, u"United Kingdom"_s, u"United States"_s, u"Viet Nam"_s, u"Österreich"_s }));
}

// "iT" is found regardless of case and position: at the start of Italy, inside Switzerland and
// inside both names beginning with United. The matches keep the order of the full list.
void SignUpPageTest::countrySearchKeepsNamesAndCodesInAnyCase()
{
    openSignUp();
    QTest::mouseClick(country()->box(), Qt::LeftButton);
    ChoiceSearchDialog* dialog = country()->choiceDialog();
    QVERIFY(dialog);
    QTest::keyClicks(dialog->keywordField(), u"iT"_s);
    QStringList shown;
    for (int row = 0; row < dialog->choiceList()->count(); ++row)
        shown << dialog->choiceList()->item(row)->text();
    dialog->reject();
    QCOMPARE(shown, QStringList({ u"Italy"_s, u"Switzerland"_s, u"United Kingdom"_s, u"United States"_s }));
}

// All checks run on one click instead of stopping at the first failure, so every field can be
// examined after a single submit.
void SignUpPageTest::emptyFormShowsEveryMessageAtOnceAndSendsNothing()
{
    openSignUp();
    const int signUpsBefore = countRequests(m_portal, u"upload/signUp"_s);
    m_window->click(u"signUpSubmit"_s);

    for (const Field field : { Field::BusinessName, Field::LegalRepresentativeName,
             Field::LegalRepresentativeLastName, Field::VatCode, Field::Address, Field::City, Field::ZipCode,
             Field::Mobile, Field::Telephone, Field::Email })
        QCOMPARE(errorOf(field), mandatory);
    // The country is a drop-down and not a form field, so its message is read directly and not
    // through errorOf().
    QCOMPARE(country()->errorText(), mandatory);
    // The length check comes after the mandatory one and replaces its message.
    QCOMPARE(errorOf(Field::Password), tooShort);
    // Two empty passwords match.
    QCOMPARE(errorOf(Field::ConfirmPassword), QString());
    QCOMPARE(m_window->topName(), u"SignUpRoute"_s);
    QCOMPARE(countRequests(m_portal, u"upload/signUp"_s), signUpsBefore);
}

// Seven characters are one short of the minimum, and eight are just enough. The second row differs
// only in the case of its last letter, h against H, so the match is case-sensitive. The third row
// shows that the length and match checks report independently of each other.
void SignUpPageTest::passwordRules_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("confirmation");
    QTest::addColumn<QString>("passwordError");
    QTest::addColumn<QString>("confirmationError");
    QTest::newRow("seven characters, confirmed") << u"abcdefg"_s << u"abcdefg"_s << tooShort << QString();
    QTest::newRow("eight characters, not confirmed")
        << u"abcdefgh"_s << u"abcdefgH"_s << QString() << mismatch;
    QTest::newRow("short and not confirmed") << u"abc"_s << QString() << tooShort << mismatch;
}

// Everything but the two passwords is valid, so any message comes from the password rules. Each
// row breaks at least one of them, so the form is not accepted and its fields can still be read
// after the submit.
void SignUpPageTest::passwordRules()
{
    QFETCH(QString, password);
    QFETCH(QString, confirmation);
    QFETCH(QString, passwordError);
    QFETCH(QString, confirmationError);
    openSignUp();
    QList<Entry> entries = completeForm(u"rules@example.com"_s);
    // Field values serve as list positions here, which works only while completeForm() keeps the
    // order of the enum.
    entries[Field::Password].text = password;
    entries[Field::ConfirmPassword].text = confirmation;
    fill(entries);
    chooseCountry(u"Italy"_s);

    m_window->click(u"signUpSubmit"_s);

    QCOMPARE(errorOf(Field::Password), passwordError);
    QCOMPARE(errorOf(Field::ConfirmPassword), confirmationError);
    QCOMPARE(errorOf(Field::Email), QString());
    QCOMPARE(country()->errorText(), QString());
}

// Two spaces count as text on this page, whereas sign-in treats blanks as missing. The untouched
// VAT field must show its message, which proves that the checks did run.
void SignUpPageTest::blanksPassTheMandatoryChecks()
{
    openSignUp();
    m_window->type(SignUpPage::fieldName(Field::BusinessName), u"  "_s);
    m_window->click(u"signUpSubmit"_s);
    QCOMPARE(errorOf(Field::BusinessName), QString());
    QCOMPARE(errorOf(Field::VatCode), mandatory);
}

void SignUpPageTest::acceptedRequestConfirmsAndReturnsToSignIn()
{
    openSignUp();
    fill(completeForm(u"new.customer@example.com"_s));
    // A lower-case part of the name is enough, and the caption checked next shows which entry was
    // taken.
    chooseCountry(u"ital"_s);
    QCOMPARE(country()->selectedCaption(), u"Italy"_s);

    m_window->click(u"signUpSubmit"_s);

    QuestionDialog* dialog = m_window->waitForDialog();
    QVERIFY(dialog);
    QCOMPARE(dialog->findChild<QLabel*>(u"dialogTitle"_s)->text(), u"Done!"_s);
    QVERIFY(PageTestWindow::pressDialogButton(dialog, u"OK"_s));
    // Confirming must leave sign-in as the only entry, with sign-up off the stack.
    QVERIFY(m_window->waitForOnlyPage(CommonRoutes::signIn));

    const nlohmann::json accounts = m_portal.adminGet(u"/accounts"_s);
    // Found by its address and not by position, because the portal's list can hold other accounts.
    const auto account = std::find_if(accounts.begin(), accounts.end(),
        [](const nlohmann::json& entry) { return entry.at("email") == "new.customer@example.com"; });
    // Checked before the iterator is dereferenced below.
    QVERIFY(account != accounts.end());
    QCOMPARE(account->at("businessName").get<std::string>(), std::string("CUCITURE ROSSI SRL"));
}

// Uses the address of the portal's demo account, which already exists, so the portal and not the
// form's own checks refuses the request.
void SignUpPageTest::emailInUseShowsTheServerReasonAndKeepsTheForm()
{
    openSignUp();
    fill(completeForm(m_portal.demoEmail()));
    chooseCountry(u"FR"_s);

    m_window->click(u"signUpSubmit"_s);

    QTRY_COMPARE_WITH_TIMEOUT(m_window->snackBarText(), u"Email already exists"_s, 30'000);
    // Waits for the field to be visible, as the form may not be back at the moment the snack bar
    // appears.
    QTRY_VERIFY(m_window->field(SignUpPage::fieldName(Field::Email))->isVisible());
    QCOMPARE(m_window->field(SignUpPage::fieldName(Field::Email))->text(), m_portal.demoEmail());
    QCOMPARE(m_window->field(SignUpPage::fieldName(Field::City))->text(), u"Busto Arsizio"_s);
    QCOMPARE(country()->selectedCaption(), u"France"_s);
    // A reason given by the server goes to the snack bar only and marks no field, in contrast to
    // the unexpected answer in the next test.
    QCOMPARE(errorOf(Field::Email), QString());
    QCOMPARE(m_window->topName(), u"SignUpRoute"_s);
}

void SignUpPageTest::unexpectedAnswerMarksEmailAndPassword()
{
    // A success status other than 200 is the repository's own error, not the transport's.
    m_portal.injectFault({ { "endpoint", "upload/signUp" }, { "status", 202 },
        { "body", { { "data", "done" } } }, { "times", 1 } });
    openSignUp();
    fill(completeForm(u"odd.answer@example.com"_s));
    chooseCountry(u"Spain"_s);

    m_window->click(u"signUpSubmit"_s);

    // The mark on the field is the signal to wait for here, since this kind of failure shows no
    // snack bar.
    QTRY_COMPARE_WITH_TIMEOUT(errorOf(Field::Email), u"Invalid credentials."_s, 30'000);
    QCOMPARE(errorOf(Field::Password), u"Invalid credentials."_s);
    QVERIFY(m_window->snackBarText().isEmpty());
    QCOMPARE(m_window->topName(), u"SignUpRoute"_s);
}

void SignUpPageTest::countryListFailureLeavesNoCountryToChoose()
{
    // Set before the page opens, because that is when the countries are requested. openSignUp() is
    // not used here, since it waits for an enabled drop-down and this failure leaves none.
    m_portal.injectFault(
        { { "endpoint", "getCountries" }, { "status", 500 }, { "body", "down" }, { "times", 1 } });
    m_window->click(u"signUpButton"_s);
    QTRY_COMPARE(m_window->topName(), u"SignUpRoute"_s);

    QTRY_COMPARE_WITH_TIMEOUT(m_window->snackBarText(), u"Network error"_s, 30'000);
    QTRY_VERIFY(country()->isVisible());
    QTest::mouseClick(country()->box(), Qt::LeftButton);
    // With no choices loaded, a click on the box must not open a dialog.
    QVERIFY(!country()->choiceDialog());

    // Without a country the form cannot pass.
    fill(completeForm(u"no.country@example.com"_s));
    m_window->click(u"signUpSubmit"_s);
    // All typed fields are filled, which leaves the country as the one gap in the form.
    QCOMPARE(country()->errorText(), mandatory);
}

// Supplies main() and runs the private slots in the order of their declaration.
QTEST_MAIN(SignUpPageTest)
#include "SignUpPageTest.moc"
