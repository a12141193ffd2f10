/*
 * Pairs a map of images with a list of pages ordered by use. Each entry keeps its place in the
 * list, so moving or removing a page needs no search.
 */
#include "pdf/viewer/PdfPageImageCache.h"

PdfPageImageCache::PdfPageImageCache(qsizetype budgetBytes)
    : m_budgetBytes(budgetBytes)
{ }

void PdfPageImageCache::insert(int pageIndex, const QImage& image)
{
    // Takes the old drawing's bytes off the total and keeps the page from being listed twice.
    remove(pageIndex);
    m_order.push_front(pageIndex);
    m_entries.emplace(pageIndex, Entry { image, m_order.begin() });
    m_usedBytes += image.sizeInBytes();
    // The page just drawn stays even when it alone is over the budget.
    while (m_usedBytes > m_budgetBytes && m_order.size() > 1)
        remove(m_order.back());
}

QImage PdfPageImageCache::image(int pageIndex)
{
    const auto found = m_entries.find(pageIndex);
    if (found == m_entries.end())
        return {};
    // Splicing moves the node itself, so the stored iterator stays valid.
    m_order.splice(m_order.begin(), m_order, found->second.place);
    return found->second.image;
}

void PdfPageImageCache::remove(int pageIndex)
{
    const auto found = m_entries.find(pageIndex);
    if (found == m_entries.end())
        return;
    m_usedBytes -= found->second.image.sizeInBytes();
    m_order.erase(found->second.place);
    m_entries.erase(found);
}
