#include "pages/items/ItemRowSearch.h"

#include "core/async/WorkerPool.h"
#include "pages/items/CatalogueRows.h"
#include "pages/items/ItemSearchMode.h"

#include <algorithm>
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

// Rows lowered by one worker task: small enough that the stretches of a million rows spread
// over every worker thread, large enough that a stretch is searched in long runs.
constexpr int stretchRows = 32'768;

// The candidates (ascending) from `first` up to, not including, `end`.
std::pair<std::vector<int>::const_iterator, std::vector<int>::const_iterator> candidatesIn(
    const std::vector<int>& candidates, int first, int end)
{
    return { std::lower_bound(candidates.begin(), candidates.end(), first),
        std::lower_bound(candidates.begin(), candidates.end(), end) };
}

} // namespace

ItemRowSearch::ItemRowSearch(std::shared_ptr<const CatalogueRows> rows)
    : m_size(rows->size())
    , m_lowering(std::make_shared<Lowering>(std::size_t((m_size + stretchRows - 1) / stretchRows)))
{
    const std::size_t stretches = m_lowering->stretches.size();
    m_lowering->remaining = stretches;
    m_lowering->allDone.start();
    m_allLowered = m_lowering->allDone.future();
    if (stretches == 0)
        m_lowering->allDone.finish();
    for (std::size_t stretch = 0; stretch < stretches; ++stretch) {
        workerPool()->start([rows, stretch, lowering = m_lowering] {
            const int first = int(stretch) * stretchRows;
            lowering->stretches[stretch] = lower(*rows, first, std::min(stretchRows, rows->size() - first));
            lowering->done[stretch].store(true, std::memory_order_release);
            if (lowering->remaining.fetch_sub(1) == 1)
                lowering->allDone.finish();
        });
    }
}

ItemRowSearch::LoweredTexts ItemRowSearch::lower(const CatalogueRows& rows, int first, int count)
{
    LoweredTexts lowered;
    lowered.first = first;
    qsizetype length = 0;
    for (int position = first; position < first + count; ++position)
        length += rows.item(position).itemCode.size() + rows.item(position).itemName.size();
    // Lowering rarely changes a text's length; the reserve is a guess, not a bound.
    lowered.text.reserve(length);
    lowered.ends.reserve(2 * std::size_t(count));
    for (int position = first; position < first + count; ++position) {
        const ItemModel& item = rows.item(position);
        for (const QString* field : { &item.itemCode, &item.itemName }) {
            lowered.text += field->toLower();
            lowered.ends.push_back(qint32(lowered.text.size()));
        }
    }
    lowered.text.squeeze();
    return lowered;
}

void ItemRowSearch::LoweredTexts::containing(
    const std::vector<int>& candidates, QStringView needle, std::vector<int>& found) const
{
    auto [from, to] = candidatesIn(candidates, first, first + count());
    while (from != to) {
        // Consecutive rows lie in one stretch of the text, searched in one go.
        auto runEnd = from + 1;
        while (runEnd != to && *runEnd == *(runEnd - 1) + 1)
            ++runEnd;
        searchRun(*from - first, *(runEnd - 1) - first, needle, found);
        from = runEnd;
    }
}

void ItemRowSearch::LoweredTexts::searchRun(
    int firstRow, int lastRow, QStringView needle, std::vector<int>& found) const
{
    // The search runs through the stretch from find to find, rather than row by row. A find is
    // a match of the field it starts in when it ends within that field; one that runs on into
    // the next field matches neither, and the search goes on from just after its start.
    const QStringView stretch = QStringView(text).first(ends[2 * std::size_t(lastRow) + 1]);
    const qint32* fieldEnds = ends.data();
    std::size_t field = 2 * std::size_t(firstRow);
    qsizetype from = fieldStart(field);
    for (qsizetype at = stretch.indexOf(needle, from); at >= 0; at = stretch.indexOf(needle, from)) {
        while (fieldEnds[field] <= at)
            ++field;
        if (at + needle.size() > fieldEnds[field]) {
            from = at + 1;
            continue;
        }
        const std::size_t row = field / 2;
        found.push_back(first + int(row));
        // The row matched: the search resumes at the next row's code.
        field = 2 * row + 2;
        from = fieldEnds[2 * row + 1];
    }
}

void ItemRowSearch::LoweredTexts::matchEach(
    const std::vector<int>* candidates, QStringView needle, int mode, std::vector<int>& found) const
{
    const auto matches = [&](int position) {
        return fieldMatches(code(position - first), needle, mode)
            || fieldMatches(name(position - first), needle, mode);
    };
    if (!candidates) {
        for (int position = first; position < first + count(); ++position) {
            if (matches(position))
                found.push_back(position);
        }
        return;
    }
    const auto [from, to] = candidatesIn(*candidates, first, first + count());
    std::copy_if(from, to, std::back_inserter(found), matches);
}

std::vector<const ItemRowSearch::LoweredTexts*> ItemRowSearch::readyStretches() const
{
    std::vector<const LoweredTexts*> ready;
    for (std::size_t stretch = 0; stretch < m_lowering->stretches.size(); ++stretch) {
        if (m_lowering->done[stretch].load(std::memory_order_acquire))
            ready.push_back(&m_lowering->stretches[stretch]);
    }
    return ready;
}

std::vector<int> ItemRowSearch::matching(const QString& searchText, int mode)
{
    if (searchText.isEmpty()) {
        m_lastComplete = true;
        return allPositions();
    }
    const std::vector<const LoweredTexts*> ready = readyStretches();
    const bool complete = ready.size() == m_lowering->stretches.size();
    const QString loweredText = searchText.toLower();
    // Only a complete answer may stand for every match of the next, longer text.
    const bool narrowing = narrowsPrevious(loweredText, mode);
    std::vector<int> positions;
    for (const LoweredTexts* stretch : ready) {
        if (mode == ItemSearchModes::contains && !narrowing) {
            // All rows are one stretch of the text, searched without listing them first.
            if (stretch->count() > 0)
                stretch->searchRun(0, stretch->count() - 1, loweredText, positions);
        } else if (mode == ItemSearchModes::contains) {
            stretch->containing(m_previous->positions, loweredText, positions);
        } else {
            stretch->matchEach(narrowing ? &m_previous->positions : nullptr, loweredText, mode, positions);
        }
    }
    m_lastComplete = complete;
    if (complete)
        m_previous = Search { loweredText, mode, positions };
    else
        m_previous.reset();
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
