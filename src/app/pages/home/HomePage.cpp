/*
 * Builds the home tab from a welcome card, two counter cards and a contact panel, then runs its
 * start-up work in coroutines. After the first frame start() loads the shared lists or, on a later
 * visit, only makes sure the book is filled, and then asks the server for a newer version. The
 * counters hold no state of their own: showCounters() reads the book and the shared document list
 * again after each book signal and after a load. start(), loadData() and checkVersion() keep a
 * QPointer to the page and test it after waiting, since the page may be gone by then.
 */
#include "pages/home/HomePage.h"

#include "content/DocumentProvider.h"
#include "content/WishlistBook.h"
#include "core/AppContext.h"
#include "core/DetachedTask.h"
#include "core/ServiceLocator.h"
#include "pages/chrome/AppBottomNavigation.h"
#include "pages/chrome/AppShortcuts.h"
#include "pages/chrome/AppTopBar.h"
#include "pages/chrome/CommonRoutes.h"
#include "pages/chrome/LoadingView.h"
#include "pages/chrome/LogoBadge.h"
#include "pages/chrome/PageDialogs.h"
#include "pages/chrome/PageLayout.h"
#include "pages/chrome/PageScaffold.h"
#include "pages/home/ContactTile.h"
#include "pages/home/UpdateOffer.h"
#include "platform/UrlLauncher.h"
#include "repository/Repository.h"
#include "ui/kit/ActiveTheme.h"
#include "ui/kit/AppIconButton.h"
#include "ui/kit/AppKpiCard.h"
#include "ui/kit/AppPageBackground.h"
#include "ui/kit/AppSectionIntro.h"
#include "ui/kit/AppSurfaceCard.h"
#include "ui/kit/ColorMath.h"
#include "ui/kit/ThemedLabel.h"
#include "ui/shell/AppRouter.h"
#include "ui/shell/DialogUtil.h"
#include "ui/shell/Translate.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

constexpr int cardInsets = 18;
constexpr qreal cardRadius = 28;
constexpr int sectionGap = 16;
constexpr int pairGap = 14;
// The values are ARGB with an alpha of 0xFF, so the colours are fully opaque.
const QColor documentColor = QColor::fromRgba(0xFF8C5B34);
const QColor callColor = QColor::fromRgba(0xFF2D74DA);
const QColor messageColor = QColor::fromRgba(0xFF2F8A57);

QMargins cardMargins()
{
    return { cardInsets, cardInsets, cardInsets, cardInsets };
}

DocumentProvider documentProvider(Repository& repository)
{
    return { repository.httpClient, repository.documentRepository, repository.documentDatabaseRepository };
}

} // namespace

HomePage::HomePage(Repository& repository, WishlistBook& book, QWidget* parent)
    : Page(parent)
    , m_repository(repository)
    , m_book(book)
    // A later visit shows the shared lists at once; only the first one waits for its load.
    , m_loading(appContext().firstHomeLoad)
{
    setObjectName(QStringLiteral("HomeRoute"));
    AppShortcuts::install(this, AppShortcut::SearchEverywhere, [this] { openSearch(); });
    // The widgets come before the connections, because showCounters() writes to the counter cards
    // without testing them for null.
    rebuild();
    connect(&book, &WishlistBook::wasReset, this, &HomePage::showCounters);
    connect(&book, &WishlistBook::inserted, this, &HomePage::showCounters);
    connect(&book, &WishlistBook::removed, this, &HomePage::showCounters);
    connect(&book, &WishlistBook::changed, this, &HomePage::showCounters);
}

QWidget* HomePage::build()
{
    // m_body has to be set before setLoading(), which writes through it. Passing m_loading back in
    // carries the current state over to the new view, so a rebuild during the first load still
    // shows it as loading.
    m_body = new LoadingView(PageLayout::scrollingColumn(buildContent(), PageLayout::readingWidth));
    setLoading(m_loading);

    auto* background = new AppPageBackground(m_body, QMargins(16, 8, 16, 20), false, true);
    auto* topBar = new AppTopBar(l10n::tr("homePage"), AppTopBar::Leading::None);
    AppIconButton* search
        = topBar->addIconAction(AppIcons::search, l10n::tr("searchEverywhere"), [this] { openSearch(); });
    search->setObjectName(QStringLiteral("searchEverywhereAction"));
    search->setToolTip(AppShortcuts::tooltip(l10n::tr("searchEverywhere"), AppShortcut::SearchEverywhere));
    return new PageScaffold(topBar, background, new AppBottomNavigation(CommonRoutes::home));
}

