#pragma once

#include "entity/ItemPdfModel.h"

#include <memory>
#include <vector>

// The finds of a prepared catalogue, read once from its record and shared, unchanged, by the
// viewer page, its find list and the indexing worker: a long catalogue has tens of thousands.
using CatalogueFinds = std::shared_ptr<const std::vector<std::shared_ptr<ItemPdfModel>>>;
