/*
 * Turns the answer of one POST carrying the session token into NewsModel objects. The count is
 * checked before space is reserved for the posts, and one post or item that cannot be read ends
 * the whole download, because the list is returned only after the last post.
 */
#include "server/api/NewsRepository.h"

#include "entity/json/ContentJsonMembers.h"
#include "entity/json/NewsItemModelJson.h"
#include "entity/json/NewsModelJson.h"
#include "server/api/EndpointLimits.h"

NewsRepository::NewsRepository(const HttpClient& httpClient, SessionRepository& session)
    : m_requests(httpClient, session)
{ }

QCoro::Task<std::vector<std::shared_ptr<NewsModel>>> NewsRepository::getNews() const
{
    const HttpAnswer answer
        = co_await m_requests.post(QStringLiteral("getNews"), FormFields::object(), EndpointLimits::news);
    // `posts` refers into `answer`, which must therefore stay alive until the loop has ended.
    const nlohmann::ordered_json& posts = requiredArray(answer.json(), "data");
    EndpointLimits::requireAtMost(posts, EndpointLimits::maxPosts, "posts");
    std::vector<std::shared_ptr<NewsModel>> news;
    news.reserve(posts.size());
    for (const auto& object : posts) {
        // A post's items are read before its own members, so a faulty item is the error reported.
        std::vector<std::shared_ptr<NewsItemModel>> items;
        for (const auto& item : requiredArray(object, "newsItems"))
            items.push_back(NewsItemModelJson::fromJson(item));
        auto post = NewsModelJson::fromJson(object);
        for (auto& item : items)
            post->newsItems.add(std::move(item));
        news.push_back(std::move(post));
    }
    co_return news;
}
