/*
 * Works out one scale and a rectangle per page in the constructor, and the other methods answer
 * from these. A change of view size, zoom or fit therefore needs a new layout.
 */
#include "pdf/viewer/PdfPageLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Width and height are taken separately, so the result may match no real page: 600 x 800 and 900 x
// 500 give 900 x 800. Starting at 1 x 1 keeps fitScale() from dividing by zero when there are no
// pages.
QSizeF largestPage(const std::vector<QSizeF>& pageSizes)
{
    QSizeF largest(1, 1);
    for (const QSizeF& size : pageSizes)
        largest = largest.expandedTo(size);
    return largest;
}

// A view 624 wide leaves 600 between the margins, which is scale 2 for a page 300 wide. A view
// narrower than two margins gives a negative value, which the constructor raises to minimumScale.
double fitScale(const QSizeF& largest, PdfPageFit fit, const QSizeF& viewport)
{
    const double byWidth = (viewport.width() - 2 * PdfPageLayout::margin) / largest.width();
    const double byHeight = (viewport.height() - 2 * PdfPageLayout::margin) / largest.height();
    return fit == PdfPageFit::Width ? byWidth : std::min(byWidth, byHeight);
}

// On each axis 0 wins while the point is within the rectangle, so a point inside is 0 away. One 3
// to the left and 4 above the corner is 5 away.
double distance(const QRectF& rect, const QPointF& point)
{
    const double dx = std::max({ rect.left() - point.x(), 0.0, point.x() - rect.right() });
    const double dy = std::max({ rect.top() - point.y(), 0.0, point.y() - rect.bottom() });
    return std::hypot(dx, dy);
}

} // namespace

PdfPageLayout::PdfPageLayout(std::vector<QSizeF> pageSizes, PdfPageArrangement arrangement, PdfPageFit fit,
    const QSizeF& viewport, double zoom)
{
    const QSizeF largest = largestPage(pageSizes);
    m_scale = std::max(minimumScale, fitScale(largest, fit, viewport) * zoom);
    // Pages are centred across the scrolling direction within a band as wide as the view (or the
    // largest page); side by side, each page has such a band of its own.
    const double bandWidth = std::max(viewport.width(), largest.width() * m_scale + 2 * margin);
    const double bandHeight = std::max(viewport.height(), largest.height() * m_scale + 2 * margin);
    m_pageRects.reserve(pageSizes.size());
    // Pages shown 100 and 200 tall start at 12 and 124, and y ends at 336, with the bottom margin
    // already included.
    double y = margin;
    for (std::size_t index = 0; index < pageSizes.size(); ++index) {
        const QSizeF shown = pageSizes[index] * m_scale;
        if (arrangement == PdfPageArrangement::VerticalScroll) {
            m_pageRects.emplace_back(QPointF((bandWidth - shown.width()) / 2, y), shown);
            y += shown.height() + margin;
        } else {
            m_pageRects.emplace_back(QPointF(double(index) * bandWidth + (bandWidth - shown.width()) / 2,
                                         (bandHeight - shown.height()) / 2),
                shown);
        }
    }
    m_contentSize = arrangement == PdfPageArrangement::VerticalScroll
        ? QSizeF(bandWidth, std::max(y, viewport.height()))
        : QSizeF(bandWidth * double(pageSizes.size()), bandHeight);
}

std::optional<int> PdfPageLayout::pageAt(const QPointF& contentPoint) const
{
    for (int index = 0; index < pageCount(); ++index) {
        if (pageRect(index).contains(contentPoint))
            return index;
    }
    return std::nullopt;
}

QPointF PdfPageLayout::toPagePoint(int pageIndex, const QPointF& contentPoint) const
{
    // The reverse of toContentPoint(): at scale 2, content x 250 on a page starting at 50 is page
    // x 100.
    return (contentPoint - pageRect(pageIndex).topLeft()) / m_scale;
}

QPointF PdfPageLayout::toContentPoint(int pageIndex, const QPointF& pagePoint) const
{
    return pageRect(pageIndex).topLeft() + pagePoint * m_scale;
}

QRectF PdfPageLayout::toContentRect(int pageIndex, const QRectF& pageRect) const
{
    return QRectF(toContentPoint(pageIndex, pageRect.topLeft()), pageRect.size() * m_scale);
}

std::vector<int> PdfPageLayout::pagesIn(const QRectF& contentRect) const
{
    std::vector<int> pages;
    for (int index = 0; index < pageCount(); ++index) {
        // QRectF::intersects() needs a shared area, so a page that meets the rectangle just at an
        // edge is left out.
        if (pageRect(index).intersects(contentRect))
            pages.push_back(index);
    }
    return pages;
}

int PdfPageLayout::currentPage(const QRectF& contentRect) const
{
    const QPointF centre = contentRect.center();
    int nearest = 0;
    double nearestDistance = std::numeric_limits<double>::max();
    for (int index = 0; index < pageCount(); ++index) {
        const double away = distance(pageRect(index), centre);
        // On a tie the earlier page stays. Without pages the result is 0, which is then no valid
        // index.
        if (away < nearestDistance) {
            nearest = index;
            nearestDistance = away;
        }
    }
    return nearest;
}
