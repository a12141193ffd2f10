/*
 * Keeps one flat list in two stretches: the results in front, which grow batch by batch, and the
 * unprepared catalogues as a tail whose length is m_trailingRows. setCorpus builds the tail,
 * append inserts just before it, and clearResults cuts off what stands in front of it. Rows hold
 * indexes into the corpus instead of text, so data looks up titles, codes and names when the view
 * asks, and the rows must go whenever the corpus is replaced.
 */
#include "pages/brand/SearchResultModel.h"

#include "ui/shell/Translate.h"

#include <QStringList>

namespace {

// A page's row spells out at most this many of its matching codes.
constexpr int codesShown = 4;
// The heading of the catalogues not prepared; the items' heading has no catalogue (-1).
constexpr int unpreparedHeading = -2;

} // namespace

SearchResultModel::SearchResultModel(QObject* parent)
    : QAbstractListModel(parent)
{ }

void SearchResultModel::setCorpus(std::shared_ptr<const SearchCorpus> corpus)
{
    // Corpus and rows change within one reset, because the indexes in the old rows mean nothing in
    // the new corpus.
    beginResetModel();
    m_corpus = std::move(corpus);
    m_rows.clear();
    m_resultCount = 0;
    m_lastCatalogue = -1;
    m_itemsHeaded = false;
    m_trailingRows = 0;
    if (m_corpus) {
        for (std::size_t index = 0; index < m_corpus->catalogues.size(); ++index) {
            if (m_corpus->catalogues[index].prepared)
                continue;
            if (m_trailingRows == 0)
                m_rows.push_back(Row { Kind::Heading, unpreparedHeading, 0, {} });
            // The heading belongs to the tail: two unprepared catalogues make it 2 rows long after
            // the first and 3 after the second. With none it stays 0 and no heading appears.
            m_rows.push_back(Row { Kind::Unprepared, int(index), 0, {} });
            m_trailingRows = int(m_rows.size());
        }
    }
    endResetModel();
}

void SearchResultModel::clearResults()
{
    // Counts the headings among the results too, unlike m_resultCount: 10 rows with a tail of 3
    // leave 7 to remove.
    const int results = int(m_rows.size()) - m_trailingRows;
    m_lastCatalogue = -1;
    m_itemsHeaded = false;
    m_resultCount = 0;
    if (results == 0)
        return;
    // A reset costs the view less than the removal of tens of thousands of rows.
    beginResetModel();
    m_rows.erase(m_rows.begin(), m_rows.begin() + results);
    endResetModel();
}

void SearchResultModel::append(SearchBatch batch)
{
    if (!m_corpus)
        return;
    std::vector<Row> rows;
    rows.reserve(batch.items.size() + batch.pages.size() + 1);
    if (batch.catalogue < 0) {
        // The exchange reads the flag and sets it in one step, so the items get one heading until
        // the results are cleared, however many batches bring them.
        if (!std::exchange(m_itemsHeaded, true))
            rows.push_back(Row { Kind::Heading, -1, 0, {} });
        for (const SearchCorpus::TermIndex term : batch.items)
            rows.push_back(Row { Kind::Item, -1, 0, { term } });
        m_resultCount += int(batch.items.size());
    } else {
        // Compares with the last batch's catalogue alone, so the batches of one catalogue have to
        // follow each other: 0, 0, 1 gives two headings, but 0, 1, 0 would give three.
        if (std::exchange(m_lastCatalogue, batch.catalogue) != batch.catalogue)
            rows.push_back(Row { Kind::Heading, batch.catalogue, 0, {} });
        for (SearchBatch::PageHit& hit : batch.pages)
            rows.push_back(Row { Kind::Page, batch.catalogue, hit.page, std::move(hit.terms) });
        m_resultCount += int(batch.pages.size());
    }
    insertResults(std::move(rows));
}

void SearchResultModel::insertResults(std::vector<Row> rows)
{
    if (rows.empty())
        return;
    // New rows go in front of the tail. With 10 rows, a tail of 3 and 2 new rows, they are
    // announced as 7 to 8, since the last row is inclusive.
    const int at = int(m_rows.size()) - m_trailingRows;
    beginInsertRows({}, at, at + int(rows.size()) - 1);
    m_rows.insert(
        m_rows.begin() + at, std::make_move_iterator(rows.begin()), std::make_move_iterator(rows.end()));
    endInsertRows();
}

void SearchResultModel::setQuantities(QHash<QString, qint64> quantities)
{
    m_quantities = std::move(quantities);
    if (!m_rows.empty())
        Q_EMIT dataChanged(index(0), index(int(m_rows.size()) - 1), { QuantityRole, Qt::DisplayRole });
}

