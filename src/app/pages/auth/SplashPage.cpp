/*
 * Shows the brand card, then decides in a coroutine which route follows. Once the first frame is
 * up, decide() runs the start-up notices one by one, loads the stored session, tries to renew it
 * over the network, and finally swaps the whole router stack for the chosen route. The page can be
 * destroyed at any suspension, so both coroutines hold a QPointer to it and test that before they
 * touch the page again. The repository is held by reference and has to outlive the running
 * coroutine, not just the page.
 */
#include "pages/auth/SplashPage.h"

#include "core/AppContext.h"
#include "core/DetachedTask.h"
#include "core/ErrorDescription.h"
#include "core/LogCategories.h"
#include "pages/auth/SplashBusyBar.h"
#include "pages/auth/StoredDateTime.h"
#include "pages/chrome/CommonRoutes.h"
#include "pages/chrome/LogoBadge.h"
#include "pages/chrome/PageDialogs.h"
#include "pages/chrome/PageLayout.h"
#include "repository/Repository.h"
#include "server/ErrorManagement.h"
#include "ui/kit/ActiveTheme.h"
#include "ui/kit/AppPageBackground.h"
#include "ui/kit/AppSectionIntro.h"
#include "ui/kit/AppSurfaceCard.h"
#include "ui/kit/ColorMath.h"
#include "ui/shell/AppRouter.h"
#include "ui/shell/DialogUtil.h"
#include "ui/shell/Translate.h"

#include <QPointer>
#include <QVBoxLayout>
#include <utility>

namespace {

constexpr int maxWidth = 520;
constexpr int cardInsets = 26;
constexpr qreal cardRadius = 28;
constexpr int sectionGap = 22;

} // namespace

SplashPage::SplashPage(Repository& repository, QWidget* parent)
    : Page(parent)
    , m_repository(repository)
{
    setObjectName(QStringLiteral("SplashRoute"));
    rebuild();
}

QWidget* SplashPage::build()
{
    const VeltraColors& colors = activeTheme().colors;
    auto* column = new QWidget;
    auto* layout = PageLayout::tightColumn(column);
    layout->addWidget(new LogoBadge({ .size = 108,
                          .radius = 30,
                          .padding = 20,
                          .fillFrom = withOpacity(colors.brandTerracotta, 0.14),
                          .fillTo = withOpacity(colors.sand, 0.32) }),
        0, Qt::AlignHCenter);
    layout->addSpacing(sectionGap);
    layout->addWidget(
        new AppSectionIntro(l10n::tr("splashTitle"), l10n::tr("splashSubTitle"), QStringLiteral("VELTRA")));
    layout->addSpacing(sectionGap);
    layout->addWidget(new SplashBusyBar);

    auto* card
        = new AppSurfaceCard(column, QMargins(cardInsets, cardInsets, cardInsets, cardInsets), cardRadius);
    return new AppPageBackground(
        PageLayout::centredScrollingColumn(card, maxWidth), QMargins(16, 8, 16, 20), true, false);
}

// Nothing awaits the task here, so decide() has to cope by itself with failures of the session
// steps and with the page going away.
void SplashPage::afterFirstFrame()
{
    runDetached(decide(), "The start-up decision");
}

QCoro::Task<bool> SplashPage::showStartupNotices()
{
    QPointer self(this);
    // Takes the notices out of the shared context before the first dialog opens, so a later splash
    // page doesn't repeat them and the loop walks a list that nothing else can change while it
    // waits.
    const std::vector<StartupNotice> notices = std::exchange(appContext().startupNotices, {});
    for (const StartupNotice& notice : notices) {
        QList<DialogButton> buttons = PageDialogs::noticeButtons();
        // The two-argument arg() fills both places in one pass, so a folder path that happens to
        // contain "%2" is not substituted again.
        co_await showDialogUtil(this, std::move(buttons),
            l10n::tr(notice.messageKey).arg(notice.folder, notice.reason), l10n::tr(notice.titleKey));
        // The next round would use this page as the dialog's parent, so stop as soon as it is
        // gone.
        if (!self)
            co_return false;
    }
    co_return true;
}

QCoro::Task<> SplashPage::decide()
{
    QPointer self(this);
    if (!co_await showStartupNotices())
        co_return;
    // Sign-in is the answer unless a logged-in session is found, which also covers init()
    // throwing.
    RouteDefinition next = CommonRoutes::signIn;
    try {
        Repository& repo = m_repository;
        co_await repo.sessionRepository.init();
        // A text that can't be parsed leaves the context's earlier value in place.
        if (const auto stored = parseStoredDateTime(repo.sessionRepository.lastDownloadItem()))
            appContext().lastItemsDownload = stored;
        if (repo.sessionRepository.isUserLogged()) {
            // Set before the network steps, because an exception from them skips the rest of the
            // block: after a timeout next is still home, and only a refusal turns it back to
            // sign-in.
            next = CommonRoutes::home;
            if (co_await repo.httpClient.checkInternetConnection())
                co_await repo.userRepository.login(QString(), QString(), true);
        }
    } catch (...) {
        // The stored session stays as it is, so the next start tries again. Only the portal's
        // own refusal of it leads to sign-in; a portal that cannot be asked (down, refusing the
        // connection, timing out, failing TLS or answering 5xx) leaves the user working with the
        // stored session, as offline.
        const std::exception_ptr error = std::current_exception();
        if (isServerRefusal(error))
            next = CommonRoutes::signIn;
        qCInfo(lcUi).noquote() << "Automatic sign-in failed:" << describeError(error)
                               << (next == CommonRoutes::home ? "(going on with the stored session)" : "");
    }
    if (self)
        AppRouter::of(self).replaceStack(AppRoute(next));
}
