#pragma once

#include "entity/DocumentModel.h"

#include <QString>
#include <memory>
#include <vector>

// A card of the brand page: one distinct category of the brand documents, with the category
// picture of its first document.
struct BrandCategory
{
    QString category;
    QString thumb;

    bool operator==(const BrandCategory&) const = default;
};

// The distinct categories of `documents` (absent categories are one category), each with the
// categoryThumbUrl of the first document in list order that has it, sorted by category text in
// code-unit order: letter case matters and capitals come first.
std::vector<BrandCategory> brandCategories(const std::vector<std::shared_ptr<DocumentModel>>& documents);

// The documents of `category`, in list order.
std::vector<std::shared_ptr<DocumentModel>> documentsOfCategory(
    const std::vector<std::shared_ptr<DocumentModel>>& documents, const QString& category);