void SearchResultModel::thumbnailDrawn(const QString& parsedCopyPath, int page)
{
    if (!m_corpus)
        return;
    for (std::size_t row = 0; row < m_rows.size(); ++row) {
        // The kind is tested first, as a heading's catalogue can be below 0 and must not index the
        // corpus.
        const Row& shown = m_rows[row];
        if (shown.kind == Kind::Page && shown.page == page
            && m_corpus->catalogues[std::size_t(shown.catalogue)].parsedCopyPath == parsedCopyPath)
            Q_EMIT dataChanged(index(int(row)), index(int(row)), { ThumbnailRole });
    }
}

const SearchResultModel::Row* SearchResultModel::rowAt(int row) const
{
    // An invalid index has row -1 and gets null here. The pointer leads into m_rows and holds
    // until the rows next change.
    if (row < 0 || std::size_t(row) >= m_rows.size())
        return nullptr;
    return &m_rows[std::size_t(row)];
}

int SearchResultModel::nextChoosable(int row) const
{
    for (int at = std::max(row, 0); at < int(m_rows.size()); ++at) {
        if (m_rows[std::size_t(at)].kind != Kind::Heading)
            return at;
    }
    return -1;
}

int SearchResultModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

Qt::ItemFlags SearchResultModel::flags(const QModelIndex& index) const
{
    const Row* row = rowAt(index.row());
    if (!row || row->kind == Kind::Heading)
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

QString SearchResultModel::codesOf(const Row& row) const
{
    // Six codes give four and an ellipsis; exactly four are listed without one.
    QStringList codes;
    for (std::size_t at = 0; at < row.terms.size() && at < std::size_t(codesShown); ++at)
        codes.append(m_corpus->terms[row.terms[at]].code);
    if (row.terms.size() > std::size_t(codesShown))
        codes.append(QStringLiteral("…"));
    return codes.join(QStringLiteral(", "));
}

QString SearchResultModel::displayText(const Row& row) const
{
    switch (row.kind) {
    case Kind::Heading:
        if (row.catalogue >= 0)
            return m_corpus->catalogues[std::size_t(row.catalogue)].document.documentTitle;
        return row.catalogue == unpreparedHeading ? l10n::tr("searchEverywhereNotPrepared")
                                                  : l10n::tr("searchEverywhereItems");
    case Kind::Item: {
        // An item's row is built with exactly one term, so front() has something to return.
        const SearchCorpus::Term& term = m_corpus->terms[row.terms.front()];
        return term.code + QStringLiteral("  ") + term.name;
    }
    case Kind::Page:
        return l10n::tr("cataloguePage").arg(row.page) + QStringLiteral("  ") + codesOf(row);
    case Kind::Unprepared:
        return m_corpus->catalogues[std::size_t(row.catalogue)].document.documentTitle;
    }
    return {};
}

QVariant SearchResultModel::data(const QModelIndex& index, int role) const
{
    const Row* row = rowAt(index.row());
    if (!row || !m_corpus)
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return displayText(*row);
    case Qt::AccessibleTextRole: {
        // Headings cannot be reached by keyboard, so a page's spoken text carries the title of its
        // catalogue itself.
        QString text = displayText(*row);
        if (row->kind == Kind::Page)
            text = m_corpus->catalogues[std::size_t(row->catalogue)].document.documentTitle
                + QStringLiteral(", ") + text;
        else if (row->kind == Kind::Unprepared)
            text += QStringLiteral(", ") + l10n::tr("searchEverywherePrepare");
        else if (row->kind == Kind::Item && data(index, QuantityRole).isValid())
            text += QStringLiteral(", ")
                + l10n::tr("searchEverywhereQuantity").arg(data(index, QuantityRole).toLongLong());
        return text;
    }
    case KindRole:
        return int(row->kind);
    case CodeRole:
        return row->terms.empty() ? QVariant() : QVariant(m_corpus->terms[row->terms.front()].code);
    case NameRole:
        return row->terms.empty() ? QVariant() : QVariant(m_corpus->terms[row->terms.front()].name);
    case QuantityRole: {
        if (row->kind != Kind::Item)
            return {};
        // A code without an entry gives an invalid variant, not 0, and the accessible text then
        // leaves the quantity out.
        const auto quantity = m_quantities.constFind(m_corpus->terms[row->terms.front()].code);
        return quantity == m_quantities.constEnd() ? QVariant() : QVariant(*quantity);
    }
    case PageRole:
        return row->kind == Kind::Page ? QVariant(row->page) : QVariant();
    case ThumbnailRole:
        if (row->kind != Kind::Page || !m_thumbnail)
            return {};
        return m_thumbnail(m_corpus->catalogues[std::size_t(row->catalogue)], row->page);
    default:
        return {};
    }
}
