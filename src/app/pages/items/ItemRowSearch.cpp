#include "pages/items/ItemRowSearch.h"

#include "core/async/WorkerPool.h"
#include "pages/items/CatalogueRows.h"
#include "pages/items/ItemSearchMode.h"

#include <QtConcurrent/QtConcurrentRun>
#include <numeric>

namespace {

bool fieldMatches(QStringView field, QStringView loweredText, int mode)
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
    m_lowering = QtConcurrent::run(workerPool(), [rows = std::move(rows)] { return lower(*rows); });
}

ItemRowSearch::LoweredTexts ItemRowSearch::lower(const CatalogueRows& rows)
{
    LoweredTexts lowered;
    qsizetype length = 0;
    for (int position = 0; position < rows.size(); ++position)
        length += rows.item(position).itemCode.size() + rows.item(position).itemName.size();
    // Lowering rarely changes a text's length; the reserve is a guess, not a bound.
    lowered.text.reserve(length);
    lowered.ends.reserve(2 * std::size_t(rows.size()));
    for (int position = 0; position < rows.size(); ++position) {
        const ItemModel& item = rows.item(position);
        for (const QString* field : { &item.itemCode, &item.itemName }) {
            lowered.text += field->toLower();
            lowered.ends.push_back(lowered.text.size());
        }
    }
    return lowered;
}

std::vector<int> ItemRowSearch::LoweredTexts::containing(
    const std::vector<int>& candidates, QStringView needle) const
{
    std::vector<int> found;
    std::size_t runStart = 0;
    while (runStart < candidates.size()) {
        // Consecutive rows lie in one stretch of the text, searched in one go.
        std::size_t runEnd = runStart + 1;
        while (runEnd < candidates.size() && candidates[runEnd] == candidates[runEnd - 1] + 1)
            ++runEnd;
        searchRun(candidates[runStart], candidates[runEnd - 1], needle, found);
        runStart = runEnd;
    }
    return found;
}

void ItemRowSearch::LoweredTexts::searchRun(
    int first, int last, QStringView needle, std::vector<int>& found) const
{
    // The search runs through the stretch from find to find, rather than row by row. A find is
    // a match of the field it starts in when it ends within that field; one that runs on into
    // the next field matches neither, and the search goes on from just after its start.
    const QStringView stretch = QStringView(text).first(ends[2 * std::size_t(last) + 1]);
    const qsizetype* fieldEnds = ends.data();
    std::size_t field = 2 * std::size_t(first);
    qsizetype from = fieldStart(field);
    for (qsizetype at = stretch.indexOf(needle, from); at >= 0; at = stretch.indexOf(needle, from)) {
        while (fieldEnds[field] <= at)
            ++field;
        if (at + needle.size() > fieldEnds[field]) {
            from = at + 1;
            continue;
        }
        const std::size_t row = field / 2;
        found.push_back(int(row));
        // The row matched: the search resumes at the next row's code.
        field = 2 * row + 2;
        from = fieldEnds[2 * row + 1];
    }
}

const ItemRowSearch::LoweredTexts& ItemRowSearch::loweredTexts()
{
    // Taking the result leaves the future empty: it is taken once.
    if (m_lowering.isValid())
        m_lowered = m_lowering.takeResult();
    return m_lowered;
}

std::vector<int> ItemRowSearch::matching(const QString& searchText, int mode)
{
    if (searchText.isEmpty())
        return allPositions();
    const LoweredTexts& lowered = loweredTexts();
    const QString loweredText = searchText.toLower();
    const bool narrowing = narrowsPrevious(loweredText, mode);
    std::vector<int> positions;
    if (mode == ItemSearchModes::contains && !narrowing) {
        // All rows are one stretch of the text, searched without listing them first.
        if (m_size > 0)
            lowered.searchRun(0, m_size - 1, loweredText, positions);
    } else if (mode == ItemSearchModes::contains) {
        positions = lowered.containing(m_previous->positions, loweredText);
    } else {
        const std::vector<int> candidates = narrowing ? std::move(m_previous->positions) : allPositions();
        for (const int position : candidates) {
            if (fieldMatches(lowered.code(position), loweredText, mode)
                || fieldMatches(lowered.name(position), loweredText, mode))
                positions.push_back(position);
        }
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
