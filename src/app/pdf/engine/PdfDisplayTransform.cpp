#include "pdf/engine/PdfDisplayTransform.h"

#include <algorithm>

namespace {

// The visible box as the text engine takes it: a crop box wider (or taller) than the media box
// spans the media box in that direction; then it is clipped to the media box.
QRectF visibleBoxOf(const QRectF& mediaBox, const QRectF& cropBox)
{
    double left = cropBox.left();
    double right = cropBox.right();
    double top = cropBox.top();
    double bottom = cropBox.bottom();
    if (cropBox.width() > mediaBox.width()) {
        left = mediaBox.left();
        right = mediaBox.right();
    }
    if (cropBox.height() > mediaBox.height()) {
        top = mediaBox.top();
        bottom = mediaBox.bottom();
    }
    const auto clampX = [&](double x) { return std::clamp(x, mediaBox.left(), mediaBox.right()); };
    const auto clampY = [&](double y) { return std::clamp(y, mediaBox.top(), mediaBox.bottom()); };
    return QRectF(QPointF(clampX(left), clampY(top)), QPointF(clampX(right), clampY(bottom)));
}

int normalisedRotation(int rotate)
{
    const int degrees = ((rotate % 360) + 360) % 360;
    return degrees % 90 == 0 ? degrees : 0;
}

} // namespace

PdfDisplayTransform::PdfDisplayTransform(
    const QRectF& mediaBox, const std::optional<QRectF>& cropBox, int rotate)
    : m_visibleBox(
        cropBox ? visibleBoxOf(mediaBox.normalized(), cropBox->normalized()) : mediaBox.normalized())
    , m_rotate(normalisedRotation(rotate))
{ }

QRectF PdfDisplayTransform::toUserSpace(const QRectF& displayRect) const
{
    return QRectF(toUserSpace(displayRect.topLeft()), toUserSpace(displayRect.bottomRight())).normalized();
}

QPointF PdfDisplayTransform::toUserSpace(const QPointF& displayPoint) const
{
    // In QRectF terms the box's left/top are the PDF x1/y1 and its right/bottom are x2/y2.
    const double x1 = m_visibleBox.left();
    const double y1 = m_visibleBox.top();
    const double x2 = m_visibleBox.right();
    const double y2 = m_visibleBox.bottom();
    const double dx = displayPoint.x();
    const double dy = displayPoint.y();
    switch (m_rotate) {
    case 90:
        return { x1 + dy, y1 + dx };
    case 180:
        return { x2 - dx, y1 + dy };
    case 270:
        return { x2 - dy, y2 - dx };
    default:
        return { x1 + dx, y2 - dy };
    }
}
