/*
 * Shows whose session is open, what the running client is, and a column of account actions. The
 * three sections are put together afresh on a build from the session, the application context and
 * the translations, so a change in those shows only after the next rebuild. A row either opens
 * another page or starts a detached coroutine. Log-out and erasure both ask through confirm first
 * and both finish in endSession, but erasure gets there only once deleteUser has succeeded.
 */
#include "pages/profile/ProfilePage.h"

#include "content/WishlistBook.h"
#include "core/AppContext.h"
#include "core/DetachedTask.h"
#include "pages/chrome/AppBottomNavigation.h"
#include "pages/chrome/AppTopBar.h"
#include "pages/chrome/LoadingView.h"
#include "pages/chrome/PageDialogs.h"
#include "pages/chrome/PageLayout.h"
#include "pages/chrome/PageScaffold.h"
#include "pages/chrome/PasswordRecovery.h"
#include "pages/chrome/ToolkitTexts.h"
#include "pages/profile/AboutText.h"
#include "pages/profile/ActionRow.h"
#include "pages/profile/LicencesPage.h"
#include "pages/profile/ProfileRoutes.h"
#include "repository/Repository.h"
#include "ui/kit/ActiveTheme.h"
#include "ui/kit/AppPageBackground.h"
#include "ui/kit/AppSurfaceCard.h"
#include "ui/kit/TextEditingController.h"
#include "ui/kit/ThemedLabel.h"
#include "ui/shell/App.h"
#include "ui/shell/AppRouter.h"
#include "ui/shell/DialogUtil.h"
#include "ui/shell/Translate.h"

#include <QDate>
#include <QVBoxLayout>

namespace {

constexpr qreal cardRadius = 28;

// A question with the confirming and the cancelling button; true when confirmed.
QCoro::Task<bool> confirm(QWidget* page, const char* messageKey, PageDialogs::Confirming confirming)
{
    QList<DialogButton> question = PageDialogs::confirmButtons(confirming);
    // After this wait nothing of the page is used, so it may already be gone when the answer
    // comes. The callers have to check that for themselves.
    const DialogValue answer = co_await showDialogUtil(
        page, std::move(question), l10n::tr(messageKey), l10n::tr("alertDialogAttention"));
    // Only an answer equal to true confirms; whatever else the dialog returns counts as a refusal.
    co_return answer == DialogValue(true);
}

} // namespace

ProfilePage::ProfilePage(Repository& repository, WishlistBook& book, QWidget* parent)
    : Page(parent)
    , m_repository(repository)
    , m_book(book)
    , m_recoveryText(new TextEditingController(this))
{
    setObjectName(QStringLiteral("ProfileRoute"));
    // Runs last because the members have to be set before the widgets are made. The recovery text
    // controller belongs to the page and not to a build, so a rebuild does not lose the typed
    // address.
    rebuild();
}

QWidget* ProfilePage::build()
{
    auto* about = new QWidget;
    auto* aboutLayout = PageLayout::tightColumn(about);
    aboutLayout->addWidget(buildAccount());
    aboutLayout->addWidget(PageLayout::divider());
    aboutLayout->addWidget(buildAbout());
    aboutLayout->addWidget(buildActions());
    aboutLayout->addStretch(1);
    // The scroll area sits inside the card, so the sections move while the card, the top bar and
    // the navigation stay in place.
    auto* card = new AppSurfaceCard(PageLayout::scrolling(about), QMargins(8, 12, 8, 12), cardRadius);
    m_body = new LoadingView(new AppPageBackground(
        PageLayout::fixedColumn(card, PageLayout::readingWidth), QMargins(16, 8, 16, 20), false, false));
    // A fresh LoadingView knows nothing of an operation that is still running, so the kept flag is
    // applied again. This has to follow the assignment of m_body, which setLoading dereferences.
    setLoading(m_loading);

    return new PageScaffold(new AppTopBar(l10n::tr("profilePage"), AppTopBar::Leading::None), m_body,
        new AppBottomNavigation(CommonRoutes::profile));
}

// Reads the session once per build. The name line joins both names with a space and trims the
// result: "Ada" with an empty last name gives "Ada " and shows as "Ada", and two empty names give
// an empty line.
QWidget* ProfilePage::buildAccount()
{
    const VeltraTheme& theme = activeTheme();
    const SessionRepository& session = m_repository.sessionRepository;
    auto* account = new QWidget;
    auto* layout = new QVBoxLayout(account);
    layout->setContentsMargins(24, 12, 24, 12);
    layout->setSpacing(2);
    const auto addLine = [&](const char* objectName, const QString& text, const TextStyle& style) {
        auto* line = new ThemedLabel(text, style);
        line->setObjectName(QString::fromLatin1(objectName));
        // Lets the user mark and copy a line, the e-mail for instance.
        line->setTextInteractionFlags(Qt::TextSelectableByMouse);
        layout->addWidget(line);
    };
    addLine("signedInAs", l10n::tr("profileSignedInAs"), theme.text.labelLarge);
    // On a shared computer the page says whose session this is.
    addLine("accountName", (session.userName() + u' ' + session.userLastName()).trimmed(),
        theme.text.titleMedium);
    addLine("accountEmail", session.email(), theme.text.bodyMedium);
    // A session without a role gets no label at all, since an empty one would still take up a line
    // in the layout.
    if (!session.role().isEmpty())
        addLine("accountRole", session.role(), theme.text.bodySmall);
    return account;
}

