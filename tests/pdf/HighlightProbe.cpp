/*
 * Renders a page to an image and judges single pixels by the differences between their colour
 * channels. Points are turned into pixels, and pixels back into points, with the one shared scale,
 * so an image made at another scale gives wrong positions.
 */
#include "HighlightProbe.h"

#include "pdf/engine/PdfDocument.h"

#include <cmath>
#include <cstdlib>

namespace HighlightProbe {

QImage renderPage(const QString& path, int pageIndex)
{
    const auto document = PdfDocument::openFile(path);
    const QSizeF points = document->pageSize(pageIndex);
    return document->renderPage(pageIndex, (points * scale).toSize());
}

bool isHalfYellow(const QColor& colour)
{
    // Half yellow turns white into about 255, 255, 128 and black into about 128, 128, 0, so the
    // check works on paper and on glyphs alike.
    return std::abs(colour.red() - colour.green()) <= 8 && std::abs(colour.red() - colour.blue() - 127) <= 12;
}

bool isUnmarked(const QColor& colour)
{
    return std::abs(colour.red() - colour.blue()) <= 8 && std::abs(colour.green() - colour.blue()) <= 8;
}

QColor colourAt(const QImage& page, const QPointF& point)
{
    return page.pixelColor(int(std::floor(point.x() * scale)), int(std::floor(point.y() * scale)));
}

QRectF tintedBounds(const QImage& page)
{
    QRect bounds;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            const QColor colour = page.pixelColor(x, y);
            if (colour.red() - colour.blue() > 60)
                bounds |= QRect(x, y, 1, 1);
        }
    }
    if (bounds.isEmpty())
        return {};
    const double perPoint = scale;
    // Dividing by a double keeps half points: pixel 5 becomes 2.5, where integer division would
    // give 2.
    return QRectF(
        bounds.x() / perPoint, bounds.y() / perPoint, bounds.width() / perPoint, bounds.height() / perPoint);
}

} // namespace HighlightProbe
