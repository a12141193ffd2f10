/*
 * Groups the finds by page when built, then looks up each word of the added lines among its own
 * page's finds and records an area for a match.
 */
#include "pdf/viewer/PdfItemHitAreaBuilder.h"

PdfItemHitAreaBuilder::PdfItemHitAreaBuilder(const std::vector<std::shared_ptr<ItemPdfModel>>& items)
{
    // Keys count from 1, so an item with pageNumber 4 goes under 5.
    for (const auto& item : items)
        m_pageFinds[int(item->pageNumber) + 1].push_back(item);
}

void PdfItemHitAreaBuilder::addLines(const std::vector<PdfTextLine>& lines)
{
    for (const PdfTextLine& line : lines) {
        const int pageNumber = line.pageIndex + 1;
        if (!hasFindsOn(pageNumber))
            continue;
        for (const PdfTextWord& word : line.words) {
            // The comparison is exact, case included. A code printed twice on a page gives two
            // areas, both for the same item.
            if (auto item = firstFind(pageNumber, word.text.trimmed()))
                m_hitAreas[pageNumber].push_back(PdfItemHitArea {
                    std::move(item), word.bounds.adjusted(-margin, -margin, margin, margin) });
        }
    }
}

bool PdfItemHitAreaBuilder::hasFindsOn(int pageNumber) const
{
    return m_pageFinds.contains(pageNumber);
}

std::shared_ptr<ItemPdfModel> PdfItemHitAreaBuilder::firstFind(int pageNumber, const QString& code) const
{
    const auto page = m_pageFinds.find(pageNumber);
    if (page == m_pageFinds.end())
        return nullptr;
    for (const auto& item : page->second) {
        if (item->itemCode == code)
            return item;
    }
    return nullptr;
}
