/*
 * Loads news posts, shows them as a grid of cards and filters them by a search text, with the
 * heavy work on a worker. refreshNews() first shows a few stored posts, then fetches the full
 * list, orders it, puts it in place and has prepareSearch() index it. m_news and m_cards share one
 * order, and m_matches, when set, lists positions in both; without it the grid shows every post.
 * Code that replaces the posts must therefore drop m_matches and m_search too. The widget pointers
 * are null while the page shows no grid.
 */
#include "pages/news/NewsListPage.h"

#include "content/NewsProvider.h"
#include "core/DetachedTask.h"
#include "core/LogCategories.h"
#include "core/async/WorkerTask.h"
#include "pages/chrome/AppBottomNavigation.h"
#include "pages/chrome/AppShortcuts.h"
#include "pages/chrome/AppTopBar.h"
#include "pages/chrome/PageLayout.h"
#include "pages/chrome/PageScaffold.h"
#include "pages/news/NewsPostSearch.h"
#include "pages/news/NewsRoutes.h"
#include "repository/Repository.h"
#include "ui/kit/AppEmptyState.h"
#include "ui/kit/AppPageBackground.h"
#include "ui/kit/AppSearchField.h"
#include "ui/kit/FocusHome.h"
#include "ui/kit/ThemedLabel.h"
#include "ui/shell/AppRouter.h"
#include "ui/shell/LocaleDates.h"
#include "ui/shell/Translate.h"

#include <QPointer>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cstddef>
#include <exception>
#include <utility>

namespace {

constexpr qreal maxTileWidth = 240;
constexpr qreal tileAspectRatio = 1.0;
constexpr int searchGap = 8;

std::vector<PictureCard> cardsOf(const NewsListPage::Posts& posts)
{
    std::vector<PictureCard> cards;
    cards.reserve(posts.size());
    for (const std::shared_ptr<NewsModel>& post : posts) {
        cards.push_back({ .title = post->title,
            .imageUrl = post->imageUrl,
            .caption = LocaleDates::longDate(post->newsDate.date()) });
    }
    return cards;
}

// Everything the page keeps of a large list, made on a worker: copying a hundred thousand cards
// or posts would hold the window for frames.
struct OrderedPosts
{
    NewsListPage::Posts posts;
    std::vector<PictureCard> cards; // for the grid
    std::shared_ptr<const std::vector<PictureCard>> keptCards; // for the search's answers
    std::shared_ptr<const NewsListPage::Posts> searched; // for the search to fold
};

// One search answer: cards[i] belongs to the post at positions[i], so both must keep the same
// order and length.
struct Matches
{
    std::vector<std::size_t> positions;
    std::vector<PictureCard> cards;
};

} // namespace

NewsListPage::NewsListPage(Repository& repository, QWidget* parent)
    : Page(parent)
    , m_repository(repository)
{
    setObjectName(QStringLiteral("NewsListRoute"));
    rebuild();
    AppShortcuts::install(this, AppShortcut::Find, [this] {
        // The member is read at each key press, since a rebuild replaces the field and the loading
        // and empty pages have none.
        if (m_searchField) {
            m_searchField->setFocus(Qt::ShortcutFocusReason);
            m_searchField->selectAll();
        }
    });
    AppShortcuts::install(this, AppShortcut::Refresh, [this] {
        if (!m_loading)
            runDetached(loadNews(), "Loading the news again");
    });
}

void NewsListPage::sortNewestFirst(Posts& posts)
{
    // Posts with equal dates keep their order: dates 3, 5a, 5b come out as 5a, 5b, 3. The
    // comparison must stay strict, as std::stable_sort requires; >= would break that.
    std::stable_sort(posts.begin(), posts.end(),
        [](const auto& left, const auto& right) { return left->newsDate > right->newsDate; });
}

QWidget* NewsListPage::build()
{
    auto* background = new AppPageBackground(buildBody(), QMargins(16, 8, 16, 20), false, false);
    return new PageScaffold(new AppTopBar(l10n::tr("newsPage"), AppTopBar::Leading::None), background,
        new AppBottomNavigation(CommonRoutes::newsList));
}

