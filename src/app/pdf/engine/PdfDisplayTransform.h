#pragma once

#include <QPointF>
#include <QRectF>
#include <optional>

// Maps a page's display coordinates (points, origin at the top-left corner of the visible page,
// page rotation applied: where the text engine puts its word boxes) back to the page's PDF user
// space (origin and orientation of the page's content), where new content is drawn.
//
// Boxes in PDF user space are QRectF with x/y the lower-left corner (x1, y1) and positive size.
class PdfDisplayTransform
{
public:
    // `rotate` is the page's /Rotate in degrees (any multiple of 90, negative too; other values
    // count as 0, as PDF readers take them). The visible box is the crop box clipped to the media
    // box (a crop box larger than the media box in one direction spans the media box in that
    // direction, as the text engine takes it), or the media box without a crop box.
    PdfDisplayTransform(const QRectF& mediaBox, const std::optional<QRectF>& cropBox, int rotate);

    QRectF toUserSpace(const QRectF& displayRect) const;

private:
    QPointF toUserSpace(const QPointF& displayPoint) const;

    QRectF m_visibleBox;
    int m_rotate = 0;
};
