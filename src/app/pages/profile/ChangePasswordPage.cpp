/*
 * Shows three password fields and changes the user's password once the local checks pass. submit()
 * saves the texts, clears old errors, validates and starts changePassword(), which calls the
 * repository, has the session store the new password, shows a notice and leaves the page. The
 * texts, errors and loading flag live in m_state apart from the widgets, so build() can restore
 * them in new ones. Errors are held as keys and turned into text by errorText() when shown.
 */
#include "pages/profile/ChangePasswordPage.h"

#include "core/DetachedTask.h"
#include "core/ErrorDescription.h"
#include "core/LogCategories.h"
#include "core/ValidationBlock.h"
#include "pages/chrome/AppShortcuts.h"
#include "pages/chrome/AppTopBar.h"
#include "pages/chrome/PageDialogs.h"
#include "pages/chrome/PageLayout.h"
#include "pages/chrome/PageScaffold.h"
#include "repository/Repository.h"
#include "ui/kit/ActiveTheme.h"
#include "ui/kit/AppButton.h"
#include "ui/kit/AppFormField.h"
#include "ui/kit/AppSectionIntro.h"
#include "ui/shell/AppRouter.h"
#include "ui/shell/DialogUtil.h"
#include "ui/shell/Translate.h"

#include <QVBoxLayout>

namespace {

constexpr int maxWidth = 560;

// What sets one field apart from the others. The label is a translation key, not a text, so each
// build() looks it up anew.
struct FieldLook
{
    const char* objectName;
    const char* labelKey;
    AppIcon icon;
    KeyboardType keyboard;
};

// Indexed by ChangePasswordPage::Field.
const std::array<FieldLook, ChangePasswordPage::FieldCount> fieldLooks { {
    { "oldPassword", "changePasswordOldPassword", AppIcons::lock, KeyboardType::EmailAddress },
    { "newPassword", "changePasswordNewPassword", AppIcons::lockOutline, KeyboardType::Text },
    { "confirmPassword", "changePasswordConfirmPassword", AppIcons::verifiedUser, KeyboardType::Text },
} };

} // namespace

ChangePasswordPage::ChangePasswordPage(Repository& repository, QWidget* parent)
    : Page(parent)
    , m_repository(repository)
{
    setObjectName(QStringLiteral("ChangePasswordRoute"));
    rebuild();
    // Installed on the page and outside build(), so making the widgets anew does not add a second
    // shortcut.
    AppShortcuts::install(this, AppShortcut::Save, [this] { submit(); });
}

QString ChangePasswordPage::fieldName(Field field)
{
    // The enum value is the index into the table, so FieldCount itself is out of range.
    return QString::fromLatin1(fieldLooks[field].objectName);
}

QWidget* ChangePasswordPage::build()
{
    auto* form = new QWidget;
    auto* formLayout = PageLayout::tightColumn(form);
    for (int index = 0; index < FieldCount; ++index) {
        const FieldLook& look = fieldLooks[index];
        auto* field = new AppFormField(l10n::tr(look.labelKey),
            { .icon = look.icon,
                .errorText = errorText(m_state.errors[index]),
                .keyboardType = look.keyboard,
                .obscureText = true });
        field->setObjectName(QString::fromLatin1(look.objectName));
        // Puts back the text keepState() saved last, so typed passwords are not lost with the old
        // widgets.
        field->setText(m_state.texts[index]);
        connect(field, &AppFormField::submitted, this, &ChangePasswordPage::submit);
        formLayout->addWidget(field);
        // Replaced on every build; keepState() and setFieldError() reach the current widgets
        // through these pointers.
        m_fields[index] = field;
    }
    formLayout->addSpacing(12);
    m_submitButton = new AppButton(
        l10n::tr("changePasswordButtonLabel"), [this] { submit(); }, activeTheme().scheme.primary);
    m_submitButton->setObjectName(QStringLiteral("changePasswordSubmit"));
    m_submitButton->setToolTip(
        AppShortcuts::tooltip(l10n::tr("changePasswordButtonLabel"), AppShortcut::Save));
    m_submitButton->setBusyIndicatorStyle({ activeTheme().colors.white, 18, 3 });
    formLayout->addWidget(m_submitButton);
    // The button is new and knows nothing of a request under way, so its busy look is set again
    // from the state. It has to follow the button's creation.
    setLoading(m_state.loading);

    auto* intro = new AppSectionIntro(
        l10n::tr("changePasswordButtonLabel"), l10n::tr("profileChangePassword"), QStringLiteral("SECURITY"));
    QWidget* body = PageLayout::formPageBody(intro, form, maxWidth);
    return new PageScaffold(
        new AppTopBar(l10n::tr("changePasswordButtonLabel"), AppTopBar::Leading::Back), body, nullptr);
}