QWidget* NewsListPage::buildBody()
{
    // Cleared first because a rebuild makes new widgets and the early returns below make no grid
    // at all. showPosts(), showMatchingCards(), setLoading() and the Find shortcut take null to
    // mean that there is nothing to update.
    m_grid = nullptr;
    m_searchField = nullptr;
    m_results = nullptr;
    m_noMatch = nullptr;
    if (m_loading && m_news.empty())
        return PageLayout::centredBusyIndicator();
    if (m_news.empty()) {
        auto* empty = new AppEmptyState(l10n::tr("pageEmpty"), AppIcons::article);
        empty->setObjectName(QStringLiteral("newsEmpty"));
        return empty;
    }
    auto* content = new QWidget;
    QVBoxLayout* column = PageLayout::tightColumn(content);
    m_searchField = new AppSearchField(l10n::tr("newsSearch"), m_query);
    m_searchField->setObjectName(QStringLiteral("newsSearchField"));
    // The page is for reading: the focus arrives on the cards, Tab back (or Ctrl+F) reaches the search.
    FocusHome::passOver(m_searchField);
    // Connected after the field has been given m_query, so restoring the text on a rebuild does
    // not start a search.
    connect(m_searchField, &QLineEdit::textChanged, this, &NewsListPage::search);
    m_noMatch = new AppEmptyState(l10n::tr("newsNoMatch").arg(m_query), AppIcons::search);
    m_noMatch->setObjectName(QStringLiteral("newsNoMatch"));
    m_results = new QStackedWidget;
    m_results->addWidget(buildGrid());
    m_results->addWidget(m_noMatch);
    column->addWidget(m_searchField);
    column->addSpacing(searchGap);
    column->addWidget(m_results, 1);
    if (m_matches && m_matches->empty())
        m_results->setCurrentWidget(m_noMatch);
    // The search field lines up with the grid's whole tiles.
    return PageLayout::fixedGridColumn(m_grid, content);
}

QWidget* NewsListPage::buildGrid()
{
    m_grid = new CardGridView(
        buildResponsiveCardGridDelegate(maxTileWidth, { .childAspectRatio = tileAspectRatio }));
    m_grid->setObjectName(QStringLiteral("newsGrid"));
    m_grid->setAccessibleName(l10n::tr("newsPage"));
    // Made here for the few posts of showNewestStored(); after a full load the cards made on the
    // worker are already in place.
    if (!m_cards)
        m_cards = std::make_shared<const Cards>(cardsOf(m_news));
    if (m_matches) {
        Cards shown;
        shown.reserve(m_matches->size());
        for (const std::size_t position : *m_matches)
            shown.push_back((*m_cards)[position]);
        m_grid->cards().setCards(std::move(shown));
    } else {
        m_grid->cards().setCards(*m_cards);
    }
    connect(m_grid, &CardGridView::opened, this, [this](int row) {
        // m_matches is read when a card is opened, not when the signal is connected: with matches
        // {4, 7} row 1 opens post 7, and without matches it opens post 1.
        const std::size_t position = m_matches ? (*m_matches)[std::size_t(row)] : std::size_t(row);
        AppRouter::of(this).push(AppRoute(NewsDetailRouteArgs { .newsModel = m_news[position] }));
    });
    return m_grid;
}

void NewsListPage::afterFirstFrame()
{
    runDetached(loadNews(), "Loading the news");
}

QCoro::Task<> NewsListPage::loadNews()
{
    co_await runOperation(refreshNews());
}

QCoro::Task<> NewsListPage::refreshNews()
{
    // The page may be destroyed during any of the waits below, so self is tested after each
    // co_await before a member is used.
    QPointer self(this);
    const Repository& container = m_repository;
    const NewsProvider provider(
        container.httpClient, container.newsRepository, container.newsDatabaseRepository);
    co_await showNewestStored(provider);
    if (!self)
        co_return;
    FetchResult<Posts> fetched = co_await provider.getNews();
    if (!self)
        co_return;
    // Ordering and the cards of a large list would hold the window for as long as they take.
    auto ordering = [posts = std::move(fetched.value)]() mutable {
        sortNewestFirst(posts);
        std::vector<PictureCard> cards = cardsOf(posts);
        auto keptCards = std::make_shared<const std::vector<PictureCard>>(cards);
        auto searched = std::make_shared<const Posts>(posts);
        return OrderedPosts { std::move(posts), std::move(cards), std::move(keptCards), std::move(searched) };
    };
    OrderedPosts ordered = co_await runOnWorker(std::move(ordering));
    if (!self)
        co_return;
    if (replacesShown(ordered.posts, fetched.failure)) {
        // m_cards and m_news are replaced with no wait in between, because the same positions
        // index both.
        m_cards = std::move(ordered.keptCards);
        showPosts(std::move(ordered.posts), std::move(ordered.cards));
        co_await prepareSearch(std::move(ordered.searched));
        if (!self)
            co_return;
    }
    // The stored copy is in place; the failure still reaches the snack bar.
    fetched.rethrowFailure();
}

