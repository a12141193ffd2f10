/*
 * Groups brand documents by category for the cards of the brand page and picks out the documents
 * behind one card. Both functions compare the category text exactly, so a category returned by the
 * first selects at least one document of the same list in the second. The document pointers must
 * not be null.
 */
#include "pages/wishlist/BrandCategories.h"

#include <algorithm>

std::vector<BrandCategory> brandCategories(const std::vector<std::shared_ptr<DocumentModel>>& documents)
{
    std::vector<BrandCategory> categories;
    for (const auto& document : documents) {
        const bool known = std::any_of(categories.begin(), categories.end(),
            [&](const BrandCategory& entry) { return entry.category == document->category; });
        // Only the first document of a category adds an entry: B, A, B gives B, A, which the sort
        // turns into A, B.
        if (!known)
            categories.push_back({ document->category, document->categoryThumbUrl });
    }
    // QString's operator< compares UTF-16 code units.
    std::stable_sort(categories.begin(), categories.end(),
        [](const BrandCategory& left, const BrandCategory& right) { return left.category < right.category; });
    return categories;
}

std::vector<std::shared_ptr<DocumentModel>> documentsOfCategory(
    const std::vector<std::shared_ptr<DocumentModel>>& documents, const QString& category)
{
    std::vector<std::shared_ptr<DocumentModel>> chosen;
    std::copy_if(documents.begin(), documents.end(), std::back_inserter(chosen),
        [&](const auto& document) { return document->category == category; });
    return chosen;
}
