/*
 * Shows the application's documents as a grid of picture cards, opens each in the viewer its
 * extension calls for, and downloads the list anew on request. refresh() starts
 * refreshDocuments(), which runs downloadDocuments() as the page's operation; that one updates the
 * shared list and rebuilds the page. viewerFor() decides both a card's tag and what opening it
 * does, so the two agree. m_refreshing, set through setLoading(), keeps a second refresh from
 * starting.
 */
#include "pages/documents/DocumentListPage.h"

#include "content/DocumentProvider.h"
#include "core/AppContext.h"
#include "core/DetachedTask.h"
#include "entity/DocumentModel.h"
#include "pages/chrome/AppBottomNavigation.h"
#include "pages/chrome/AppShortcuts.h"
#include "pages/chrome/AppTopBar.h"
#include "pages/chrome/CommonRoutes.h"
#include "pages/chrome/PageLayout.h"
#include "pages/chrome/PageScaffold.h"
#include "pages/documents/PdfViewerPage.h"
#include "pages/documents/VideoPlayerPage.h"
#include "repository/Repository.h"
#include "ui/kit/AppEmptyState.h"
#include "ui/kit/AppIconButton.h"
#include "ui/kit/AppPageBackground.h"
#include "ui/kit/CardGridView.h"
#include "ui/kit/SnackBar.h"
#include "ui/shell/AppRouter.h"
#include "ui/shell/Translate.h"

#include <QPointer>
#include <array>

namespace {

constexpr qreal maxTileWidth = 240;

// Entries must be lower case and without a dot: viewerFor() lowers the document's extension and
// compares the whole string.
constexpr std::array videoExtensions { "mp4", "webm", "mkv", "avi", "mov", "flv", "wmv", "3gp", "mpg", "mpeg",
    "m4v" };

} // namespace

namespace {

QString kindTag(DocumentListPage::Viewer viewer)
{
    switch (viewer) {
    case DocumentListPage::Viewer::Pdf:
        return l10n::tr("documentKindPdf");
    case DocumentListPage::Viewer::Video:
        return l10n::tr("documentKindVideo");
    case DocumentListPage::Viewer::None:
        // A document without a viewer gets an empty tag, yet its card stays in the grid and can be
        // opened.
        break;
    }
    return {};
}

} // namespace

DocumentListPage::DocumentListPage(Repository& repository, QWidget* parent)
    : Page(parent)
    , m_repository(repository)
{
    setObjectName(QStringLiteral("DocumentListRoute"));
    rebuild();
    AppShortcuts::install(this, AppShortcut::Refresh, [this] { refresh(); });
}

DocumentListPage::Viewer DocumentListPage::viewerFor(const QString& documentExtension)
{
    if (documentExtension == QLatin1String("pdf"))
        return Viewer::Pdf;
    // "MP4" becomes "mp4" and gives Video, while an empty or unlisted extension falls through to
    // None.
    const QString lowerCase = documentExtension.toLower();
    for (const char* video : videoExtensions) {
        if (lowerCase == QLatin1String(video))
            return Viewer::Video;
    }
    return Viewer::None;
}

QWidget* DocumentListPage::build()
{
    auto* background = new AppPageBackground(buildBody(), QMargins(16, 8, 16, 20), false, false);
    auto* topBar = new AppTopBar(l10n::tr("documentPage"), AppTopBar::Leading::None);
    AppIconButton* refreshButton
        = topBar->addIconAction(AppIcons::refresh, l10n::tr("documentRefresh"), [this] { refresh(); });
    refreshButton->setObjectName(QStringLiteral("documentRefreshButton"));
    refreshButton->setToolTip(AppShortcuts::tooltip(l10n::tr("documentRefresh"), AppShortcut::Refresh));
    // The button is made anew on each build, and downloadDocuments() rebuilds while the operation
    // is still running, so the new button takes its state from the flag instead of starting out
    // enabled.
    refreshButton->setEnabled(!m_refreshing);
    m_refreshButton = refreshButton;
    return new PageScaffold(topBar, background, new AppBottomNavigation(CommonRoutes::documentList));
}

