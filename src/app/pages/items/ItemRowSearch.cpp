#include "pages/items/ItemRowSearch.h"

#include "core/async/WorkerPool.h"
#include "pages/items/CatalogueRows.h"
#include "pages/items/ItemSearchMode.h"

#include <QtConcurrent/QtConcurrentRun>
#include <numeric>

namespace {

bool fieldMatches(const QString& field, const QString& loweredText, int mode)
{
    switch (mode) {
    case ItemSearchModes::contains:
        return field.contains(loweredText);
    case ItemSearchModes::startsWith:
        return field.startsWith(loweredText);
    case ItemSearchModes::endsWith:
        return field.endsWith(loweredText);
    case ItemSearchModes::matched:
        return field == loweredText;
    default:
        return false;
    }
}

} // namespace

ItemRowSearch::ItemRowSearch(std::shared_ptr<const CatalogueRows> rows)
    : m_size(rows->size())
{
    m_lowering = QtConcurrent::run(workerPool(), [rows = std::move(rows)] {
        std::vector<LoweredRow> lowered;
        lowered.reserve(std::size_t(rows->size()));
        for (int position = 0; position < rows->size(); ++position) {
            const ItemModel& item = rows->item(position);
            lowered.push_back(LoweredRow { item.itemCode.toLower(), item.itemName.toLower() });
        }
        return lowered;
    });
}

const std::vector<ItemRowSearch::LoweredRow>& ItemRowSearch::loweredRows()
{
    // Taking the result leaves the future empty: it is taken once.
    if (m_lowering.isValid())
        m_rows = m_lowering.takeResult();
    return m_rows;
}

std::vector<int> ItemRowSearch::matching(const QString& searchText, int mode)
{
    if (searchText.isEmpty())
        return allPositions();
    const std::vector<LoweredRow>& rows = loweredRows();
    const QString loweredText = searchText.toLower();
    const std::vector<int> candidates
        = narrowsPrevious(loweredText, mode) ? std::move(m_previous->positions) : allPositions();
    std::vector<int> positions;
    for (const int position : candidates) {
        const LoweredRow& row = rows[std::size_t(position)];
        if (fieldMatches(row.code, loweredText, mode) || fieldMatches(row.name, loweredText, mode))
            positions.push_back(position);
    }
    m_previous = Search { loweredText, mode, positions };
    return positions;
}

bool ItemRowSearch::narrowsPrevious(const QString& loweredText, int mode) const
{
    // A text that itself matches the previous one in this mode only matches rows that did.
    return m_previous && m_previous->mode == mode && fieldMatches(loweredText, m_previous->loweredText, mode);
}

std::vector<int> ItemRowSearch::allPositions() const
{
    std::vector<int> positions(static_cast<std::size_t>(m_size));
    std::iota(positions.begin(), positions.end(), 0);
    return positions;
}
