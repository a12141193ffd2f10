#include "pages/news/NewsListPage.h"

#include "content/NewsProvider.h"
#include "core/DetachedTask.h"
#include "core/async/WorkerTask.h"
#include "pages/chrome/AppBottomNavigation.h"
#include "pages/chrome/AppShortcuts.h"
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

namespace {

constexpr qreal maxTileWidth = 240;
constexpr qreal tileAspectRatio = 1.0;

} // namespace

NewsListPage::NewsListPage(Repository& repository, QWidget* parent)
    : Page(parent)
    , m_repository(repository)
{
    setObjectName(QStringLiteral("NewsListRoute"));
    rebuild();
    AppShortcuts::install(this, AppShortcut::Refresh, [this] {
        if (!m_loading)
            runDetached(loadNews(), "Loading the news again");
    });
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
    if (m_loading)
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
    std::vector<PictureCard> cards;
    cards.reserve(m_news.size());
    for (const std::shared_ptr<NewsModel>& post : m_news)
        cards.push_back({ .title = post->title, .imageUrl = post->imageUrl });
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
    FetchResult<Posts> fetched = co_await provider.getNews();
    if (!self)
        co_return;
    auto sorting = [posts = std::move(fetched.value)]() mutable {
        sortNewestFirst(posts);
        return std::move(posts);
    };
    fetched.value = co_await runOnWorker(std::move(sorting));
    if (!self)
        co_return;
    fetched.showIn(m_news);
    // The stored copy is in place; the failure still reaches the snack bar.
    fetched.rethrowFailure();
}

void NewsListPage::setLoading(bool loading)
{
    if (m_loading == loading)
        return;
    m_loading = loading;
    rebuild();
}
