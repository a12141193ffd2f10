#include "pages/news/NewsListPage.h"

#include "content/NewsProvider.h"
#include "core/DetachedTask.h"
#include "core/LogCategories.h"
#include "core/async/WorkerTask.h"
#include "pages/chrome/AppBottomNavigation.h"
#include "pages/chrome/AppTopBar.h"
#include "pages/chrome/PageLayout.h"
#include "pages/chrome/PageScaffold.h"
#include "pages/news/NewsRoutes.h"
#include "repository/Repository.h"
#include "ui/kit/AppEmptyState.h"
#include "ui/kit/AppPageBackground.h"
#include "ui/kit/CardGridView.h"
#include "ui/shell/AppRouter.h"
#include "ui/shell/Translate.h"

#include <QPointer>
#include <algorithm>
#include <cstddef>
#include <exception>
#include <utility>

namespace {

constexpr qreal maxTileWidth = 240;
constexpr qreal tileAspectRatio = 1.0;

std::vector<PictureCard> cardsOf(const NewsListPage::Posts& posts)
{
    std::vector<PictureCard> cards;
    cards.reserve(posts.size());
    for (const std::shared_ptr<NewsModel>& post : posts)
        cards.push_back({ .title = post->title, .imageUrl = post->imageUrl });
    return cards;
}

struct OrderedPosts
{
    NewsListPage::Posts posts;
    std::vector<PictureCard> cards;
};

} // namespace

NewsListPage::NewsListPage(Repository& repository, QWidget* parent)
    : Page(parent)
    , m_repository(repository)
{
    setObjectName(QStringLiteral("NewsListRoute"));
    rebuild();
}

void NewsListPage::sortNewestFirst(Posts& posts)
{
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
    m_grid = nullptr;
    if (m_loading && m_news.empty())
        return PageLayout::centredBusyIndicator();
    if (m_news.empty()) {
        auto* empty = new AppEmptyState(l10n::tr("pageEmpty"), AppIcons::article);
        empty->setObjectName(QStringLiteral("newsEmpty"));
        return empty;
    }
    return PageLayout::fixedColumn(buildGrid(), PageLayout::gridWidth);
}

QWidget* NewsListPage::buildGrid()
{
    m_grid = new CardGridView(
        buildResponsiveCardGridDelegate(maxTileWidth, { .childAspectRatio = tileAspectRatio }));
    m_grid->setObjectName(QStringLiteral("newsGrid"));
    m_grid->setAccessibleName(l10n::tr("newsPage"));
    std::vector<PictureCard> cards = m_readyCards ? std::move(*m_readyCards) : cardsOf(m_news);
    m_readyCards.reset();
    m_grid->cards().setCards(std::move(cards));
    connect(m_grid, &CardGridView::opened, this, [this](int row) {
        AppRouter::of(this).push(AppRoute(NewsDetailRouteArgs { .newsModel = m_news[std::size_t(row)] }));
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
        return OrderedPosts { std::move(posts), std::move(cards) };
    };
    OrderedPosts ordered = co_await runOnWorker(std::move(ordering));
    if (!self)
        co_return;
    if (replacesShown(ordered.posts, fetched.failure))
        showPosts(std::move(ordered.posts), std::move(ordered.cards));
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
    if (!self || newest.empty() || !m_news.empty())
        co_return;
    m_news = std::move(newest);
    m_readyCards.reset();
    rebuild();
}

void NewsListPage::showPosts(Posts posts, std::vector<PictureCard> cards)
{
    m_news = std::move(posts);
    m_readyCards.reset();
    if (!m_grid) {
        m_readyCards = std::move(cards);
        return;
    }
    if (m_news.empty())
        return;
    PictureCardModel& shown = m_grid->cards();
    const auto shownCount = std::size_t(shown.count());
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

void NewsListPage::setLoading(bool loading)
{
    if (m_loading == loading)
        return;
    m_loading = loading;
    // A grid that shows the newest posts already stays, with its position and focus.
    if (!m_grid || m_news.empty())
        rebuild();
}
