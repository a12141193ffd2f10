#include "content/NewsProvider.h"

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
    if (!co_await m_httpClient.checkInternetConnection())
        co_return FetchResult<NewsList> { {}, m_newsDatabaseRepository.getNews() };
    auto downloaded = co_await keepFailure(m_newsRepository.getNews());
    if (!downloaded.value)
        co_return FetchResult<NewsList> { { downloaded.failure }, m_newsDatabaseRepository.getNews() };
    m_newsDatabaseRepository.replaceDownloadedNews(*downloaded.value);
    co_return FetchResult<NewsList> { {}, std::move(*downloaded.value) };
}
