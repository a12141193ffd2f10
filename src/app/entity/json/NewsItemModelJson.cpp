/*
 * Builds a news post's related item from one JSON object, or throws at the first bad member.
 */
#include "entity/json/NewsItemModelJson.h"

#include "core/JsonMembers.h"
#include "entity/json/ContentJsonMembers.h"

std::shared_ptr<NewsItemModel> NewsItemModelJson::fromJson(const nlohmann::ordered_json& object)
{
    auto item = std::make_shared<NewsItemModel>();
    item->id = optionalEntityId(object, "id");
    // An absent uuidRow becomes "", and such items replace each other when stored.
    item->uuidRow = optionalText(object, "uuidRow").value_or(QString());
    item->itemCode = requiredText(object, "itemCode");
    item->itemName = requiredText(object, "itemName");
    return item;
}