QCoro::Task<> NewsListPage::showNewestStored(const NewsProvider& provider)
{
    QPointer self(this);
    Posts newest;
    try {
        newest = co_await provider.getNewestStoredNews(firstPostsShown);
    } catch (const std::exception& error) {
        qCDebug(lcStore) << "The newest stored posts could not be read:" << error.what();
    }
    // Posts already on the page win, so a refresh does not shrink the list to the newest few.
    if (!self || newest.empty() || !m_news.empty())
        co_return;
    m_news = std::move(newest);
    m_cards.reset();
    rebuild();
}

void NewsListPage::showPosts(Posts posts, Cards cards)
{
    m_news = std::move(posts);
    // The search made for the posts before answers for them only; the new one shows its answer.
    m_search.reset();
    // The old positions point into the replaced posts, so all the new cards are shown until
    // prepareSearch() runs the query again.
    if (m_matches) {
        m_matches.reset();
        showMatchingCards(std::move(cards));
        return;
    }
    // Without a grid, or with nothing to put in it, the page is left as it is until the next
    // change in setLoading() rebuilds it from m_news.
    if (!m_grid || m_news.empty())
        return;
    PictureCardModel& shown = m_grid->cards();
    const auto shownCount = std::size_t(shown.count());
    // When the new list starts with the cards already shown, only the rest is added and the shown
    // ones stay untouched. With 20 shown and 500 new cards that begin with the same 20, 480 are
    // appended; a single differing card, or fewer new cards than shown, replaces them all.
    bool extendsShown = shownCount <= cards.size();
    for (std::size_t row = 0; extendsShown && row < shownCount; ++row)
        extendsShown = shown.card(int(row)) == cards[row];
    if (!extendsShown) {
        shown.setCards(std::move(cards));
        return;
    }
    cards.erase(cards.begin(), cards.begin() + std::ptrdiff_t(shownCount));
    shown.appendCards(std::move(cards));
}

QCoro::Task<> NewsListPage::prepareSearch(std::shared_ptr<const Posts> posts)
{
    QPointer self(this);
    // The copy of the posts goes on the worker too: releasing a hundred thousand posts takes frames.
    auto indexing = [posts = std::move(posts)]() mutable {
        auto search = std::make_shared<const NewsPostSearch>(*posts);
        posts.reset();
        return search;
    };
    std::shared_ptr<const NewsPostSearch> search = co_await runOnWorker(std::move(indexing));
    if (!self)
        co_return;
    m_search = std::move(search);
    // Answers a query typed before the index was ready, or one kept from the posts before.
    if (!m_query.isEmpty())
        co_await showMatches();
}

void NewsListPage::search(const QString& query)
{
    m_query = query;
    runDetached(showMatches(), "Searching the news");
}

QCoro::Task<> NewsListPage::showMatches()
{
    // Counted before the m_search test, so a call that leaves early still outdates a run in
    // flight. Typing "ab" starts runs 1 and 2; if run 1 ends late, 1 differs from 2 and its answer
    // is dropped.
    const quint64 run = ++m_searchRun;
    if (!m_search)
        co_return; // the posts are still loading: their search shows the query once made
    QPointer self(this);
    // The worker gets shared pointers and a copy of the query but not the page, so the page can
    // replace its search and cards, or be destroyed, in the meantime.
    const std::shared_ptr<const NewsPostSearch> search = m_search;
    auto matching = [search, cards = m_cards, query = m_query] {
        Matches found { .positions = search->find(query), .cards = {} };
        found.cards.reserve(found.positions.size());
        for (const std::size_t position : found.positions)
            found.cards.push_back((*cards)[position]);
        return found;
    };
    Matches found = co_await runOnWorker(std::move(matching));
    if (!self || run != m_searchRun || search != m_search)
        co_return; // a newer keystroke, or newer posts, have their own answer coming
    // Without m_matches a grid row is taken as the post's own position, so for a blank query
    // found.cards has to hold all the cards in order.
    if (m_query.trimmed().isEmpty())
        m_matches.reset();
    else
        m_matches = std::move(found.positions);
    showMatchingCards(std::move(found.cards));
    Q_EMIT matchesShown();
}

// m_matches must be up to date before this call, because it decides whether the grid or the
// no-match message is shown.
void NewsListPage::showMatchingCards(Cards cards)
{
    if (!m_grid)
        return;
    m_grid->cards().setCards(std::move(cards));
    m_noMatch->messageLabel()->setText(l10n::tr("newsNoMatch").arg(m_query));
    const bool none = m_matches && m_matches->empty();
    m_results->setCurrentWidget(none ? static_cast<QWidget*>(m_noMatch) : m_grid);
}

void NewsListPage::setLoading(bool loading)
{
    if (m_loading == loading)
        return;
    m_loading = loading;
    // A grid that shows the newest posts already stays, with its position and focus.
    if (!m_grid || m_news.empty())
        rebuild();
}