QWidget* DocumentListPage::buildBody()
{
    // Cleared first because the empty branch returns without making a grid, and the pointer would
    // otherwise still name the one from the build before.
    m_grid = nullptr;
    const auto& documents = appContext().documents;
    if (documents.empty()) {
        auto* empty = new AppEmptyState(l10n::tr("pageEmpty"), AppIcons::libraryBooks);
        empty->setObjectName(QStringLiteral("documentsEmpty"));
        return empty;
    }
    m_grid = new CardGridView(buildResponsiveCardGridDelegate(maxTileWidth));
    m_grid->setObjectName(QStringLiteral("documentGrid"));
    m_grid->setAccessibleName(l10n::tr("documentPage"));
    std::vector<PictureCard> cards;
    cards.reserve(documents.size());
    for (const std::shared_ptr<DocumentModel>& document : documents) {
        // One card per document, in list order: the opened handler uses the card's row as an index
        // into the same list, so skipping or sorting cards here alone would open the wrong
        // document.
        cards.push_back({ .title = document->documentTitle,
            .imageUrl = document->thumbUrl,
            .tag = kindTag(viewerFor(document->documentExtension)) });
    }
    m_grid->cards().setCards(std::move(cards));
    // The page's own copy of the list: the shared one may change while the page shows.
    connect(m_grid, &CardGridView::opened, this,
        [this, documents](int row) { open(*documents[std::size_t(row)]); });
    // The grid view scrolls itself, so it gets the fixed column and not a scrolling one.
    return PageLayout::fixedGridColumn(m_grid);
}

void DocumentListPage::open(const DocumentModel& document)
{
    switch (viewerFor(document.documentExtension)) {
    case Viewer::Pdf:
        AppRouter::of(this).pushPage(new PdfViewerPage(m_repository.httpClient,
            MediaDocumentCopies(appContext().pathOf(QStringLiteral("media"))), document));
        break;
    case Viewer::Video:
        AppRouter::of(this).pushPage(new VideoPlayerPage(document.documentUrl, document.documentName));
        break;
    case Viewer::None:
        // No page is pushed here; the message names the extension that has no viewer.
        showSnackBar(this, l10n::tr("documentKindUnsupported").arg(document.documentExtension));
        break;
    }
}

void DocumentListPage::refresh()
{
    // Needed besides the disabled button, because the keyboard shortcut calls this directly.
    if (m_refreshing)
        return;
    runDetached(refreshDocuments(), "Refreshing the documents");
}

QCoro::Task<> DocumentListPage::refreshDocuments()
{
    // The page can be destroyed while the coroutine is suspended, so members are touched after the
    // wait only if this guard still holds.
    QPointer self(this);
    // The operation's result is not looked at: refreshed() is emitted after a download that
    // reported failure too, as long as the page is there.
    co_await runOperation(downloadDocuments());
    if (self)
        Q_EMIT refreshed();
}

QCoro::Task<> DocumentListPage::downloadDocuments()
{
    QPointer self(this);
    // A local of the coroutine, so the provider lives on across the wait until its download has
    // ended.
    const DocumentProvider provider(
        m_repository.httpClient, m_repository.documentRepository, m_repository.documentDatabaseRepository);
    const auto documents = co_await provider.getDocuments(QStringLiteral("media"));
    if (!self)
        co_return;
    // The order matters: the list is updated and the page rebuilt before a failure is thrown
    // again, so the page shows the outcome even then, and the exception still reaches the
    // operation that awaits this task.
    documents.showIn(appContext().documents);
    rebuild();
    documents.rethrowFailure();
}

void DocumentListPage::setLoading(bool loading)
{
    // The flag outlives the button, which a rebuild replaces; build() reads it to set up the next
    // one.
    m_refreshing = loading;
    if (m_refreshButton)
        m_refreshButton->setEnabled(!loading);
}
