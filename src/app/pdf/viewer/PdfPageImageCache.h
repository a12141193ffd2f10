#pragma once

#include <QImage>
#include <list>
#include <unordered_map>

// The latest drawing of each page, least recently used ones dropped beyond a memory budget.
class PdfPageImageCache
{
public:
    explicit PdfPageImageCache(qsizetype budgetBytes);

    // Replaces the page's drawing.
    void insert(int pageIndex, const QImage& image);
    // The page's drawing, at whatever size it was drawn; a null image when none is kept.
    QImage image(int pageIndex);

private:
    void remove(int pageIndex);

    qsizetype m_budgetBytes;
    qsizetype m_usedBytes = 0;
    // Most recently used first.
    std::list<int> m_order;
    struct Entry
    {
        QImage image;
        std::list<int>::iterator place;
    };
    std::unordered_map<int, Entry> m_entries;
};