// Needs the fields of a finished build. The texts are saved as typed, spaces included.
void ChangePasswordPage::keepState()
{
    for (int index = 0; index < FieldCount; ++index)
        m_state.texts[index] = m_fields[index]->text();
}

void ChangePasswordPage::submit()
{
    keepState();
    // Only these local copies are trimmed, and they are what is compared and sent: " abc " counts
    // as "abc" while the field keeps its spaces.
    const QString oldPassword = m_state.texts[OldPassword].trimmed();
    const QString newPassword = m_state.texts[NewPassword].trimmed();
    const QString confirmation = m_state.texts[Confirmation].trimmed();
    // Cleared before the checks, so a message from an earlier attempt does not stay on a field
    // that is right now.
    for (int index = 0; index < FieldCount; ++index)
        setFieldError(static_cast<Field>(index), {});

    // A later message replaces an earlier one on the same field.
    const bool valid = validationBlock([&](Validation& check) {
        check.when(
            oldPassword.isEmpty(), [&] { setFieldError(OldPassword, QStringLiteral("fieldMandatory")); });
        // Compared with the password the session keeps, without a request to the server. This is
        // why rememberNewPassword() has to update the session after a change.
        check.when(oldPassword != m_repository.sessionRepository.password(),
            [&] { setFieldError(OldPassword, QStringLiteral("changePasswordErrorOldPassword")); });
        check.when(
            newPassword.isEmpty(), [&] { setFieldError(NewPassword, QStringLiteral("fieldMandatory")); });
        check.when(newPassword == oldPassword,
            [&] { setFieldError(OldPassword, QStringLiteral("changePasswordErrorNewPasswordEqual")); });
        check.when(newPassword != confirmation,
            [&] { setFieldError(Confirmation, QStringLiteral("changePasswordErrorConfirmPassword")); });
        // Comes after the comparison: an empty confirmation beside a filled new password fails
        // both checks and ends with the mandatory message, not the mismatch.
        check.when(
            confirmation.isEmpty(), [&] { setFieldError(Confirmation, QStringLiteral("fieldMandatory")); });
    });
    if (!valid)
        return;
    runDetached(changePassword(newPassword), "Password change");
}

// The password is taken by value, so the coroutine owns a copy across its waits; the local string
// in submit() is gone by then.
QCoro::Task<> ChangePasswordPage::changePassword(QString newPassword)
{
    QPointer self(this);
    setLoading(true);
    try {
        co_await m_repository.userRepository.changePassword(newPassword);
    } catch (...) {
        // Logged before the page is checked, so a failure leaves a trace even when the user has
        // already left.
        qCWarning(lcUi).noquote() << "Error" << describeError(std::current_exception());
        if (self) {
            setLoading(false);
            // Causes are not told apart: whatever was thrown, all three fields get the same
            // message, and the typed texts stay for another try.
            for (int index = 0; index < FieldCount; ++index)
                setFieldError(static_cast<Field>(index), QStringLiteral("invalidCredential"));
        }
        co_return;
    }
    co_await rememberNewPassword(newPassword);
    if (!self)
        co_return;
    setLoading(false);
    QList<DialogButton> notice = PageDialogs::noticeButtons();
    co_await showDialogUtil(
        this, std::move(notice), l10n::tr("changePasswordDoneMessage"), l10n::tr("changePasswordDoneTitle"));
    // The page may have gone while the notice was open, and then there is nothing left to pop.
    if (self)
        AppRouter::of(this).pop();
}

QCoro::Task<> ChangePasswordPage::rememberNewPassword(QString newPassword)
{
    // The session keeps the password of the sign-in for the automatic sign-in at the next start
    // and for this page's old-password check; left as it was, both would use the replaced one.
    const SessionRepository& session = m_repository.sessionRepository;
    // The present session values go along unchanged; the password is the one new value.
    nlohmann::ordered_json fields {
        { "token", session.token().toStdString() },
        { "role", session.role().toStdString() },
        { "user_name", session.userName().toStdString() },
        { "user_last_name", session.userLastName().toStdString() },
        { "email", session.email().toStdString() },
        { "password", newPassword.toStdString() },
    };
    try {
        co_await m_repository.sessionRepository.setFields(std::move(fields));
    } catch (...) {
        // The server has the new password already; the next sign-in stores it again.
        qCWarning(lcSession).noquote()
            << "Storing the new password failed:" << describeError(std::current_exception());
    }
}

// The flag is kept in the state as well as on the button, so that build() can give a new button
// the same look.
void ChangePasswordPage::setLoading(bool loading)
{
    // The button stays enabled: a second press sends a second request.
    m_state.loading = loading;
    m_submitButton->setBusy(loading);
}

// State and widget are set together, so a rebuilt field shows the same message. An empty key
// clears the error.
void ChangePasswordPage::setFieldError(Field field, const QString& key)
{
    m_state.errors[field] = key;
    m_fields[field]->setErrorText(errorText(key));
}