QWidget* HomePage::buildContent()
{
    const VeltraColors& colors = activeTheme().colors;
    auto* column = new QWidget;
    auto* layout = PageLayout::tightColumn(column);

    auto* welcome = new QWidget;
    auto* welcomeRow = new QHBoxLayout(welcome);
    welcomeRow->setContentsMargins(0, 0, 0, 0);
    welcomeRow->setSpacing(16);
    // The stretch of 1 gives the intro all the width that the badge does not need.
    welcomeRow->addWidget(
        new AppSectionIntro(l10n::tr("homePage"), l10n::tr("splashSubTitle"), QStringLiteral("VELTRA")), 1);
    welcomeRow->addWidget(new LogoBadge({ .size = 92,
        .radius = 28,
        .padding = 16,
        .fillFrom = withOpacity(colors.white, 0.72),
        .fillTo = withOpacity(colors.white, 0.72),
        .border = withOpacity(colors.lineBeige, 0.80) }));
    layout->addWidget(new AppSurfaceCard(welcome, cardMargins(), cardRadius));
    layout->addSpacing(sectionGap);

    auto* counters = new QHBoxLayout;
    counters->setSpacing(pairGap);
    // Both cards start with an empty value, which showCounters() fills in below. Their taps
    // replace the route stack, whereas the search is pushed on top of it.
    m_wishlistCounter = new AppKpiCard(
        l10n::tr("homePageWishlistOpened"), QString(), AppIcons::shoppingBag,
        [this] { AppRouter::of(this).replaceStack(AppRoute(CommonRoutes::wishlistList)); },
        colors.brandTerracotta);
    m_wishlistCounter->setObjectName(QStringLiteral("wishlistCounter"));
    m_documentCounter = new AppKpiCard(
        l10n::tr("homePageDocumentNew"), QString(), AppIcons::libraryBooks,
        [this] { AppRouter::of(this).replaceStack(AppRoute(CommonRoutes::documentList)); }, documentColor);
    m_documentCounter->setObjectName(QStringLiteral("documentCounter"));
    counters->addWidget(m_wishlistCounter, 1);
    counters->addWidget(m_documentCounter, 1);
    layout->addLayout(counters);
    m_waitingCount = new ThemedLabel(QString(), activeTheme().text.bodyMedium);
    m_waitingCount->setObjectName(QStringLiteral("waitingCount"));
    layout->addSpacing(8);
    layout->addWidget(m_waitingCount);
    // This call needs both cards and the waiting label to exist, so it stays below the creation of
    // all three.
    showCounters();
    layout->addSpacing(sectionGap);

    layout->addWidget(buildContactPanel());
    layout->addStretch(1);
    return column;
}

QWidget* HomePage::buildContactPanel()
{
    auto* contact = new QWidget;
    auto* layout = PageLayout::tightColumn(contact);
    layout->addWidget(new AppSectionIntro(l10n::tr("homePageContactNumber"),
        appContext().settings.supportPhoneDisplay, QStringLiteral("VELTRA CARE")));
    layout->addSpacing(18);

    auto* tiles = new QHBoxLayout;
    tiles->setSpacing(pairGap);
    auto* call = new ContactTile(AppIcons::phone, l10n::tr("numberToCall"), callColor,
        [this] { runDetached(showNumber("numberToCall"), "Showing the support number"); });
    call->setObjectName(QStringLiteral("callTile"));
    auto* message = new ContactTile(AppIcons::whatsapp, l10n::tr("numberToSendWhatsapp"), messageColor,
        [this] { runDetached(showNumber("numberToSendWhatsapp"), "Showing the support number"); });
    message->setObjectName(QStringLiteral("messageTile"));
    tiles->addWidget(call, 1);
    tiles->addWidget(message, 1);
    layout->addLayout(tiles);
    return new AppSurfaceCard(contact, cardMargins(), cardRadius);
}

