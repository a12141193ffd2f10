/*
 * Builds the sign-in form from m_state and runs the operations behind its buttons. Between builds
 * the field widgets hold the live text; keepState copies it into m_state and buildForm puts it
 * back, so a rebuild loses nothing. Submitting passes through submit, which checks the input, and
 * then signIn, which runs detached and navigates on success. setLoading and setErrors write
 * m_state and the widgets together, so both tell the same story before and after a rebuild.
 */
#include "pages/auth/SignInPage.h"

#include "core/DetachedTask.h"
#include "core/ValidationBlock.h"
#include "pages/auth/AuthRoutes.h"
#include "pages/chrome/LogoBadge.h"
#include "pages/chrome/PageLayout.h"
#include "pages/chrome/PasswordRecovery.h"
#include "pages/chrome/PasswordVisibilityButton.h"
#include "repository/Repository.h"
#include "ui/kit/ActiveTheme.h"
#include "ui/kit/AppButton.h"
#include "ui/kit/AppFormField.h"
#include "ui/kit/AppPageBackground.h"
#include "ui/kit/AppSectionIntro.h"
#include "ui/kit/AppSurfaceCard.h"
#include "ui/kit/ColorMath.h"
#include "ui/kit/TextEditingController.h"
#include "ui/kit/ThemedLabel.h"
#include "ui/shell/AppRouter.h"
#include "ui/shell/Translate.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int maxWidth = 540;
constexpr int cardInsets = 18;
constexpr qreal cardRadius = 28;
constexpr int orSpace = 12;

} // namespace

SignInPage::SignInPage(Repository& repository, QWidget* parent)
    : Page(parent)
    , m_repository(repository)
    , m_recoveryText(new TextEditingController(this))
{
    setObjectName(QStringLiteral("SignInRoute"));
    // In the constructor body virtual calls already reach this class's own build; from the Page
    // constructor they would not.
    rebuild();
}

QWidget* SignInPage::build()
{
    // Colours are read anew on each build, so a rebuild after a theme change picks up the new
    // ones.
    const VeltraColors& colors = activeTheme().colors;
    auto* column = new QWidget;
    auto* layout = PageLayout::tightColumn(column);
    layout->addWidget(new LogoBadge({ .size = 112,
                          .radius = 34,
                          .padding = 20,
                          .fillFrom = withOpacity(colors.white, 0.82),
                          .fillTo = withOpacity(colors.white, 0.82),
                          .border = withOpacity(colors.lineBeige, 0.80) }),
        0, Qt::AlignHCenter);
    layout->addSpacing(22);
    layout->addWidget(
        new AppSectionIntro(l10n::tr("signInWelcome"), l10n::tr("signInSubTitle"), QStringLiteral("VELTRA")));
    layout->addSpacing(20);
    layout->addWidget(new AppSurfaceCard(
        buildForm(), QMargins(cardInsets, cardInsets, cardInsets, cardInsets), cardRadius));
    layout->addSpacing(18);

    m_signInButton = new AppButton(
        l10n::tr("signIn"), [this] { submit(); }, activeTheme().scheme.primary);
    m_signInButton->setObjectName(QStringLiteral("signInButton"));
    layout->addWidget(m_signInButton);
    layout->addSpacing(12);

    m_recoveryButton = PageLayout::textButton(l10n::tr("profileRecoveryPassword"));
    m_recoveryButton->setObjectName(QStringLiteral("recoveryButton"));
    connect(m_recoveryButton, &QPushButton::clicked, this, &SignInPage::startRecovery);
    layout->addWidget(m_recoveryButton, 0, Qt::AlignHCenter);
    layout->addSpacing(8);

    auto* orRow = new QHBoxLayout;
    orRow->setSpacing(orSpace);
    orRow->addWidget(PageLayout::divider(), 1);
    orRow->addWidget(new ThemedLabel(l10n::tr("signInOr"), activeTheme().text.bodySmall));
    orRow->addWidget(PageLayout::divider(), 1);
    layout->addLayout(orRow);
    layout->addSpacing(16);

    // Pushed on top of this page, so going back from sign-up returns here, unlike the replaced
    // stack after a sign-in.
    m_signUpButton = new AppButton(
        l10n::tr("signInToSignUp"), [this] { AppRouter::of(this).push(AppRoute(AuthRoutes::signUp)); },
        Qt::transparent);
    m_signUpButton->setObjectName(QStringLiteral("signUpButton"));
    layout->addWidget(m_signUpButton);

    // Must come after the three buttons are made, because setLoading dereferences them. It applies
    // the kept flag to the new widgets, so a rebuild during a running sign-in stays busy.
    setLoading(m_state.loading);
    return new AppPageBackground(
        PageLayout::centredScrollingColumn(column, maxWidth), QMargins(16, 8, 16, 20), true, false);
}

