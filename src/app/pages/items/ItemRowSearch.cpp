#include "pages/items/ItemRowSearch.h"

#include "core/async/WorkerPool.h"
#include "pages/items/CatalogueRows.h"
#include "pages/items/ItemSearchMode.h"

#include <QHash>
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
static_assert(stretchRows <= 65'536, "a stretch numbers its names in 16 bits");

// The candidates (ascending) from `first` up to, not including, `end`.
std::pair<std::vector<int>::const_iterator, std::vector<int>::const_iterator> candidatesIn(
    const std::vector<int>& candidates, int first, int end)
{
    return { std::lower_bound(candidates.begin(), candidates.end(), first),
        std::lower_bound(candidates.begin(), candidates.end(), end) };
}

} // namespace

ItemRowSearch::ItemRowSearch(std::shared_ptr<const CatalogueRows> rows)
    : m_rows(std::move(rows))
    , m_size(m_rows->size())
    , m_lowering(std::make_shared<Lowering>(std::size_t((m_size + stretchRows - 1) / stretchRows)))
{
    const std::size_t stretches = m_lowering->stretches.size();
    m_lowering->remaining = stretches;
    m_lowering->allDone.start();
    m_allLowered = m_lowering->allDone.future();
    if (stretches == 0) {
        m_lowering->allDone.finish();
        return;
    }
    // One worker queues the stretches: each task started wakes a worker thread, and at a million
    // rows the UI thread would spend frames handing out thirty of them while the first ones
    // already compete with it for the cores.
    workerPool()->start([rows = m_rows, lowering = m_lowering] {
        for (std::size_t stretch = 1; stretch < lowering->stretches.size(); ++stretch)
            workerPool()->start([rows, stretch, lowering] { lowerStretch(*rows, stretch, *lowering); });
        lowerStretch(*rows, 0, *lowering);
    });
}

void ItemRowSearch::lowerStretch(const CatalogueRows& rows, std::size_t stretch, Lowering& lowering)
{
    if (lowering.claimed[stretch].exchange(true))
        return;
    const int first = int(stretch) * stretchRows;
    lowering.stretches[stretch] = lower(rows, first, std::min(stretchRows, rows.size() - first));
    lowering.done[stretch].store(true, std::memory_order_release);
    if (lowering.remaining.fetch_sub(1) == 1)
        lowering.allDone.finish();
}

ItemRowSearch::LoweredTexts ItemRowSearch::lower(const CatalogueRows& rows, int first, int count)
{
    LoweredTexts lowered;
    lowered.first = first;
    qsizetype codeLength = 0;
    for (int position = first; position < first + count; ++position)
        codeLength += rows.item(position).itemCode.size();
    // Lowering rarely changes a text's length; the reserve is a guess, not a bound.
    lowered.codes.text.reserve(codeLength);
    lowered.codes.ends.reserve(std::size_t(count));
    lowered.nameOf.reserve(std::size_t(count));
    QHash<QStringView, quint16> nameIndex;
    for (int position = first; position < first + count; ++position) {
        const ItemModel& item = rows.item(position);
        lowered.codes.appendLowered(item.itemCode);
        auto name = nameIndex.constFind(item.itemName);
        if (name == nameIndex.constEnd()) {
            name = nameIndex.insert(item.itemName, quint16(lowered.names.size()));
            lowered.names.appendLowered(item.itemName);
        }
        lowered.nameOf.push_back(*name);
    }
    lowered.codes.text.squeeze();
    lowered.names.text.squeeze();
    lowered.names.ends.shrink_to_fit();
    return lowered;
}

void ItemRowSearch::PackedTexts::appendLowered(const QString& field)
{
    // Lowered in place: a lowered copy of each of a million texts would cost as many short-lived
    // allocations. Beyond ASCII, lowering may change the length, and QString does it.
    const qsizetype start = text.size();
    text.append(field);
    QChar* units = text.data() + start;
    for (qsizetype index = 0; index < field.size(); ++index) {
        const char16_t unit = units[index].unicode();
        if (unit >= 0x80) {
            text.truncate(start);
            text.append(field.toLower());
            break;
        }
        if (unit >= u'A' && unit <= u'Z')
            units[index] = QChar(char16_t(unit - u'A' + u'a'));
    }
    ends.push_back(qint32(text.size()));
}

template <typename Found>
void ItemRowSearch::PackedTexts::eachContaining(QStringView needle, Found&& found) const
{
    // The search runs through the texts from find to find, rather than text by text. A find
    // belongs to the text it starts in when it ends within that text; one that runs on into the
    // next text matches neither, and the search goes on from just after its start.
    const QStringView all(text);
    std::size_t field = 0;
    qsizetype from = 0;
    for (qsizetype at = all.indexOf(needle, from); at >= 0; at = all.indexOf(needle, from)) {
        while (ends[field] <= at)
            ++field;
        if (at + needle.size() > ends[field]) {
            from = at + 1;
            continue;
        }
        found(field);
        // The text matched: the search resumes at the next one.
        from = ends[field];
        ++field;
    }
}

void ItemRowSearch::LoweredTexts::search(
    const std::vector<int>* candidates, QStringView needle, int mode, std::vector<int>& found) const
{
    std::vector<char> nameMatches(names.size(), 0);
    if (mode == ItemSearchModes::contains) {
        names.eachContaining(needle, [&](std::size_t name) { nameMatches[name] = 1; });
    } else {
        for (std::size_t name = 0; name < names.size(); ++name)
            nameMatches[name] = fieldMatches(names.field(name), needle, mode);
    }
    if (!candidates && mode == ItemSearchModes::contains) {
        // Every code is searched in one run through their text, and merged with the names.
        std::vector<int> codeRows;
        codes.eachContaining(needle, [&](std::size_t row) { codeRows.push_back(int(row)); });
        auto nextCode = codeRows.cbegin();
        for (int row = 0; row < count(); ++row) {
            const bool codeMatches = nextCode != codeRows.cend() && *nextCode == row;
            if (codeMatches)
                ++nextCode;
            if (codeMatches || nameMatches[std::size_t(nameOf[std::size_t(row)])])
                found.push_back(first + row);
        }
        return;
    }
    const auto matches = [&](int position) {
        const auto row = std::size_t(position - first);
        return nameMatches[std::size_t(nameOf[row])] || fieldMatches(codes.field(row), needle, mode);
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

void ItemRowSearch::lowerLastStretch()
{
    if (m_lowering->remaining.load() != 1)
        return;
    for (std::size_t stretch = 0; stretch < m_lowering->stretches.size(); ++stretch) {
        if (!m_lowering->claimed[stretch].load())
            lowerStretch(*m_rows, stretch, *m_lowering);
    }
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
    lowerLastStretch();
    const std::vector<const LoweredTexts*> ready = readyStretches();
    const bool complete = ready.size() == m_lowering->stretches.size();
    const QString loweredText = searchText.toLower();
    // Only a complete answer may stand for every match of the next, longer text.
    const bool narrowing = narrowsPrevious(loweredText, mode);
    std::vector<int> positions;
    for (const LoweredTexts* stretch : ready)
        stretch->search(narrowing ? &m_previous->positions : nullptr, loweredText, mode, positions);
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
