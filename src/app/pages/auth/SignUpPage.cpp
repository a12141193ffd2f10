/*
 * Builds the sign-up form from the fieldLooks table, validates it and sends it. The Field index
 * ties the parts together: one number picks a field's look, its text and error in m_state, and its
 * widget in m_fields. A submit copies the widget texts into m_state, validates that copy and turns
 * it into the payload for signUp, which on success shows a notice and moves to the sign-in page.
 * The countries arrive separately through loadCountries and are kept sorted, because a country's
 * position in that list is also the value of its drop-down choice.
 */
#include "pages/auth/SignUpPage.h"

#include "core/DetachedTask.h"
#include "core/ValidationBlock.h"
#include "pages/auth/CountryChoices.h"
#include "pages/chrome/AppTopBar.h"
#include "pages/chrome/CommonRoutes.h"
#include "pages/chrome/LoadingView.h"
#include "pages/chrome/PageDialogs.h"
#include "pages/chrome/PageLayout.h"
#include "pages/chrome/PageScaffold.h"
#include "pages/chrome/PasswordVisibilityButton.h"
#include "pages/chrome/ToolkitTexts.h"
#include "repository/Repository.h"
#include "server/api/SignUpPayload.h"
#include "server/transport/HttpRequestError.h"
#include "ui/kit/ActiveTheme.h"
#include "ui/kit/AppButton.h"
#include "ui/kit/AppDropDownSearchSingle.h"
#include "ui/kit/AppFormField.h"
#include "ui/kit/AppPageBackground.h"
#include "ui/kit/AppSectionIntro.h"
#include "ui/kit/AppSurfaceCard.h"
#include "ui/kit/ChoiceSearchDialog.h"
#include "ui/kit/ColorMath.h"
#include "ui/kit/ThemedLabel.h"
#include "ui/shell/AppRouter.h"
#include "ui/shell/DialogUtil.h"
#include "ui/shell/Translate.h"

#include <QVBoxLayout>

namespace {

constexpr int maxWidth = 760;
constexpr int cardInsets = 18;
constexpr qreal cardRadius = 28;
constexpr int minimumPasswordLength = 8;

// How one form field looks and behaves. The rows are found by position alone, so a change in the
// order of SignUpPage::Field needs the same change in the table; otherwise labels end up on the
// wrong texts without a compile error.
struct FieldLook
{
    // Set on the widget by buildField and answered by fieldName, so both always agree.
    const char* objectName;
    const char* labelKey;
    AppIcon icon;
    KeyboardType keyboard;
    TextCapitalization capitalization;
};

// Indexed by SignUpPage::Field.
const std::array<FieldLook, SignUpPage::FieldCount> fieldLooks { {
    { "businessName", "signUpBusinessName", AppIcons::business, KeyboardType::Text,
        TextCapitalization::Characters },
    { "legalRepresentativeName", "signUpLegalRepresentativeName", AppIcons::person, KeyboardType::Text,
        TextCapitalization::Words },
    { "legalRepresentativeLastName", "signUpLegalRepresentativeLastName", AppIcons::badge, KeyboardType::Text,
        TextCapitalization::Words },
    { "vatCode", "signUpVatCode", AppIcons::receiptLong, KeyboardType::Text, TextCapitalization::Characters },
    { "address", "signUpAddress", AppIcons::locationOn, KeyboardType::Text, TextCapitalization::Words },
    { "city", "signUpCity", AppIcons::locationCity, KeyboardType::Text, TextCapitalization::Words },
    { "zipCode", "signUpZipCode", AppIcons::markunreadMailbox, KeyboardType::Text,
        TextCapitalization::Characters },
    { "mobile", "signUpMobile", AppIcons::smartphone, KeyboardType::Text, TextCapitalization::Characters },
    { "telephone", "signUpPhone", AppIcons::phone, KeyboardType::Text, TextCapitalization::Characters },
    { "email", "signUpEmail", AppIcons::alternateEmail, KeyboardType::EmailAddress,
        TextCapitalization::None },
    { "password", "signUpPassword", AppIcons::lockOutline, KeyboardType::Text, TextCapitalization::None },
    { "confirmPassword", "signUpConfirmPassword", AppIcons::lockOutline, KeyboardType::Text,
        TextCapitalization::None },
} };

// The label above a card: small, extra-bold, in shadow brown.
ThemedLabel* sectionLabel(const char* key)
{
    const VeltraTheme& theme = activeTheme();
    const TextStyle style
        = theme.text.bodySmall.withSize(12).withWeight(800).withLetterSpacing(0.5).withColor(
            withOpacity(theme.colors.shadowBrown, 0.80));
    auto* label = new ThemedLabel(l10n::tr(key), style);
    label->setContentsMargins(8, 0, 0, 8);
    return label;
}

} // namespace

