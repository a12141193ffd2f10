/*
 * Answers news posts from the server, storing them on the way, or from the store when that does
 * not work. Reads and writes of the store run on a worker over its own connection. Posts read
 * there are given the scope of this provider's repository as well, because their items are loaded
 * later, when the worker's connection is no longer the one to use.
 */
#include "content/NewsProvider.h"

#include "content/WorkerStore.h"
#include "core/async/WorkerTask.h"
#include "server/api/NewsRepository.h"
#include "server/transport/HttpClient.h"
#include "store/NewsDatabaseRepository.h"

#include <optional>

NewsProvider::NewsProvider(const HttpClient& httpClient, const NewsRepository& newsRepository,
    const NewsDatabaseRepository& newsDatabaseRepository)
    : m_httpClient(httpClient)
    , m_newsRepository(newsRepository)
    , m_newsDatabaseRepository(newsDatabaseRepository)
{ }

QCoro::Task<FetchResult<NewsProvider::NewsList>> NewsProvider::getNews() const
{
    FetchResult<std::optional<NewsList>> downloaded;
    if (co_await m_httpClient.checkInternetConnection())
        downloaded = co_await keepFailure(m_newsRepository.getNews());
    // Tests whether a download arrived, not whether it holds posts: an empty answer from the
    // server replaces the stored posts with none.
    if (!downloaded.value) {
        // Awaited on its own: GCC 12 mishandles an await inside a braced initialiser.
        NewsList stored = co_await loadStoredNews();
        co_return FetchResult<NewsList> { { downloaded.failure }, std::move(stored) };
    }
    // The worker alone touches the posts until they are stored (storing writes the identities).
    auto posts = std::make_shared<NewsList>(std::move(*downloaded.value));
    auto storing = [store = WorkerStore<NewsDatabaseRepository>(m_newsDatabaseRepository.scope()), posts] {
        store.use([&](const NewsDatabaseRepository& news) { news.replaceDownloadedNews(*posts); });
        return true;
    };
    // Waiting here keeps the posts with the worker until their identities are written; only then
    // are they moved into the answer.
    co_await runOnWorker(std::move(storing));
    co_return FetchResult<NewsList> { {}, std::move(*posts) };
}

QCoro::Task<NewsProvider::NewsList> NewsProvider::loadStoredNews() const
{
    // Two scopes are at work: the worker reads through a store made from this one, while the posts
    // are handed this scope itself for loading their items.
    const StoreScope& shownFrom = m_newsDatabaseRepository.scope();
    auto reading = [store = WorkerStore<NewsDatabaseRepository>(shownFrom), &shownFrom] {
        return store.use([&](const NewsDatabaseRepository& news) { return news.getNews(&shownFrom); });
    };
    co_return co_await runOnWorker(std::move(reading));
}

QCoro::Task<NewsProvider::NewsList> NewsProvider::getNewestStoredNews(int count) const
{
    const StoreScope& shownFrom = m_newsDatabaseRepository.scope();
    // The scope is captured by reference, so the repository that holds it must outlive the read.
    auto reading = [store = WorkerStore<NewsDatabaseRepository>(shownFrom), &shownFrom, count] {
        return store.use(
            [&](const NewsDatabaseRepository& news) { return news.getNewestNews(count, &shownFrom); });
    };
    co_return co_await runOnWorker(std::move(reading));
}
