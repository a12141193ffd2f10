#include "content/NewsProvider.h"

#include "core/AppContext.h"
#include "server/api/NewsRepository.h"
#include "server/transport/HttpClient.h"
#include "store/Box.h"
#include "store/NewsDatabaseRepository.h"

#include <algorithm>
#include <optional>

namespace {

// News items carry the server's ids, and the store only links a related object that it holds
// under its id already. So the items are written first, which gives the stored copy every item's
// current text. Those with the server's ids go before the id-less ones: the store then numbers
// the id-less items above every id of this download, and an id it gave an id-less item in an
// earlier refresh, now used by the server for another item, is overwritten rather than linked to
// the wrong post.
void replaceStoredNews(
    const NewsDatabaseRepository& newsDatabaseRepository, const std::vector<std::shared_ptr<NewsModel>>& news)
{
    const auto store = appContext().store;
    if (!store)
        return;
    std::vector<std::shared_ptr<NewsItemModel>> items;
    for (const auto& post : news)
        items.insert(items.end(), post->newsItems.begin(), post->newsItems.end());
    std::stable_partition(items.begin(), items.end(), [](const auto& item) { return item->id != 0; });
    // One transaction: when storing fails, the previous posts stay.
    store->runInWriteTransaction([&] {
        store->box<NewsItemModel>().putMany(items);
        newsDatabaseRepository.replaceNews(news);
    });
}

} // namespace

NewsProvider::NewsProvider(const HttpClient& httpClient, const NewsRepository& newsRepository,
    const NewsDatabaseRepository& newsDatabaseRepository)
    : m_httpClient(httpClient)
    , m_newsRepository(newsRepository)
    , m_newsDatabaseRepository(newsDatabaseRepository)
{ }

QCoro::Task<FetchResult<NewsProvider::NewsList>> NewsProvider::getNews() const
{
    if (!co_await m_httpClient.checkInternetConnection())
        co_return FetchResult<NewsList> { {}, m_newsDatabaseRepository.getNews() };
    auto downloaded = co_await keepFailure(m_newsRepository.getNews());
    if (!downloaded.value)
        co_return FetchResult<NewsList> { { downloaded.failure }, m_newsDatabaseRepository.getNews() };
    replaceStoredNews(m_newsDatabaseRepository, *downloaded.value);
    co_return FetchResult<NewsList> { {}, std::move(*downloaded.value) };
}
