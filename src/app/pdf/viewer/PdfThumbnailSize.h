#pragma once

#include <QList>

// The size rules of the PDF viewer's page thumbnails. Pages are counted from 1; a page whose size
// the renderer did not report (or reported as 0) counts as A4, 595 x 842 points.
namespace PdfThumbnailSize {

// Thumbnails are rendered this many pixels wide.
constexpr int width = 104;
constexpr int minHeight = 1;
constexpr int maxHeight = 1000;

// Width divided by height of page `pageNumber`.
double thumbnailAspectRatio(
    const QList<double>& pageWidths, const QList<double>& pageHeights, int pageNumber);
// The thumbnail height in pixels for the fixed width: the page's height scaled like its width,
// rounded half away from zero and kept within minHeight..maxHeight.
int thumbnailHeight(const QList<double>& pageWidths, const QList<double>& pageHeights, int pageNumber);

} // namespace PdfThumbnailSize
