/*
 * Builds a news post from one JSON object: the post's own texts and date are mandatory, its
 * addresses are not.
 */
#include "entity/json/NewsModelJson.h"

#include "core/JsonMembers.h"
#include "entity/json/ContentJsonMembers.h"

std::shared_ptr<NewsModel> NewsModelJson::fromJson(const nlohmann::ordered_json& object)
{
    auto post = std::make_shared<NewsModel>();
    post->uuid = requiredText(object, "uuid");
    post->title = requiredText(object, "title");
    post->description = requiredText(object, "description");
    // There is no fallback date, so a post without a readable one is refused instead of being
    // sorted wrongly in lists.
    post->newsDate = requiredDateTime(object, "newsDate");
    // An absent address and an empty one look the same afterwards.
    post->facebookUrl = optionalText(object, "facebookUrl").value_or(QString());
    post->twitterUrl = optionalText(object, "twitterUrl").value_or(QString());
    post->instagramUrl = optionalText(object, "instagramUrl").value_or(QString());
    post->youtubeUrl = optionalText(object, "youtubeUrl").value_or(QString());
    post->imageUrl = optionalText(object, "imageUrl").value_or(QString());
    return post;
}
