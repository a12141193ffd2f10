#pragma once

#include "pdf/viewer/PdfItemHitArea.h"

#include <QRectF>
#include <QWidget>
#include <optional>

class PdfPageView;

// Shows which codes of a shown catalogue can be clicked: with the pointer over a hit area it
// becomes a pointing hand and the area is outlined. It lies over the pages' viewport without
// taking any of its input, and forgets the area as soon as the pages move or zoom.
class HitAreaHover : public QWidget
{
    Q_OBJECT

public:
    HitAreaHover(PdfPageView* pages, const PdfItemHitAreas& hitAreas);

    // The outlined area in viewport coordinates, while there is one.
    std::optional<QRectF> outlinedArea() const { return m_outlined; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void track(const QPointF& viewportPoint);
    void clear();
    std::optional<QRectF> areaAt(const QPointF& viewportPoint) const;

    PdfPageView* m_pages;
    const PdfItemHitAreas& m_hitAreas;
    std::optional<QRectF> m_outlined;
};
