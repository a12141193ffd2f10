/*
 * Searches the page's items twice, first for an equal code and then for a partial match in either
 * direction.
 */
#include "pdf/viewer/PdfItemSelection.h"

#include <algorithm>

std::optional<std::size_t> findSelectedItemIndex(
    const std::vector<std::shared_ptr<ItemPdfModel>>& pageItems, const std::optional<QString>& selectedText)
{
    const QString text = selectedText.value_or(QString()).trimmed();
    if (text.isEmpty())
        return std::nullopt;
    const auto indexWhere = [&](auto matches) -> std::optional<std::size_t> {
        const auto found = std::find_if(pageItems.begin(), pageItems.end(), matches);
        if (found == pageItems.end())
            return std::nullopt;
        return std::size_t(found - pageItems.begin());
    };
    // The whole list is tried for equality first: with codes "A1" and "A12", the text "A12" would
    // otherwise stop at "A1", which it contains.
    if (const auto exact = indexWhere([&](const auto& item) { return item->itemCode == text; }))
        return exact;
    return indexWhere(
        [&](const auto& item) { return item->itemCode.contains(text) || text.contains(item->itemCode); });
}