SignUpPage::SignUpPage(Repository& repository, QWidget* parent)
    : Page(parent)
    , m_repository(repository)
{
    setObjectName(QStringLiteral("SignUpRoute"));
    rebuild();
}

// The index is not checked, so FieldCount itself is not a valid argument.
QString SignUpPage::fieldName(Field field)
{
    return QString::fromLatin1(fieldLooks[field].objectName);
}

QWidget* SignUpPage::build()
{
    // buildForm runs inside this expression and fills m_fields and m_countryField. setLoading
    // comes next because it needs m_body, and it carries a running request's loading state over to
    // the new view.
    m_body = new LoadingView(PageLayout::scrolling(PageLayout::centred(buildForm(), maxWidth, false)));
    setLoading(m_state.loading);

    auto* background = new AppPageBackground(m_body, QMargins(16, 8, 16, 20), false, false);
    return new PageScaffold(new AppTopBar(l10n::tr("singUp"), AppTopBar::Leading::Back), background, nullptr);
}

QWidget* SignUpPage::buildForm()
{
    auto* column = new QWidget;
    auto* layout = PageLayout::tightColumn(column);
    layout->setContentsMargins(0, 0, 0, 24);
    layout->addWidget(
        new AppSectionIntro(l10n::tr("signUpWelcome"), l10n::tr("signUpSubTitle"), QStringLiteral("VELTRA")));
    layout->addSpacing(20);

    // One card of the form, covering the fields from first to last, both included, in the order of
    // the Field enumeration.
    struct Card
    {
        const char* labelKey;
        Field first;
        Field last;
        bool withCountry;
    };
    // Together the ranges must cover each field: 4 for the business, 3 for the location, 2 for
    // contact and 3 for the credentials make the 12 rows of fieldLooks. keepState and validate go
    // through all of m_fields, so a field left out of the cards would have no widget there.
    const std::array<Card, 4> cards { {
        { "signUpCardBusiness", BusinessName, VatCode, false },
        { "signUpCardLocation", Address, ZipCode, true },
        { "signUpCardContact", Mobile, Telephone, false },
        { "signUpCardCredential", Email, ConfirmPassword, false },
    } };
    for (const Card& card : cards) {
        layout->addWidget(sectionLabel(card.labelKey));
        layout->addWidget(buildCard(card.first, card.last, card.withCountry));
        // Comparing addresses finds the last card only because the loop variable is a reference;
        // with a copy the wider gap of 24 before the button would never apply.
        layout->addSpacing(&card == &cards.back() ? 24 : 18);
    }

    auto* submitButton = new AppButton(
        l10n::tr("singUp"), [this] { submit(); }, activeTheme().scheme.primary);
    submitButton->setObjectName(QStringLiteral("signUpSubmit"));
    layout->addWidget(submitButton);
    return column;
}

// Takes plain integers so that the loop can count through the range. The country field, when
// wanted, goes above the others.
QWidget* SignUpPage::buildCard(int firstField, int lastField, bool withCountry)
{
    auto* fields = new QWidget;
    auto* layout = PageLayout::tightColumn(fields);
    if (withCountry)
        layout->addWidget(buildCountryField());
    for (int field = firstField; field <= lastField; ++field)
        layout->addWidget(buildField(static_cast<Field>(field)));
    return new AppSurfaceCard(fields, QMargins(cardInsets, cardInsets, cardInsets, cardInsets), cardRadius);
}