void HomePage::afterFirstFrame()
{
    runDetached(start(), "The home page's start");
}

// The shared flag is cleared before the wait, not after it, so a home page opened while the first
// load is still running takes the other branch and does not load a second time.
QCoro::Task<> HomePage::start()
{
    QPointer self(this);
    if (appContext().firstHomeLoad) {
        appContext().firstHomeLoad = false;
        co_await loadData();
        if (!self)
            co_return;
    } else {
        // A page constructed while the flag was still set begins in the loading state. If another
        // page cleared the flag before this one's first frame, this call is what ends that state.
        setLoading(false);
        runReportingFailure(this, [this] { m_book.ensureFilled(); });
    }
    // Failures of the check (offline, a malformed answer) only reach the debug log.
    co_await checkVersion();
}

// The counters are refreshed here as well as on the book's signals, because no signal connected in
// this class reports a change of the document list.
QCoro::Task<> HomePage::loadData()
{
    QPointer self(this);
    co_await runOperation(refreshSharedLists());
    if (self)
        showCounters();
}

QCoro::Task<> HomePage::refreshSharedLists()
{
    // The provider is a local of the coroutine, so it lives until the request made through it has
    // ended.
    const DocumentProvider provider = documentProvider(m_repository);
    const auto documents = co_await provider.getDocuments(QStringLiteral("media"));
    documents.showIn(appContext().documents);
    // The book is filled before the documents' failure is raised. Raising it first would leave the
    // wishlists unloaded whenever the document request fails.
    m_book.fill();
    // The stored copy is in place; the failure still shows in the snack bar.
    documents.rethrowFailure();
}

QCoro::Task<> HomePage::checkVersion()
{
    QPointer self(this);
    const nlohmann::ordered_json version = co_await m_repository.userRepository.getVersion();
    if (!self)
        co_return;
    // With version 1.4.0 running, an answer of {"version": "1.5.0", "mandatory": true} gives a
    // mandatory offer, while {"version": "1.4.0"} gives none and the check ends without a dialog.
    const std::optional<UpdateOffer> offer = offeredUpdate(appContext().packageInfo.version, version);
    if (!offer)
        co_return;
    QList<DialogButton> buttons = PageDialogs::updateButtons(offer->mandatory);
    const DialogValue answer = co_await showDialogUtil(
        this, std::move(buttons), l10n::tr("newVersionAvailableMessage"), l10n::tr("newVersionAvailable"));
    // Only an answer of true goes on to the download. The page is tested first, as it may have
    // been closed while the dialog was open.
    if (!self || answer != DialogValue(true))
        co_return;
    // Whether or not the system reports a browser, the offer counts as taken.
    ServiceLocator::instance().get<UrlLauncher>().launchUrl(QUrl(appContext().settings.newVersionUrl));
    if (offer->mandatory)
        window()->close();
}

// Both contact tiles end here: they show the compact form of the number under the tile's own
// caption and start no call or message themselves. The key is held as a plain pointer, so callers
// pass a string literal, which outlives the coroutine.
QCoro::Task<> HomePage::showNumber(const char* titleKey)
{
    QList<DialogButton> notice = PageDialogs::noticeButtons();
    co_await showDialogUtil(
        this, std::move(notice), appContext().settings.supportPhoneCompact, l10n::tr(titleKey));
}

// The state is stored as well as shown, so that build() can apply it to a new view.
void HomePage::setLoading(bool loading)
{
    m_loading = loading;
    m_body->setLoading(loading);
}

void HomePage::showCounters()
{
    m_wishlistCounter->setValue(QString::number(m_book.unsentCount()));
    m_documentCounter->setValue(QString::number(appContext().documents.size()));
    // With 2 waiting wishlists the line shows with 2 in place of its %1; with 0 it is hidden.
    const int waiting = m_book.waitingCount();
    m_waitingCount->setText(l10n::tr("homePageWishlistWaiting").arg(waiting));
    m_waitingCount->setVisible(waiting > 0);
}

void HomePage::openSearch()
{
    (void)AppRouter::of(this).push(AppRoute(SearchEverywhereRouteArgs {}));
}
