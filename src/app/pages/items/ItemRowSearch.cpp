#include "pages/items/ItemRowSearch.h"

#include "pages/items/ItemSearchMode.h"

#include <numeric>

namespace {

std::optional<QString> lowered(const std::optional<QString>& text)
{
    return text ? std::optional<QString>(text->toLower()) : std::nullopt;
}

bool fieldMatches(const std::optional<QString>& field, const QString& loweredText, int mode)
{
    if (!field)
        return false;
    switch (mode) {
    case ItemSearchModes::contains:
        return field->contains(loweredText);
    case ItemSearchModes::startsWith:
        return field->startsWith(loweredText);
    case ItemSearchModes::endsWith:
        return field->endsWith(loweredText);
    case ItemSearchModes::matched:
        return *field == loweredText;
    default:
        return false;
    }
}

} // namespace

ItemRowSearch::ItemRowSearch(const std::vector<std::shared_ptr<WishlistItemModel>>& rows)
{
    m_rows.reserve(rows.size());
    for (const auto& row : rows)
        m_rows.push_back(LoweredRow { lowered(row->itemCode), lowered(row->itemName) });
}

std::vector<int> ItemRowSearch::matching(const QString& searchText, int mode)
{
    if (searchText.isEmpty())
        return allPositions();
    const QString loweredText = searchText.toLower();
    const std::vector<int> candidates
        = narrowsPrevious(loweredText, mode) ? std::move(m_previous->positions) : allPositions();
    std::vector<int> positions;
    for (const int position : candidates) {
        const LoweredRow& row = m_rows[std::size_t(position)];
        if (fieldMatches(row.code, loweredText, mode) || fieldMatches(row.name, loweredText, mode))
            positions.push_back(position);
    }
    m_previous = Search { loweredText, mode, positions };
    return positions;
}

bool ItemRowSearch::narrowsPrevious(const QString& loweredText, int mode) const
{
    if (!m_previous || m_previous->mode != mode)
        return false;
    const QString& previous = m_previous->loweredText;
    switch (mode) {
    case ItemSearchModes::contains:
        return loweredText.contains(previous);
    case ItemSearchModes::startsWith:
        return loweredText.startsWith(previous);
    case ItemSearchModes::endsWith:
        return loweredText.endsWith(previous);
    default:
        return loweredText == previous;
    }
}

std::vector<int> ItemRowSearch::allPositions() const
{
    std::vector<int> positions(m_rows.size());
    std::iota(positions.begin(), positions.end(), 0);
    return positions;
}