AppFormField* SignUpPage::buildField(Field field)
{
    const FieldLook& look = fieldLooks[field];
    AppFormField::Options options { .icon = look.icon,
        .errorText = errorText(m_state.errors[field]),
        .keyboardType = look.keyboard,
        .capitalization = look.capitalization };
    PasswordVisibilityButton* visibility = nullptr;
    // Points at the flag in m_state that belongs to this field, or is null for a field that is not
    // a password. The two password fields have separate flags, so revealing one leaves the other
    // hidden.
    bool* visibleFlag = field == Password ? &m_state.passwordVisible
        : field == ConfirmPassword        ? &m_state.confirmationVisible
                                          : nullptr;
    if (visibleFlag) {
        visibility = new PasswordVisibilityButton(*visibleFlag);
        options.obscureText = !*visibleFlag;
        options.decoration.suffix = visibility;
    }
    auto* widget = new AppFormField(l10n::tr(look.labelKey), std::move(options));
    widget->setObjectName(QString::fromLatin1(look.objectName));
    widget->setText(m_state.texts[field]);
    // The lambda copies the pointer, not the local variable, so it stays usable after this method
    // returns, for as long as the page and its m_state exist.
    if (visibility)
        visibility->bind(widget, [visibleFlag](bool shown) { *visibleFlag = shown; });
    connect(widget, &AppFormField::submitted, this, &SignUpPage::submit);
    // Each build overwrites the entry, so the index leads to the current widget and not to one
    // from an earlier build.
    m_fields[field] = widget;
    return widget;
}

QList<DropDownChoice> SignUpPage::countryChoices() const
{
    // A choice's value is the country's position in the sorted list.
    QList<DropDownChoice> choices;
    // With the sorted countries Austria and Italy the choices are 0 "Austria" and 1 "Italy". The
    // numbers hold only for this order, so a changed list needs new choices.
    for (qsizetype index = 0; index < m_state.countries.size(); ++index)
        choices.append({ static_cast<int>(index), m_state.countries[index].countryName });
    return choices;
}

AppDropDownSearchSingle* SignUpPage::buildCountryField()
{
    std::optional<QVariant> value;
    // The state keeps the country itself rather than its position, so the selection survives a
    // reordered list. If the country is not in the list, indexOf gives -1 and the field shows no
    // selection while the state keeps the country.
    if (m_state.country) {
        if (const qsizetype index = m_state.countries.indexOf(*m_state.country); index >= 0)
            value = static_cast<int>(index);
    }
    m_countryField = new AppDropDownSearchSingle(l10n::tr("signUpCountry"),
        { .errorText = errorText(m_state.countryError),
            .icon = AppIcons::flag,
            .choices = countryChoices(),
            .value = value,
            .onChanged =
                [this](const QVariant& chosen) {
                    // An invalid value changes nothing here; clearing goes through onClear. A
                    // position outside the list would give a default-constructed country instead
                    // of an out-of-range access.
                    if (chosen.isValid())
                        m_state.country = m_state.countries.value(chosen.toInt());
                },
            .onClear = [this] { m_state.country.reset(); },
            // The choices follow the countries' order, so a country's position is its choice's.
            .searchFn =
                [this](const QString& keyword, const QList<DropDownChoice>&) {
                    // Searches the list in m_state at the time of the call, so countries that
                    // arrive after the field was built are found without rebuilding it.
                    return CountryChoices::search(keyword, m_state.countries);
                },
            .closeLabel = l10n::tr("close"),
            .clearLabel = ToolkitTexts::clearSelection.toString() });
    m_countryField->setObjectName(QStringLiteral("country"));
    return m_countryField;
}

// The country needs no copying, since its callbacks write to m_state as soon as the user chooses
// or clears.
void SignUpPage::keepState()
{
    for (int field = 0; field < FieldCount; ++field)
        m_state.texts[field] = m_fields[field]->text();
}

void SignUpPage::afterFirstFrame()
{
    runDetached(loadCountries(), "Loading the countries");
}

QCoro::Task<> SignUpPage::loadCountries()
{
    std::optional<QList<CountryModel>> countries
        = co_await runOperation(m_repository.userRepository.getCountries());
    // No value means the operation did not succeed, and the list and choices stay as they were.
    if (!countries)
        co_return;
    // Sorting has to come before the choices are made from the positions. Nothing suspends between
    // these two lines, so a search cannot run while list and choices disagree.
    m_state.countries = CountryChoices::sortedByName(std::move(*countries));
    m_countryField->setChoices(countryChoices());
}

void SignUpPage::submit()
{
    if (m_state.loading)
        return;
    // Must precede the check, because validate and payload read the texts in m_state and not the
    // widgets.
    keepState();
    if (!validate())
        return;
    runDetached(signUp(payload()), "Sign-up");
}

