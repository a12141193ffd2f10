/*
 * Lets the user name a wishlist and fill it from the item list or from the brand catalogues. The
 * page starts in its loading state, fetches the documents after the first frame and groups them
 * into categories; a rebuild then shows the form and the cards, or the empty state. Widgets are
 * replaced on a rebuild and not patched, so the name, documents, categories and loading flag live
 * in members. The coroutines that wait for another page end in a rebuild, and the destructor
 * stores a wishlist that has not been sent.
 */
#include "pages/wishlist/WishlistBrandPage.h"

#include "content/DocumentProvider.h"
#include "content/WishlistBook.h"
#include "core/DetachedTask.h"
#include "core/ErrorDescription.h"
#include "core/LogCategories.h"
#include "pages/chrome/AppTopBar.h"
#include "pages/chrome/CardGridKeyNavigation.h"
#include "pages/chrome/CommonRoutes.h"
#include "pages/chrome/PageLayout.h"
#include "pages/chrome/PageScaffold.h"
#include "pages/items/WishlistChartAction.h"
#include "pages/items/WishlistItemPlainPage.h"
#include "repository/Repository.h"
#include "server/ErrorManagement.h"
#include "ui/kit/ActiveTheme.h"
#include "ui/kit/AppButton.h"
#include "ui/kit/AppCard.h"
#include "ui/kit/AppEmptyState.h"
#include "ui/kit/AppFormField.h"
#include "ui/kit/AppPageBackground.h"
#include "ui/kit/AppSectionIntro.h"
#include "ui/kit/AppSurfaceCard.h"
#include "ui/kit/ResponsiveCardGrid.h"
#include "ui/kit/SnackBar.h"
#include "ui/kit/ThemedLabel.h"
#include "ui/shell/AppRouter.h"
#include "ui/shell/Translate.h"

#include <QCoroFuture>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>

namespace {

constexpr qreal maxTileWidth = 240;
constexpr int cardInsets = 18;
constexpr qreal cardRadius = 28;
constexpr int fieldGap = 16;
constexpr int sectionGap = 16;
constexpr int separatorGap = 12;

// "───── or ─────": the text between two rules.
QWidget* separator(const QString& text)
{
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(separatorGap);
    // Both rules have the same stretch and the text has none, so the rules share what is left
    // equally. In a row 400 wide with a text of 100, the two gaps take 24 and each rule gets 138.
    layout->addWidget(PageLayout::divider(), 1, Qt::AlignVCenter);
    auto* label = new ThemedLabel(text, activeTheme().text.bodyMedium);
    label->setObjectName(QStringLiteral("separatorText"));
    layout->addWidget(label);
    layout->addWidget(PageLayout::divider(), 1, Qt::AlignVCenter);
    return row;
}

} // namespace

// The wishlist must not be null, since its name is read at once. That name comes from the member
// because the parameter has been moved from by then, which relies on m_wishlist being declared
// before m_name.
WishlistBrandPage::WishlistBrandPage(
    Repository& repository, WishlistBook& book, std::shared_ptr<WishlistModel> wishlist, QWidget* parent)
    : Page(parent)
    , m_repository(repository)
    , m_book(book)
    , m_wishlist(std::move(wishlist))
    , m_name(m_wishlist->name)
{
    setObjectName(QStringLiteral("WishlistBrandRoute"));
    rebuild();
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // Escape works only while the focus is in this page or one of its children, so it does not pop
    // the page from elsewhere in the window.
    escape->setContext(Qt::WidgetWithChildrenShortcut);
    connect(escape, &QShortcut::activated, this, [this] { AppRouter::of(this).pop(); });
}

WishlistBrandPage::~WishlistBrandPage()
{
    // The router deletes a page once it has left the stack, however it left. A sent wishlist was
    // only shown: there is nothing to store.
    if (m_wishlist->synced)
        return;
    // No exception may leave a destructor, as that would end the program, so a failed store is
    // caught here, logged and shown.
    try {
        m_book.store(m_wishlist);
    } catch (...) {
        qCWarning(lcStore) << "The wishlist could not be stored on leaving its page:"
                           << describeError(std::current_exception());
        // The window the page was shown in tells the user, when the page still sits in it.
        if (QWidget* shownIn = window(); shownIn != this)
            showSnackBar(shownIn, errorManagement(std::current_exception()));
    }
}

QWidget* WishlistBrandPage::build()
{
    auto* topBar = new AppTopBar(l10n::tr("wishlistBrandPage"), AppTopBar::Leading::Back);
    // An empty wishlist gets no chart action. The choice is made only while building, which is why
    // a change of the rows has to be followed by a rebuild.
    if (!m_wishlist->wishlistItems.empty())
        addWishlistChartAction(
            *topBar, this, m_wishlist, [this](QFuture<void> closed) { return openAbove(closed); });
    auto* background = new AppPageBackground(buildBody(), QMargins(16, 8, 16, 20), false, false);
    return new PageScaffold(topBar, background, nullptr);
}

QWidget* WishlistBrandPage::buildBody()
{
    // The loading and empty states create neither widget. Without this reset the raw pointers
    // would still refer to those of the previous build, and keepState would read from one of them.
    m_nameField = nullptr;
    m_grid = nullptr;
    if (m_loading)
        return PageLayout::centredBusyIndicator();
    if (m_documents.empty()) {
        auto* empty = new AppEmptyState(l10n::tr("pageEmpty"), AppIcons::layers);
        empty->setObjectName(QStringLiteral("brandEmpty"));
        return empty;
    }
    auto* column = new QWidget;
    auto* layout = PageLayout::tightColumn(column);
    layout->addWidget(new AppSurfaceCard(
        buildForm(), QMargins(cardInsets, cardInsets, cardInsets, cardInsets), cardRadius));
    layout->addSpacing(sectionGap);
    layout->addWidget(buildCategoryGrid());
    layout->addStretch(1);
    return PageLayout::scrollingColumn(column, PageLayout::readingWidth);
}