QWidget* SignInPage::buildForm()
{
    auto* form = new QWidget;
    auto* layout = PageLayout::tightColumn(form);

    m_emailField = new AppFormField(l10n::tr("signInUsername"),
        { .icon = AppIcons::person,
            .errorText = errorText(m_state.emailError),
            .keyboardType = KeyboardType::EmailAddress });
    m_emailField->setObjectName(QStringLiteral("signInUsername"));
    m_emailField->setText(m_state.email);
    layout->addWidget(m_emailField);

    // Made before the field because the field takes it as its suffix; bind then links it back to
    // the finished field. The callback stores the choice in m_state, so a password shown in clear
    // is still shown after a rebuild.
    auto* visibility = new PasswordVisibilityButton(m_state.passwordVisible);
    m_passwordField = new AppFormField(l10n::tr("signInPassword"),
        { .icon = AppIcons::lock,
            .errorText = errorText(m_state.passwordError),
            .obscureText = !m_state.passwordVisible,
            .decoration = { .suffix = visibility } });
    m_passwordField->setObjectName(QStringLiteral("signInPassword"));
    m_passwordField->setText(m_state.password);
    visibility->bind(m_passwordField, [this](bool shown) { m_state.passwordVisible = shown; });
    layout->addWidget(m_passwordField);

    // Enter in either field takes the same path as the button.
    connect(m_emailField, &AppFormField::submitted, this, &SignInPage::submit);
    connect(m_passwordField, &AppFormField::submitted, this, &SignInPage::submit);
    return form;
}

// Keeps the texts exactly as typed; trimming happens on the copies in submit. Both fields must
// have been built.
void SignInPage::keepState()
{
    m_state.email = m_emailField->text();
    m_state.password = m_passwordField->text();
}

void SignInPage::submit()
{
    // Enter in a field reaches here too; the disabled button already keeps clicks out.
    if (m_state.loading)
        return;
    // Only the copy is trimmed, the field keeps its text. An e-mail of nothing but spaces becomes
    // empty here and so counts as missing.
    const QString email = m_emailField->text().trimmed();
    const QString password = m_passwordField->text().trimmed();
    setErrors({}, {});
    // The checks only collect translation keys, and one setErrors call then shows both. With an
    // empty e-mail and the password "abc" the keys are "fieldMandatory" and an empty one, which
    // leaves the password unmarked.
    QString emailError;
    QString passwordError;
    const bool valid = validationBlock([&](Validation& check) {
        check.when(email.isEmpty(), [&] { emailError = QStringLiteral("fieldMandatory"); });
        check.when(password.isEmpty(), [&] { passwordError = QStringLiteral("fieldMandatory"); });
    });
    setErrors(emailError, passwordError);
    if (!valid)
        return;
    runDetached(signIn(email, password), "Sign-in");
}

// The parameters are taken by value because the coroutine can still be running after submit has
// returned and its local strings are gone.
QCoro::Task<> SignInPage::signIn(QString email, QString password)
{
    // The exception is not examined: whatever failure arrives here marks both fields alike, so the
    // form does not say which of the two was wrong. Answering true asks for the reason to be shown
    // as well.
    const auto markCredentials = [this](std::exception_ptr) {
        setErrors(QStringLiteral("invalidCredential"), QStringLiteral("invalidCredential"));
        return true;
    };
    if (co_await runOperation(m_repository.userRepository.login(email, password), markCredentials))
        AppRouter::of(this).replaceStack(AppRoute(CommonRoutes::home));
}

void SignInPage::startRecovery()
{
    // The callback captures the user repository and not the page, so the request itself does not
    // depend on the page. The dialog edits m_recoveryText, which belongs to the page and is not
    // recreated by build.
    runDetached(recoverPassword(this, m_recoveryText,
                    [&users = m_repository.userRepository](
                        QString email) { return users.recoveryPassword(std::move(email)); }),
        "Password recovery");
}

// The stored flag is also what submit tests, so Enter is blocked together with the buttons. The
// recovery button is hidden while the others are only disabled.
void SignInPage::setLoading(bool loading)
{
    m_state.loading = loading;
    m_signInButton->setBusy(loading);
    m_signInButton->setEnabled(!loading);
    m_signUpButton->setEnabled(!loading);
    m_recoveryButton->setVisible(!loading);
}

// State keeps the keys and only the widgets get the resolved text, so a rebuild resolves them
// again through errorText.
void SignInPage::setErrors(const QString& emailError, const QString& passwordError)
{
    m_state.emailError = emailError;
    m_state.passwordError = passwordError;
    m_emailField->setErrorText(errorText(m_state.emailError));
    m_passwordField->setErrorText(errorText(m_state.passwordError));
}
