#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <optional>
#include <vector>

// How the pages of a shown document follow each other.
enum class PdfPageArrangement {
    // One column of pages scrolled vertically (documents).
    VerticalScroll,
    // One page per view width, pages side by side, scrolled horizontally (catalogues).
    SideBySide,
};

// What zoom 1 fits into the view: the widest page's width, or the largest page as a whole.
enum class PdfPageFit { Width, Page };

// Where each page of a document lies in the viewer's content, in logical pixels, and how content
// points map to page points. Page points are the engine's display coordinates (points, origin at
// the top-left corner of the visible page, rotation applied), so a tap maps to the coordinates of
// the word boxes at any zoom. Every page is drawn at the same scale, taken from the largest page.
class PdfPageLayout
{
public:
    static constexpr double margin = 12;
    // Below this scale a page would be a few pixels wide; a tiny view keeps it anyway.
    static constexpr double minimumScale = 0.02;

    PdfPageLayout() = default;
    PdfPageLayout(std::vector<QSizeF> pageSizes, PdfPageArrangement arrangement, PdfPageFit fit,
        const QSizeF& viewport, double zoom);

    int pageCount() const { return int(m_pageRects.size()); }
    // Logical pixels per point.
    double scale() const { return m_scale; }
    QSizeF contentSize() const { return m_contentSize; }
    QRectF pageRect(int pageIndex) const { return m_pageRects.at(std::size_t(pageIndex)); }

    // The page under a content point; none between pages.
    std::optional<int> pageAt(const QPointF& contentPoint) const;
    QPointF toPagePoint(int pageIndex, const QPointF& contentPoint) const;
    QPointF toContentPoint(int pageIndex, const QPointF& pagePoint) const;
    QRectF toContentRect(int pageIndex, const QRectF& pageRect) const;
    // Indexes of the pages that a content rectangle touches, in page order.
    std::vector<int> pagesIn(const QRectF& contentRect) const;
    // The page a view showing `contentRect` is on: the one under the view's centre, else the one
    // nearest to it.
    int currentPage(const QRectF& contentRect) const;

private:
    std::vector<QRectF> m_pageRects;
    QSizeF m_contentSize;
    double m_scale = 1;
};