bool SignUpPage::validate()
{
    const auto& text = m_state.texts;
    // Old marks go first, so a field corrected since the last attempt does not keep its error.
    for (int field = 0; field < FieldCount; ++field)
        setFieldError(static_cast<Field>(field), {});
    setCountryError({});

    const QString mandatory = QStringLiteral("fieldMandatory");
    const auto mandatoryField = [&](Validation& check, Field field) {
        check.when(text[field].isEmpty(), [&, field] { setFieldError(field, mandatory); });
    };
    return validationBlock([&](Validation& check) {
        // ConfirmPassword is in neither list of mandatory fields; the comparison with the password
        // below covers it. With a password typed and the confirmation left empty the two differ,
        // and the confirmation gets the error.
        for (const Field field : { BusinessName, LegalRepresentativeName, LegalRepresentativeLastName,
                 VatCode, Address, City, ZipCode })
            mandatoryField(check, field);
        // A chosen country without a code counts as missing.
        check.when(
            !m_state.country || m_state.country->countryCode.isEmpty(), [&] { setCountryError(mandatory); });
        for (const Field field : { Mobile, Telephone, Email, Password })
            mandatoryField(check, field);
        // Seven characters fail and eight pass. The size counts UTF-16 code units, so a character
        // outside the basic plane, such as an emoji, counts as two.
        check.when(text[Password].size() < minimumPasswordLength,
            [&] { setFieldError(Password, QStringLiteral("passwordLengthError")); });
        check.when(text[Password] != text[ConfirmPassword],
            [&] { setFieldError(ConfirmPassword, QStringLiteral("passwordNotMatch")); });
    });
}

// Reads the texts stored by keepState, so it belongs after a passed validate. The confirmation is
// left out, as it serves only the comparison there.
SignUpPayload SignUpPage::payload() const
{
    const auto& text = m_state.texts;
    return { .businessName = text[BusinessName],
        .legalRepresentativeName = text[LegalRepresentativeName],
        .legalRepresentativeLastName = text[LegalRepresentativeLastName],
        .vatCode = text[VatCode],
        .country = m_state.country,
        .address = text[Address],
        .city = text[City],
        .zipCode = text[ZipCode],
        .mobile = text[Mobile],
        .telephone = text[Telephone],
        .email = text[Email],
        .password = text[Password] };
}

// Takes the payload by value, because the coroutine can outlast the call in submit that created
// it.
QCoro::Task<> SignUpPage::signUp(SignUpPayload payload)
{
    const auto showRefusal = [this](std::exception_ptr error) {
        // Rethrowing is how the type behind an exception_ptr is found. The specific handler has to
        // stand before the general one, which marks e-mail and password instead of asking for the
        // reason to be shown.
        try {
            std::rethrow_exception(error);
        } catch (const HttpRequestError&) {
            // The server refused the request or could not be reached: its reason is worth showing.
            return true;
        } catch (...) {
            setFieldError(Email, QStringLiteral("invalidCredential"));
            setFieldError(Password, QStringLiteral("invalidCredential"));
            return false;
        }
    };
    if (!co_await runOperation(m_repository.userRepository.signUp(std::move(payload)), showRefusal))
        co_return;
    // The page can be destroyed while the dialog is open. The QPointer lives in the coroutine and
    // turns null in that case, so the navigation is skipped instead of using a dangling this.
    QPointer self(this);
    QList<DialogButton> notice = PageDialogs::noticeButtons(true);
    co_await showDialogUtil(
        this, std::move(notice), l10n::tr("signUpDoneMessage"), l10n::tr("signUpDoneTitle"));
    if (self)
        AppRouter::of(this).replaceStack(AppRoute(CommonRoutes::signIn));
}

// The stored flag also makes submit return early, which covers Enter pressed in a field during a
// request.
void SignUpPage::setLoading(bool loading)
{
    m_state.loading = loading;
    m_body->setLoading(loading);
}

// Writes the key to m_state for the next build and its text to the widget on screen; an empty key
// clears the mark. The form must have been built, as the widget is dereferenced.
void SignUpPage::setFieldError(Field field, const QString& key)
{
    m_state.errors[field] = key;
    m_fields[field]->setErrorText(errorText(key));
}

// The country has its own widget and error outside the Field index, so it needs this separate
// setter.
void SignUpPage::setCountryError(const QString& key)
{
    m_state.countryError = key;
    m_countryField->setErrorText(errorText(key));
}