QWidget* WishlistBrandPage::buildForm()
{
    auto* form = new QWidget;
    auto* layout = PageLayout::tightColumn(form);
    layout->addWidget(new AppSectionIntro(
        l10n::tr("wishlistBrandPage"), l10n::tr("wishlistDescription"), QStringLiteral("WISHLIST")));
    layout->addSpacing(fieldGap);

    // A keystroke goes to the shared wishlist and to m_name together: the first is what gets
    // stored, the second fills the field after a rebuild.
    m_nameField = new AppFormField(l10n::tr("wishlistDescription"),
        { .capitalization = TextCapitalization::Characters,
            .enabled = !m_wishlist->synced,
            .onChanged = [this](const QString& text) { m_name = m_wishlist->name = text; } });
    m_nameField->setObjectName(QStringLiteral("wishlistName"));
    m_nameField->setText(m_name);
    layout->addWidget(m_nameField);
    layout->addSpacing(fieldGap);

    auto* itemList = new AppButton(
        l10n::tr("wishlistAddItemsFromList"),
        [this] { runDetached(pickItemsFromList(), "Showing the item list"); },
        activeTheme().colors.brandTerracotta);
    itemList->setObjectName(QStringLiteral("itemListButton"));
    layout->addWidget(itemList);
    layout->addSpacing(fieldGap);
    layout->addWidget(separator(l10n::tr("signInOr")));
    return form;
}

QWidget* WishlistBrandPage::buildCategoryGrid()
{
    m_grid = new ResponsiveCardGrid(buildResponsiveCardGridDelegate(maxTileWidth));
    m_grid->setObjectName(QStringLiteral("categoryGrid"));
    for (const BrandCategory& entry : m_categories) {
        // The card needs its own copy of the category, because m_categories can be replaced while
        // the card's action still exists.
        const QString category = entry.category;
        auto* card = new AppCard(
            [this, category] { runDetached(openCategory(category), "Opening a brand category"); },
            entry.thumb, entry.category);
        card->setObjectName(QStringLiteral("categoryCard"));
        m_grid->addTile(card);
    }
    new CardGridKeyNavigation(m_grid);
    return m_grid;
}

void WishlistBrandPage::keepState()
{
    // Without a field, as during loading, m_name keeps its last value.
    if (m_nameField)
        m_name = m_nameField->text();
}

void WishlistBrandPage::afterFirstFrame()
{
    runDetached(loadDocuments(), "Loading the brand catalogues");
}

QCoro::Task<> WishlistBrandPage::loadDocuments()
{
    // fetchDocuments may throw; runOperation is awaited around it so that the failure is handled
    // there and not here.
    co_await runOperation(fetchDocuments());
}

QCoro::Task<> WishlistBrandPage::fetchDocuments()
{
    // The user can leave while the catalogues load. The members are then gone, so the result is
    // dropped without being shown.
    QPointer self(this);
    const Repository& container = m_repository;
    // Lives in the coroutine's frame, so it is still there when the awaited fetch resumes.
    const DocumentProvider provider(
        container.httpClient, container.documentRepository, container.documentDatabaseRepository);
    const FetchResult<DocumentProvider::DocumentList> fetched
        = co_await provider.getDocuments(QStringLiteral("brand"));
    if (!self)
        co_return;
    fetched.showIn(m_documents);
    // Derived right after the documents change, so that each card has documents to open. Documents
    // of the categories "B", "A", "B" give two cards, "A" and then "B", the latter with the
    // picture of the first "B".
    m_categories = brandCategories(m_documents);
    // The stored copy is in place; the failure still reaches the snack bar.
    fetched.rethrowFailure();
}

void WishlistBrandPage::setLoading(bool loading)
{
    // The flag starts as true, so a first call with true changes nothing and spares a rebuild. The
    // later false replaces the busy indicator with the loaded content.
    if (m_loading == loading)
        return;
    m_loading = loading;
    rebuild();
}

QCoro::Task<> WishlistBrandPage::openCategory(QString category)
{
    // The wishlist is stored before the next page gets it. If storing fails, the failure is
    // reported and the category stays closed.
    if (!runReportingFailure(this, [this] { m_book.store(m_wishlist); }))
        co_return;
    const auto chosen = documentsOfCategory(m_documents, category);
    // The list holds shared pointers of its own, so the opened page keeps its documents even if
    // m_documents is replaced. The wishlist is the same object on both pages, so rows added there
    // are seen here.
    const AppRoute route(WishlistPdfBrandRouteArgs {
        .documents = QList(chosen.begin(), chosen.end()), .wishlistModel = m_wishlist });
    co_await openAbove(AppRouter::of(this).push(route));
}

QCoro::Task<> WishlistBrandPage::pickItemsFromList()
{
    // Leaving the page while the item list is open destroys it, so it is checked before the
    // rebuild.
    QPointer self(this);
    co_await WishlistItemPlainPage::pickItems(AppRouter::of(this), m_repository, m_book, m_wishlist);
    // The rows may have changed: the chart action follows.
    if (self)
        rebuild();
}

// Takes the future by value, so the coroutine keeps its own handle while it waits. Both the chart
// action and openCategory pass through here.
QCoro::Task<> WishlistBrandPage::openAbove(QFuture<void> closed)
{
    QPointer self(this);
    co_await closed;
    // The pages above may have added or removed rows: the chart action follows.
    if (self)
        rebuild();
}
