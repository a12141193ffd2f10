#include "pages/documents/DocumentListPage.h"

#include "core/AppContext.h"
#include "entity/DocumentModel.h"
#include "pages/chrome/AppBottomNavigation.h"
#include "pages/chrome/AppTopBar.h"
#include "pages/chrome/CommonRoutes.h"
#include "pages/chrome/PageLayout.h"
#include "pages/chrome/PageScaffold.h"
#include "pages/documents/PdfViewerPage.h"
#include "pages/documents/VideoPlayerPage.h"
#include "ui/kit/AppEmptyState.h"
#include "ui/kit/AppPageBackground.h"
#include "ui/kit/CardGridView.h"
#include "ui/shell/AppRouter.h"
#include "ui/shell/Translate.h"

#include <array>

namespace {

constexpr qreal maxTileWidth = 240;

constexpr std::array videoExtensions { "mp4", "webm", "mkv", "avi", "mov", "flv", "wmv", "3gp", "mpg", "mpeg",
    "m4v" };

} // namespace

DocumentListPage::DocumentListPage(const HttpClient& httpClient, QWidget* parent)
    : Page(parent)
    , m_httpClient(httpClient)
{
    setObjectName(QStringLiteral("DocumentListRoute"));
    rebuild();
}

DocumentListPage::Viewer DocumentListPage::viewerFor(const QString& documentExtension)
{
    if (documentExtension == QLatin1String("pdf"))
        return Viewer::Pdf;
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
    return new PageScaffold(new AppTopBar(l10n::tr("documentPage"), AppTopBar::Leading::None), background,
        new AppBottomNavigation(CommonRoutes::documentList));
}

QWidget* DocumentListPage::buildBody()
{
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
    for (const std::shared_ptr<DocumentModel>& document : documents)
        cards.push_back({ .title = document->documentTitle, .imageUrl = document->thumbUrl });
    m_grid->cards().setCards(std::move(cards));
    // The page's own copy of the list: the shared one may change while the page shows.
    connect(m_grid, &CardGridView::opened, this,
        [this, documents](int row) { open(*documents[std::size_t(row)]); });
    return PageLayout::fixedGridColumn(m_grid);
}

void DocumentListPage::open(const DocumentModel& document)
{
    switch (viewerFor(document.documentExtension)) {
    case Viewer::Pdf:
        AppRouter::of(this).pushPage(
            new PdfViewerPage(m_httpClient, document.documentUrl, document.documentName));
        break;
    case Viewer::Video:
        AppRouter::of(this).pushPage(new VideoPlayerPage(document.documentUrl, document.documentName));
        break;
    case Viewer::None:
        break;
    }
}
