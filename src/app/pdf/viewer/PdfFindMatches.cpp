/*
 * Keeps the matches in a map ordered by page, so pages may be added in any order, and the current
 * place as a page and a position on it. step() moves that place, and currentIndex() and
 * currentOnPage() report it.
 */
#include "pdf/viewer/PdfFindMatches.h"

void PdfFindMatches::setQuery(const QString& query)
{
    m_query = query;
    m_pages.clear();
    m_current.reset();
}

void PdfFindMatches::addPage(int pageIndex, const PdfPageText& text)
{
    std::vector<PdfPageText::Match> found = text.find(m_query);
    // A page without matches gets no entry, so step() can take the first or last match of a page
    // in the map unchecked.
    if (!found.empty())
        m_pages[pageIndex] = std::move(found);
}

int PdfFindMatches::count() const
{
    int total = 0;
    for (const auto& [pageIndex, matches] : m_pages)
        total += int(matches.size());
    return total;
}

std::optional<int> PdfFindMatches::currentIndex() const
{
    if (!m_current)
        return std::nullopt;
    // With 3 matches on page 0 and the second match of page 4 current, this gives 3 + 1 = 4. The
    // number grows when an earlier page is added later.
    int before = 0;
    for (const auto& [pageIndex, matches] : m_pages) {
        if (pageIndex == m_current->first)
            return before + m_current->second;
        before += int(matches.size());
    }
    return std::nullopt;
}

std::optional<PdfFindMatches::Place> PdfFindMatches::step(bool forward, int fromPage)
{
    if (m_pages.empty())
        return std::nullopt;
    if (m_current && m_pages.contains(m_current->first)) {
        auto page = m_pages.find(m_current->first);
        int position = m_current->second + (forward ? 1 : -1);
        if (position >= int(page->second.size())) {
            page = std::next(page) == m_pages.end() ? m_pages.begin() : std::next(page);
            position = 0;
        } else if (position < 0) {
            page = page == m_pages.begin() ? std::prev(m_pages.end()) : std::prev(page);
            position = int(page->second.size()) - 1;
        }
        m_current = std::pair(page->first, position);
    } else if (forward) {
        auto page = m_pages.lower_bound(fromPage);
        if (page == m_pages.end())
            page = m_pages.begin();
        m_current = std::pair(page->first, 0);
    } else {
        // The page before lower_bound is the last one below fromPage: with matches on pages 2 and
        // 5, fromPage 5 gives page 2, and fromPage 2 wraps to page 5.
        auto page = m_pages.lower_bound(fromPage);
        page = page == m_pages.begin() ? std::prev(m_pages.end()) : std::prev(page);
        m_current = std::pair(page->first, int(page->second.size()) - 1);
    }
    return Place { m_current->first, m_pages[m_current->first][std::size_t(m_current->second)] };
}

const std::vector<PdfPageText::Match>& PdfFindMatches::matchesOn(int pageIndex) const
{
    // Static, so the returned reference outlives the call.
    static const std::vector<PdfPageText::Match> none;
    const auto found = m_pages.find(pageIndex);
    return found == m_pages.end() ? none : found->second;
}

std::optional<int> PdfFindMatches::currentOnPage(int pageIndex) const
{
    if (m_current && m_current->first == pageIndex)
        return m_current->second;
    return std::nullopt;
}
