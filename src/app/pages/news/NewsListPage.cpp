#include "pages/news/NewsListPage.h"

#include "content/NewsProvider.h"
#include "core/DetachedTask.h"
#include "pages/chrome/AppBottomNavigation.h"
#include "pages/chrome/AppTopBar.h"
#include "pages/chrome/CardGridKeyNavigation.h"
#include "pages/chrome/PageLayout.h"
#include "pages/chrome/PageScaffold.h"
#include "pages/news/NewsRoutes.h"
#include "repository/Repository.h"
#include "ui/kit/AppCard.h"
#include "ui/kit/AppEmptyState.h"
#include "ui/kit/AppPageBackground.h"
#include "ui/kit/ResponsiveCardGrid.h"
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
    return PageLayout::scrollingColumn(buildGrid(), PageLayout::gridWidth);
}

QWidget* NewsListPage::buildGrid()
{
    m_grid = new ResponsiveCardGrid(
        buildResponsiveCardGridDelegate(maxTileWidth, { .childAspectRatio = tileAspectRatio }));
    m_grid->setObjectName(QStringLiteral("newsGrid"));
    for (const std::shared_ptr<NewsModel>& post : m_news) {
        auto open
            = [this, post] { AppRouter::of(this).push(AppRoute(NewsDetailRouteArgs { .newsModel = post })); };
        auto* card = new AppCard(std::move(open), post->imageUrl, post->title);
        card->setObjectName(QStringLiteral("newsCard"));
        m_grid->addTile(card);
    }
    new CardGridKeyNavigation(m_grid);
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
    sortNewestFirst(fetched.value);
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