QWidget* ProfilePage::buildAbout()
{
    const VeltraTheme& theme = activeTheme();
    const AppContext& context = appContext();
    // One map fills both the version and the legal template, so the two lines agree. The year is
    // read here, so a page left open over New Year keeps the old one until it is rebuilt.
    const QMap<QString, QString> values
        = AboutText::values(context.packageInfo, context.settings.companyName, QDate::currentDate().year());

    auto* about = new QWidget;
    auto* layout = PageLayout::tightColumn(about);

    auto* heading = new QWidget;
    auto* headingLayout = new QVBoxLayout(heading);
    headingLayout->setContentsMargins(24, 18, 24, 18);
    headingLayout->setSpacing(0);
    const TextStyle headlineSmall { 24, QFont::Normal, 1.33, theme.colors.deepBrown };
    auto* name = new ThemedLabel(App::title.toString(), headlineSmall);
    name->setObjectName(QStringLiteral("applicationName"));
    headingLayout->addWidget(name);
    auto* version = new ThemedLabel(
        AboutText::render(QString::fromLatin1(AboutText::versionTemplate), values), theme.text.bodyMedium);
    version->setObjectName(QStringLiteral("versionLine"));
    headingLayout->addWidget(version);
    headingLayout->addSpacing(18);
    auto* legal
        = new ThemedLabel(AboutText::render(context.settings.legalTemplate, values), theme.text.bodySmall);
    legal->setObjectName(QStringLiteral("legalLine"));
    headingLayout->addWidget(legal);
    layout->addWidget(heading);

    layout->addWidget(PageLayout::divider());
    auto* description = new ThemedLabel(context.settings.companyName, theme.text.bodyMedium);
    description->setObjectName(QStringLiteral("description"));
    description->setAlignment(Qt::AlignJustify);
    description->setContentsMargins(24, 8, 24, 8);
    layout->addWidget(description);
    layout->addWidget(PageLayout::divider());
    return about;
}

QWidget* ProfilePage::buildActions()
{
    const VeltraColors& colors = activeTheme().colors;
    auto* actions = new QWidget;
    auto* layout = PageLayout::tightColumn(actions);
    layout->setContentsMargins(0, 8, 0, 0);
    const auto addRow = [&](const char* objectName, AppIcon icon, const QString& title, ActionRow::Look look,
                            std::function<void()> action) {
        // The action is moved into the row, so each call has to bring its own callable.
        auto* row = new ActionRow(icon, title, look, std::move(action));
        row->setObjectName(QString::fromLatin1(objectName));
        layout->addWidget(row);
    };
    addRow("changePassword", AppIcons::password, l10n::tr("profileChangePassword"), {},
        [this] { AppRouter::of(this).push(AppRoute(ProfileRoutes::changePassword)); });
    // The sending callback holds the user repository and not the page, so it does not reach
    // through the page when it runs. The controller is handed over as well, which lets the dialog
    // start from the address typed before.
    addRow("recoverPassword", AppIcons::lock, l10n::tr("profileRecoveryPassword"), {}, [this] {
        runDetached(recoverPassword(this, m_recoveryText,
                        [&users = m_repository.userRepository](
                            QString email) { return users.recoveryPassword(std::move(email)); }),
            "Password recovery");
    });
    // The licences page is pushed as a finished widget, because registerProfileRoutes gives it no
    // route.
    addRow("licences", AppIcons::favorite, ToolkitTexts::openSourceLicences.toString(), { .chevron = true },
        [this] { AppRouter::of(this).pushPage(new LicencesPage); });
    addRow("logout", AppIcons::logout, l10n::tr("logout"), {}, [this] { runDetached(logOut(), "Log-out"); });
    addRow("eraseAccount", AppIcons::trash, l10n::tr("eraseAccountRequest"),
        { .iconColor = colors.errorRed, .textColor = colors.errorRed },
        [this] { runDetached(eraseAccount(), "Account erasure"); });
    return actions;
}

QCoro::Task<> ProfilePage::logOut()
{
    // The page can be deleted while the question is open, so the pointer is tested before any
    // member is touched.
    QPointer self(this);
    const bool confirmed = co_await confirm(this, "logoutWarningMessage", PageDialogs::Confirming::Harmless);
    if (!self || !confirmed)
        co_return;
    endSession();
}

void ProfilePage::endSession()
{
    // The store and the files stay; only the session goes, and with it the account's wishlists
    // and what the item list was narrowed to.
    m_book.clear();
    // Assigning an empty value puts every choice back to its default, so the next user does not
    // start with this one's filters.
    appContext().itemListChoices = {};
    // Not awaited: the sign-in page appears without waiting for the session to be removed.
    runDetached(m_repository.sessionRepository.logout(), "Removing the session");
    // Comes last because it takes this page off the stack. The whole stack is replaced, so going
    // back cannot lead to a page of the ended session.
    AppRouter::of(this).replaceStack(AppRoute(CommonRoutes::signIn));
}

QCoro::Task<> ProfilePage::eraseAccount()
{
    QPointer self(this);
    const bool confirmed
        = co_await confirm(this, "eraseAccountRequestMessage", PageDialogs::Confirming::Destroys);
    if (!self || !confirmed)
        co_return;
    // When the deletion fails, the session is kept and the user stays on this page.
    if (!co_await runOperation(m_repository.userRepository.deleteUser()))
        co_return;
    endSession();
}

void ProfilePage::setLoading(bool loading)
{
    // Stored as well as shown, because build needs the value for the next LoadingView.
    m_loading = loading;
    m_body->setLoading(loading);
}
