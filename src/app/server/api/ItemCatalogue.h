#pragma once

#include "entity/ItemModel.h"
#include "entity/ItemProductModel.h"

#include <memory>
#include <vector>

// A catalogue answer: the items, and their product groups in order of first appearance, each
// named after its first item.
struct ItemCatalogue
{
    std::vector<std::shared_ptr<ItemModel>> items;
    std::vector<std::shared_ptr<ItemProductModel>> groups;
};
