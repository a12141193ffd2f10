#pragma once

#include "entity/ItemPdfModel.h"

#include <QString>
#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

// The page item a selected text stands for: with the text trimmed (none counts as empty), the
// first item whose code equals it, else the first whose code contains it or is contained in it;
// none for an empty text or when nothing matches.
std::optional<std::size_t> findSelectedItemIndex(
    const std::vector<std::shared_ptr<ItemPdfModel>>& pageItems, const std::optional<QString>& selectedText);
