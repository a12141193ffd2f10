/*
 * Builds a catalogue item from one JSON object; a bad member throws before anything is returned.
 */
#include "entity/json/ItemModelJson.h"

#include "core/JsonMembers.h"
#include "entity/json/ContentJsonMembers.h"

std::shared_ptr<ItemModel> ItemModelJson::fromJson(const nlohmann::ordered_json& object)
{
    auto item = std::make_shared<ItemModel>();
    // Only the identity may be missing; the four texts below must be present.
    item->id = optionalEntityId(object, "id");
    item->itemCode = requiredText(object, "itemCode");
    item->itemName = requiredText(object, "itemName");
    item->productGroupCode = requiredText(object, "productGroupCode");
    item->productGroupName = requiredText(object, "productGroupName");
    return item;
}
