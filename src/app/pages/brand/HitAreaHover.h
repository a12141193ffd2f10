#pragma once

#include "pdf/viewer/PdfItemHitArea.h"

#include <QPointF>
#include <QRectF>
#include <QString>
#include <QWidget>
#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

class PdfPageView;

// Shows which codes of a shown catalogue can be clicked: with the pointer over a hit area it
// becomes a pointing hand and the area is outlined. It lies over the pages' viewport without
// taking any of its input, and forgets the area as soon as the pages move or zoom. Assistive tools
// see it as the group of the codes on screen, each a button that presses its area
// (HitAreaAccessible).
class HitAreaHover : public QWidget
{
    Q_OBJECT

public:
    // One hit area: the page (from 1) and its place in that page's list.
    struct AreaKey
    {
        int pageNumber = 0;
        std::size_t index = 0;

        bool operator==(const AreaKey&) const = default;
    };

    // What assistive tools say of an area besides its code and name (whether its item is in the
    // wishlist already), asked each time they read it.
    using AreaDescription = std::function<QString(const PdfItemHitArea& area)>;

    HitAreaHover(PdfPageView* pages, const PdfItemHitAreas& hitAreas);

    void setAreaDescription(AreaDescription description) { m_description = std::move(description); }
    QString areaDescription(const AreaKey& key) const;

    // The outlined area in viewport coordinates, while there is one.
    std::optional<QRectF> outlinedArea() const { return m_outlined; }

    // The areas that show in the viewport, page by page in their indexed order.
    std::vector<AreaKey> shownAreas() const;
    // The first shown area under a viewport point, if any.
    std::optional<AreaKey> areaAt(const QPointF& viewportPoint) const;
    // The area `key` names, or null once there is none.
    const PdfItemHitArea* area(const AreaKey& key) const;
    // Where the area shows, in viewport coordinates.
    QRectF viewportRect(const AreaKey& key) const;
    // Acts as a click on the area's centre.
    void press(const AreaKey& key);
    // To be called whenever the areas on screen may have changed: the hit areas were replaced, the
    // page turned or the zoom changed. Forgets the outline and tells assistive tools.
    void shownAreasChanged();
    // Marks every shown area of `code` (none: no area), for the row pointed at in the items panel.
    void setPointedCode(const std::optional<QString>& code);
    // Where the areas of the pointed code show, in viewport coordinates.
    std::vector<QRectF> pointedAreas() const;

Q_SIGNALS:
    // A press on a hit area that did not come from the pointer: the page (from 1) and the point on it.
    void areaPressed(int pageNumber, QPointF pagePoint);
    // The pointer came over an area (its item's code) or left every area (none).
    void areaPointed(std::optional<QString> code);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void track(const QPointF& viewportPoint);
    void clear();
    // The pages that can show: the current one and its neighbours, which show while scrolling.
    std::vector<int> pagesNearby() const;

    PdfPageView* m_pages;
    const PdfItemHitAreas& m_hitAreas;
    std::optional<QRectF> m_outlined;
    std::optional<QString> m_outlinedCode;
    std::optional<QString> m_pointedCode;
    AreaDescription m_description;
};
