#pragma once

#include "content/FetchResult.h"
#include "entity/NewsModel.h"

#include <QCoroTask>
#include <memory>
#include <vector>

class HttpClient;
class NewsDatabaseRepository;
class NewsRepository;

// Where the news come from: the server when it can be reached, the local store otherwise. Made
// per call from the members of the service container; await its task before it goes.
class NewsProvider
{
public:
    NewsProvider(const HttpClient& httpClient, const NewsRepository& newsRepository,
        const NewsDatabaseRepository& newsDatabaseRepository);

    using NewsList = std::vector<std::shared_ptr<NewsModel>>;

    // Online: downloads every post and replaces the stored posts with them in one transaction on a
    // worker's own connection (a failing store keeps the previous copy), and answers the downloaded posts in
    // the server's order, now carrying their store identities. Offline: the stored posts, whose items load on
    // first access. When the portal cannot be reached or its answer read (refused connection, time-out, TLS,
    // an error status, a malformed answer): the stored posts with that failure. Store errors reach the
    // caller.
    QCoro::Task<FetchResult<NewsList>> getNews() const;

    // The `count` newest stored posts, newest first, read over a worker's connection: what a list
    // shows while getNews() runs. Store errors reach the caller.
    QCoro::Task<NewsList> getNewestStoredNews(int count) const;

private:
    // The stored posts, read over a worker's connection; their items load from this thread's.
    QCoro::Task<NewsList> loadStoredNews() const;

    const HttpClient& m_httpClient;
    const NewsRepository& m_newsRepository;
    const NewsDatabaseRepository& m_newsDatabaseRepository;
};
