/*
 * Builds a grid with a card per document; a card's action prepares that document and pushes the
 * viewer with the result. The page is rebuilt when a page opened above it closes, so that the
 * chart action follows the wishlist's rows. openCatalogue and openAbove can resume after the page
 * is gone, so they check a QPointer before they touch it again.
 */
#include "pages/brand/WishlistPdfBrandPage.h"

#include "content/PdfBrandPreparation.h"
#include "core/AppContext.h"
#include "core/DetachedTask.h"
#include "pages/brand/BrandPreparationDialogs.h"
#include "pages/brand/BrandRoutes.h"
#include "pages/chrome/AppTopBar.h"
#include "pages/chrome/CardGridKeyNavigation.h"
#include "pages/chrome/PageLayout.h"
#include "pages/chrome/PageScaffold.h"
#include "pages/items/WishlistChartAction.h"
#include "ui/kit/AppCard.h"
#include "ui/kit/AppEmptyState.h"
#include "ui/kit/AppPageBackground.h"
#include "ui/kit/ResponsiveCardGrid.h"
#include "ui/shell/AppRouter.h"
#include "ui/shell/Translate.h"

#include <QCoroFuture>
#include <QPointer>

namespace {

constexpr qreal maxTileWidth = 240;

} // namespace

WishlistPdfBrandPage::WishlistPdfBrandPage(Repository& repository,
    QList<std::shared_ptr<DocumentModel>> documents, std::shared_ptr<WishlistModel> wishlist, QWidget* parent)
    : Page(parent)
    , m_repository(repository)
    , m_documents(std::move(documents))
    , m_wishlist(std::move(wishlist))
{
    setObjectName(QStringLiteral("WishlistPdfBrandRoute"));
    // Comes after the members are set, as build reads the documents and the wishlist.
    rebuild();
}

QWidget* WishlistPdfBrandPage::build()
{
    auto* topBar = new AppTopBar(l10n::tr("wishlistBrandPdfPage"), AppTopBar::Leading::Back);
    if (!m_wishlist->wishlistItems.empty())
        addWishlistChartAction(
            *topBar, this, m_wishlist, [this](QFuture<void> closed) { return openAbove(closed); });
    auto* background = new AppPageBackground(buildBody(), QMargins(16, 8, 16, 20), false, false);
    return new PageScaffold(topBar, background, nullptr);
}

QWidget* WishlistPdfBrandPage::buildBody()
{
    // Cleared first, so grid() answers null when there are no documents.
    m_grid = nullptr;
    if (m_documents.empty()) {
        auto* empty = new AppEmptyState(l10n::tr("pageEmpty"), AppIcons::pictureAsPdf);
        empty->setObjectName(QStringLiteral("brandPdfEmpty"));
        return empty;
    }
    m_grid = new ResponsiveCardGrid(buildResponsiveCardGridDelegate(maxTileWidth));
    m_grid->setObjectName(QStringLiteral("brandPdfGrid"));
    for (const std::shared_ptr<DocumentModel>& document : m_documents) {
        // The action shares ownership of the document, and openCatalogue takes it by value, so the
        // waiting coroutine works on a copy in its own frame.
        auto* card
            = new AppCard([this, document] { runDetached(openCatalogue(*document), "Opening a catalogue"); },
                document->thumbUrl, document->documentTitle);
        card->setObjectName(QStringLiteral("catalogueCard"));
        card->setAccessibleName(document->documentTitle);
        m_grid->addTile(card);
    }
    new CardGridKeyNavigation(m_grid);
    return PageLayout::scrollingGridColumn(m_grid);
}

QCoro::Task<> WishlistPdfBrandPage::openCatalogue(DocumentModel document)
{
    QPointer self(this);
    // Both live in this frame: the preparation may outlast the page and still asks the dialogs.
    BrandPreparationDialogs dialogs(this);
    // Declared after the dialogs it refers to, so it is destroyed before them.
    PdfBrandPreparation preparation(m_repository, appContext().pathOf(QStringLiteral("brand")), dialogs);
    const std::shared_ptr<PdfBrandModel> brand = co_await preparation.prepare(std::move(document));
    // Done before the page is checked: the items reach the app context even if the page has gone
    // or no brand came back.
    if (const auto& brandItems = preparation.brandItems())
        appContext().items = brandItems->items;
    if (!self || !brand)
        co_return;
    // From here on the page is known to exist, which the router lookup and m_wishlist need.
    const AppRoute route(
        WishlistPdfBrandViewerRouteArgs { .pdfBrandModel = brand, .wishlistModel = m_wishlist });
    co_await openAbove(AppRouter::of(this).push(route));
}

QCoro::Task<> WishlistPdfBrandPage::openAbove(QFuture<void> closed)
{
    // Taken before the wait, while the page certainly still exists.
    QPointer self(this);
    co_await closed;
    if (self)
        rebuild();
}
