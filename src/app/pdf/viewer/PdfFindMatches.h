#pragma once

#include "pdf/viewer/PdfPageText.h"

#include <QString>
#include <map>
#include <optional>
#include <vector>

// The places where a searched text stands, page by page as the pages' words arrive, and the one
// the user stepped to.
class PdfFindMatches
{
public:
    struct Place
    {
        int pageIndex = 0;
        PdfPageText::Match match;
    };

    // Starts a new search; the pages are added as their words are read.
    void setQuery(const QString& query);
    const QString& query() const { return m_query; }
    void addPage(int pageIndex, const PdfPageText& text);

    int count() const;
    // Position of the current place among all, from 0; none before the first step.
    std::optional<int> currentIndex() const;
    // Steps to the next (or, backwards, previous) place from the current one, wrapping around;
    // the first step goes to the first place at or after `fromPage` (the last before it, backwards).
    std::optional<Place> step(bool forward, int fromPage);
    const std::vector<PdfPageText::Match>& matchesOn(int pageIndex) const;
    // The current place, when it lies on the page: its position among the page's matches.
    std::optional<int> currentOnPage(int pageIndex) const;

private:
    QString m_query;
    std::map<int, std::vector<PdfPageText::Match>> m_pages;
    // The current place: page and position among that page's matches.
    std::optional<std::pair<int, int>> m_current;
};
