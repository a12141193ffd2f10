/*
 * Works out a thumbnail's shape from the reported page sizes, replacing a missing width or height
 * by A4's, each on its own.
 */
#include "pdf/viewer/PdfThumbnailSize.h"

#include <algorithm>
#include <cmath>

namespace PdfThumbnailSize {

namespace {

constexpr double kA4Width = 595;
constexpr double kA4Height = 842;

double reportedOr(const QList<double>& sizes, int pageNumber, double fallback)
{
    // Page 1 reads index 0; page 0 gives -1 and so the fallback.
    const qsizetype index = qsizetype(pageNumber) - 1;
    if (index >= 0 && index < sizes.size() && sizes[index] > 0)
        return sizes[index];
    return fallback;
}

} // namespace

double thumbnailAspectRatio(const QList<double>& pageWidths, const QList<double>& pageHeights, int pageNumber)
{
    return reportedOr(pageWidths, pageNumber, kA4Width) / reportedOr(pageHeights, pageNumber, kA4Height);
}

int thumbnailHeight(const QList<double>& pageWidths, const QList<double>& pageHeights, int pageNumber)
{
    // For A4: 842 * 104 / 595 = 147.17, so 147 pixels.
    const double scaled = reportedOr(pageHeights, pageNumber, kA4Height) * width
        / reportedOr(pageWidths, pageNumber, kA4Width);
    // Clamping before the conversion keeps a huge height within int range.
    return int(std::clamp(std::round(scaled), double(minHeight), double(maxHeight)));
}

} // namespace PdfThumbnailSize
