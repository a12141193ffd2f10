/*
 * Filters and orders the rows of the source model by a query that is held by reference: the
 * setters write into the caller's object, which must outlive the filter. A setter stores the new
 * value and then has the proxy test its rows again or sort them again. The search text is cut into
 * words once per change, and filterAcceptsRow tests each row against those words. Ties in the
 * order are settled by the source row.
 */
#include "pages/wishlist/WishlistListFilter.h"

#include "entity/WishlistModel.h"
#include "pages/wishlist/WishlistListModel.h"
#include "pages/wishlist/WishlistRowTexts.h"

#include <QLocale>
#include <algorithm>

namespace {

// Open sorts first (0), then Closed (1), then Synced (2). The enum's own values run the other way,
// Synced being 0, so they cannot be compared directly.
int stateRank(const QModelIndex& index)
{
    switch (index.data(WishlistListModel::StateRole).value<WishlistListModel::State>()) {
    case WishlistListModel::State::Open:
        return 0;
    case WishlistListModel::State::Closed:
        return 1;
    case WishlistListModel::State::Synced:
        return 2;
    }
    return 2;
}

} // namespace

WishlistListFilter::WishlistListFilter(WishlistListModel& source, WishlistListQuery& query, QObject* parent)
    : QSortFilterProxyModel(parent)
    , m_source(source)
    , m_query(query)
{
    m_collator.setCaseSensitivity(Qt::CaseInsensitive);
    // Digits compare as numbers: "List 2" comes before "List 10".
    m_collator.setNumericMode(true);
    setSourceModel(&source);
    // A change in a source row tests that row again and moves it if its place in the order
    // changed.
    setDynamicSortFilter(true);
    applySearch();
    // Without a sort column the proxy keeps the source order and does not ask lessThan.
    sort(0);
}

void WishlistListFilter::setSearch(const QString& search)
{
    if (search == m_query.search)
        return;
    m_query.search = search;
    applySearch();
    invalidateFilter();
}

void WishlistListFilter::setSort(WishlistListQuery::Sort sort)
{
    if (sort == m_query.sort)
        return;
    m_query.sort = sort;
    // The order changes here and not the set of rows, so testing the filter again would not be
    // enough.
    invalidate();
}

void WishlistListFilter::setShow(WishlistListQuery::Show show)
{
    if (show == m_query.show)
        return;
    m_query.show = show;
    invalidateFilter();
}

std::shared_ptr<WishlistModel> WishlistListFilter::wishlistAt(int row) const
{
    // index() is invalid for a row outside the list, which gives null. The filtered row must be
    // mapped first: shown row 0 may be source row 4.
    const QModelIndex shown = index(row, 0);
    return shown.isValid() ? m_source.wishlistAt(mapToSource(shown).row()) : nullptr;
}

void WishlistListFilter::applySearch()
{
    // " red  tea " gives "red" and "tea"; a search of spaces only gives no words and so matches
    // every wishlist.
    m_words = m_query.search.split(u' ', Qt::SkipEmptyParts);
}

bool WishlistListFilter::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    // The state is tested before the search, so a row that it hides costs no text building.
    const QModelIndex index = m_source.index(sourceRow, 0, sourceParent);
    const std::shared_ptr<WishlistModel> wishlist = m_source.wishlistAt(sourceRow);
    return wishlist && matchesShow(index) && matchesSearch(*wishlist);
}

bool WishlistListFilter::matchesShow(const QModelIndex& index) const
{
    using Show = WishlistListQuery::Show;
    const auto state = index.data(WishlistListModel::StateRole).value<WishlistListModel::State>();
    switch (m_query.show) {
    case Show::All:
        return true;
    case Show::Drafts:
        return state == WishlistListModel::State::Open;
    // Waiting is a role of its own and not a State. A closed wishlist that is not waiting
    // therefore appears under All only.
    case Show::Waiting:
        return index.data(WishlistListModel::WaitingRole).toBool();
    case Show::Sent:
        return state == WishlistListModel::State::Synced;
    }
    return true;
}

bool WishlistListFilter::matchesSearch(const WishlistModel& wishlist) const
{
    if (m_words.isEmpty())
        return true;
    // The row's title holds the name and the date as it is shown; the user may also write the
    // date in the words of the interface's language.
    const QString texts[] = { WishlistRowTexts::title(wishlist),
        QLocale().toString(wishlist.createdAt.date(), QLocale::LongFormat),
        QLocale().toString(wishlist.createdAt.date(), QLocale::ShortFormat) };
    // Each word is looked for on its own, so "anna 12" matches a wishlist named "Anna" with a row
    // coded "A-12". A row without a code counts as empty text and matches no word.
    const auto found = [&](const QString& word) {
        for (const QString& text : texts) {
            if (text.contains(word, Qt::CaseInsensitive))
                return true;
        }
        for (const auto& row : wishlist.wishlistItems) {
            if (row->itemCode.value_or(QString()).contains(word, Qt::CaseInsensitive))
                return true;
        }
        return false;
    };
    return std::all_of(m_words.begin(), m_words.end(), found);
}

// Two rows never share a source row number, so the tie rule leaves no pair equal. With Sort::Name,
// "Tea" in row 3 and "tea" in row 5 compare equal, and row 3 comes first.
bool WishlistListFilter::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    const std::shared_ptr<WishlistModel> first = m_source.wishlistAt(left.row());
    const std::shared_ptr<WishlistModel> second = m_source.wishlistAt(right.row());
    if (!first || !second)
        return left.row() < right.row();
    // The book keeps the list newest first: its order settles every tie.
    const bool newer = left.row() < right.row();
    switch (m_query.sort) {
    case WishlistListQuery::Sort::Date:
        return newer;
    case WishlistListQuery::Sort::Name: {
        const int order = m_collator.compare(first->name, second->name);
        return order != 0 ? order < 0 : newer;
    }
    case WishlistListQuery::Sort::State: {
        const int order = stateRank(left) - stateRank(right);
        return order != 0 ? order < 0 : newer;
    }
    }
    return newer;
}
