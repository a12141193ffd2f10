/*
 * Draws an outline over the hit area under the pointer, and a tinted box over each on-screen area
 * whose code was set from outside. The widget lets mouse events pass through, so it learns of them
 * by filtering the viewport's events: a plain move goes to track(), while a drag, wheel, leave,
 * resize, zoom or page change goes to clear(). Areas are named by page and index, and their
 * rectangles are worked out afresh from the page view at each query. The outline is the exception:
 * m_outlined holds a fixed viewport rectangle, so it must be cleared whenever the pages move
 * beneath it.
 */
#include "pages/brand/HitAreaHover.h"

#include "pages/brand/HitAreaAccessible.h"
#include "ui/kit/ActiveTheme.h"
#include "ui/pdfviewer/PdfPageView.h"

#include <QAccessible>
#include <QMouseEvent>
#include <QPainter>
#include <utility>

namespace {

constexpr qreal outlineRadius = 4;
constexpr qreal outlineWidth = 2;

} // namespace

HitAreaHover::HitAreaHover(PdfPageView* pages, const PdfItemHitAreas& hitAreas)
    : QWidget(pages->viewport())
    , m_pages(pages)
    , m_hitAreas(hitAreas)
{
    HitAreaAccessible::installFactory();
    setObjectName(QStringLiteral("hitAreaHover"));
    // Mouse events fall through to the viewport, which is why the event filter sits there and not
    // on this widget.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setGeometry(pages->viewport()->rect());
    // Without tracking, Qt sends moves only while a button is held, and hovering would go
    // unnoticed.
    pages->viewport()->setMouseTracking(true);
    pages->viewport()->installEventFilter(this);
    connect(pages, &PdfPageView::zoomChanged, this, &HitAreaHover::shownAreasChanged);
    connect(pages, &PdfPageView::currentPageChanged, this, &HitAreaHover::shownAreasChanged);
    show();
}

bool HitAreaHover::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseMove: {
        const auto* move = static_cast<QMouseEvent*>(event);
        // A move with a button held may be dragging the pages, so the outline is dropped rather
        // than followed.
        if (move->buttons() == Qt::NoButton)
            track(move->position());
        else
            clear();
        break;
    }
    case QEvent::Leave:
    case QEvent::Wheel:
        clear();
        break;
    case QEvent::Resize:
        // The areas moved with the pages (a panel opening beside them): the outline would be stale.
        if (watched == m_pages->viewport()) {
            setGeometry(m_pages->viewport()->rect());
            clear();
        }
        break;
    default:
        break;
    }
    // The base filter returns false, so the viewport still handles each event itself.
    return QWidget::eventFilter(watched, event);
}

// Turns the view's page index, from 0, into the page numbers, from 1, that key m_hitAreas. With 10
// pages and index 4 this gives 4, 5, 6; with index 0 it gives 1, 2. No pages gives an empty list.
std::vector<int> HitAreaHover::pagesNearby() const
{
    std::vector<int> pageNumbers;
    const int current = m_pages->currentPage();
    for (int pageIndex = qMax(0, current - 1); pageIndex <= qMin(m_pages->pageCount() - 1, current + 1);
         ++pageIndex)
        pageNumbers.push_back(pageIndex + 1);
    return pageNumbers;
}

// A key kept by a caller can outlive its area once the hit areas are replaced, so both the page
// and the index are checked here.
const PdfItemHitArea* HitAreaHover::area(const AreaKey& key) const
{
    const auto page = m_hitAreas.find(key.pageNumber);
    if (page == m_hitAreas.end() || key.index >= page->second.size())
        return nullptr;
    return &page->second[key.index];
}

QString HitAreaHover::areaDescription(const AreaKey& key) const
{
    const PdfItemHitArea* shown = area(key);
    return shown && m_description ? m_description(*shown) : QString();
}

// Maps two opposite corners through the page view, so the result follows its current zoom and
// scroll; an unknown key gives an empty rectangle.
QRectF HitAreaHover::viewportRect(const AreaKey& key) const
{
    const PdfItemHitArea* hitArea = area(key);
    if (!hitArea)
        return {};
    const int pageIndex = key.pageNumber - 1;
    return QRectF(m_pages->viewportPoint(pageIndex, hitArea->rect.topLeft()),
        m_pages->viewportPoint(pageIndex, hitArea->rect.bottomRight()));
}

