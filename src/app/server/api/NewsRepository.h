#pragma once

#include "entity/NewsModel.h"
#include "server/api/SessionRequests.h"

#include <QCoroTask>
#include <memory>
#include <vector>

class HttpClient;
class SessionRepository;

// Downloads the news posts of the server ("getNews"). The transport and the session are the
// members of the one service container, handed in here.
class NewsRepository
{
public:
    NewsRepository(const HttpClient& httpClient, SessionRepository& session);

    // Every post in the server's order, each with its items in its newsItems (recorded as
    // additions, so storing the post stores and links them). A refusal raises as SessionRequests
    // describes; an answer of the wrong shape, or beyond EndpointLimits, raises AnswerFormatError
    // and gives nothing.
    QCoro::Task<std::vector<std::shared_ptr<NewsModel>>> getNews() const;

private:
    SessionRequests m_requests;
};
