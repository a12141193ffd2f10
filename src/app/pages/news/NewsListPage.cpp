#include "pages/news/NewsListPage.h"

#include "content/NewsProvider.h"
#include "core/DetachedTask.h"
#include "core/async/WorkerTask.h"
#include "pages/chrome/AppBottomNavigation.h"
#include "pages/chrome/AppTopBar.h"
#include "pages/chrome/PageLayout.h"
#include "pages/chrome/PageScaffold.h"
#include "pages/news/NewsPostSearch.h"
#include "pages/news/NewsRoutes.h"
#include "repository/Repository.h"
#include "ui/kit/AppEmptyState.h"
#include "ui/kit/AppPageBackground.h"
#include "ui/kit/AppSearchField.h"
#include "ui/kit/CardGridView.h"
#include "ui/kit/ThemedLabel.h"
#include "ui/shell/AppRouter.h"
#include "ui/shell/LocaleDates.h"
#include "ui/shell/Translate.h"

#include <QPointer>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace {

constexpr qreal maxTileWidth = 240;
constexpr qreal tileAspectRatio = 1.0;
constexpr int searchGap = 8;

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
    m_searchField = nullptr;
    m_results = nullptr;
    m_noMatch = nullptr;
    if (m_loading)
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
    connect(m_searchField, &QLineEdit::textChanged, this, &NewsListPage::search);
    m_noMatch = new AppEmptyState(QString(), AppIcons::search);
    m_noMatch->setObjectName(QStringLiteral("newsNoMatch"));
    m_results = new QStackedWidget;
    m_results->addWidget(buildGrid());
    m_results->addWidget(m_noMatch);
    column->addWidget(m_searchField);
    column->addSpacing(searchGap);
    column->addWidget(m_results, 1);
    showCards();
    return PageLayout::fixedColumn(content, PageLayout::gridWidth);
}

QWidget* NewsListPage::buildGrid()
{
    m_grid = new CardGridView(
        buildResponsiveCardGridDelegate(maxTileWidth, { .childAspectRatio = tileAspectRatio }));
    m_grid->setObjectName(QStringLiteral("newsGrid"));
    m_grid->setAccessibleName(l10n::tr("newsPage"));
    connect(m_grid, &CardGridView::opened, this, [this](int row) {
        AppRouter::of(this).push(AppRoute(NewsDetailRouteArgs { .newsModel = m_shown[std::size_t(row)] }));
    });
    return m_grid;
}

void NewsListPage::showCards()
{
    if (!m_grid)
        return;
    std::vector<PictureCard> cards;
    cards.reserve(m_shown.size());
    for (const std::shared_ptr<NewsModel>& post : m_shown)
        cards.push_back({ .title = post->title,
            .imageUrl = post->imageUrl,
            .caption = LocaleDates::longDate(post->newsDate.date()) });
    m_grid->cards().setCards(std::move(cards));
    m_noMatch->messageLabel()->setText(l10n::tr("newsNoMatch").arg(m_query));
    m_results->setCurrentWidget(m_shown.empty() ? static_cast<QWidget*>(m_noMatch) : m_grid);
}

void NewsListPage::search(const QString& query)
{
    m_query = query;
    runDetached(showMatches(), "Searching the news");
}

QCoro::Task<> NewsListPage::showMatches()
{
    const quint64 run = ++m_searchRun;
    if (!m_search)
        co_return; // the posts are still loading: their search shows the query once made
    QPointer self(this);
    const std::shared_ptr<const NewsPostSearch> search = m_search;
    auto matching = [search, query = m_query] { return search->find(query); };
    const std::vector<std::size_t> found = co_await runOnWorker(std::move(matching));
    if (!self || run != m_searchRun || search != m_search)
        co_return; // a newer keystroke, or newer posts, have their own answer coming
    m_shown.clear();
    m_shown.reserve(found.size());
    for (const std::size_t index : found)
        m_shown.push_back(m_news[index]);
    showCards();
    Q_EMIT matchesShown();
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
    m_shown = m_news;
    auto indexing = [posts = m_news] { return std::make_shared<const NewsPostSearch>(posts); };
    std::shared_ptr<const NewsPostSearch> search = co_await runOnWorker(std::move(indexing));
    if (!self)
        co_return;
    m_search = std::move(search);
    if (!m_query.isEmpty())
        co_await showMatches();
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