std::vector<HitAreaHover::AreaKey> HitAreaHover::shownAreas() const
{
    std::vector<AreaKey> shown;
    const QRectF viewport(m_pages->viewport()->rect());
    for (const int pageNumber : pagesNearby()) {
        const auto page = m_hitAreas.find(pageNumber);
        if (page == m_hitAreas.end())
            continue;
        for (std::size_t index = 0; index < page->second.size(); ++index) {
            const AreaKey key { pageNumber, index };
            if (viewportRect(key).intersects(viewport))
                shown.push_back(key);
        }
    }
    return shown;
}

std::optional<HitAreaHover::AreaKey> HitAreaHover::areaAt(const QPointF& viewportPoint) const
{
    for (const AreaKey& key : shownAreas()) {
        if (viewportRect(key).contains(viewportPoint))
            return key;
    }
    return std::nullopt;
}

void HitAreaHover::press(const AreaKey& key)
{
    if (const PdfItemHitArea* hitArea = area(key))
        Q_EMIT areaPressed(key.pageNumber, hitArea->rect.center());
}

void HitAreaHover::shownAreasChanged()
{
    clear();
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent reordered(this, QAccessible::ObjectReorder);
    QAccessible::updateAccessibility(&reordered);
}

void HitAreaHover::setPointedCode(const std::optional<QString>& code)
{
    if (code == m_pointedCode)
        return;
    m_pointedCode = code;
    update();
}

std::vector<QRectF> HitAreaHover::pointedAreas() const
{
    std::vector<QRectF> areas;
    if (!m_pointedCode)
        return areas;
    for (const AreaKey& key : shownAreas()) {
        // The key was made by shownAreas() just now, so area() cannot be null here.
        if (area(key)->item->itemCode == *m_pointedCode)
            areas.push_back(viewportRect(key));
    }
    return areas;
}

void HitAreaHover::track(const QPointF& viewportPoint)
{
    const std::optional<AreaKey> key = areaAt(viewportPoint);
    const std::optional<QRectF> area = key ? std::optional(viewportRect(*key)) : std::nullopt;
    if (area == m_outlined)
        return;
    m_outlined = area;
    const std::optional<QString> code = key ? std::optional(this->area(*key)->item->itemCode) : std::nullopt;
    // The signal follows the code, not the rectangle: moving between two areas of the same code
    // shifts the outline without emitting. The member is already updated when receivers run.
    if (std::exchange(m_outlinedCode, code) != code)
        Q_EMIT areaPointed(code);
    if (area)
        m_pages->viewport()->setCursor(Qt::PointingHandCursor);
    else
        m_pages->viewport()->unsetCursor();
    update();
}

void HitAreaHover::clear()
{
    if (!m_outlined)
        return;
    m_outlined.reset();
    if (std::exchange(m_outlinedCode, std::nullopt))
        Q_EMIT areaPointed(std::nullopt);
    m_pages->viewport()->unsetCursor();
    update();
}

void HitAreaHover::paintEvent(QPaintEvent*)
{
    // Worked out at each paint, so these boxes follow the pages on a repaint without being stored.
    const std::vector<QRectF> pointed = pointedAreas();
    if (!m_outlined && pointed.empty())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor primary = activeTheme().scheme.primary;
    painter.setPen(QPen(primary, outlineWidth));
    painter.setBrush(QColor(primary.red(), primary.green(), primary.blue(), 40));
    // The pen is 2 wide and centred on its path, so shrinking by 1 on each side keeps the stroke
    // inside the area.
    for (const QRectF& area : pointed)
        painter.drawRoundedRect(area.adjusted(1, 1, -1, -1), outlineRadius, outlineRadius);
    painter.setBrush(Qt::NoBrush);
    if (m_outlined)
        painter.drawRoundedRect(m_outlined->adjusted(1, 1, -1, -1), outlineRadius, outlineRadius);
}
