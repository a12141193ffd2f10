/*
 * Watches the events of the page viewport through an event filter and outlines the hit area under
 * the pointer. A move without a pressed button goes through track, which asks areaAt for the area
 * and repaints only when the answer differs from m_outlined. Dragging, leaving, wheel turns,
 * zooming and page changes go through clear. The cursor is set on the viewport, as this widget
 * lets the mouse through.
 */
#include "pages/brand/HitAreaHover.h"

#include "ui/kit/ActiveTheme.h"
#include "ui/pdfviewer/PdfPageView.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr qreal outlineRadius = 4;
constexpr qreal outlineWidth = 2;

} // namespace

HitAreaHover::HitAreaHover(PdfPageView* pages, const PdfItemHitAreas& hitAreas)
    : QWidget(pages->viewport())
    , m_pages(pages)
    , m_hitAreas(hitAreas)
{
    setObjectName(QStringLiteral("hitAreaHover"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setGeometry(pages->viewport()->rect());
    // Without tracking, Qt sends moves only while a button is down, and those just clear the
    // outline.
    pages->viewport()->setMouseTracking(true);
    pages->viewport()->installEventFilter(this);
    connect(pages, &PdfPageView::zoomChanged, this, &HitAreaHover::clear);
    connect(pages, &PdfPageView::currentPageChanged, this, &HitAreaHover::clear);
    show();
}

bool HitAreaHover::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseMove: {
        const auto* move = static_cast<QMouseEvent*>(event);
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
        if (watched == m_pages->viewport())
            setGeometry(m_pages->viewport()->rect());
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

std::optional<QRectF> HitAreaHover::areaAt(const QPointF& viewportPoint) const
{
    const int current = m_pages->currentPage();
    // Only the current page and its neighbours are searched. Page indexes count from 0 but the
    // areas are keyed from 1: at index 0 of a 10-page document, indexes 0 and 1 are tried under
    // keys 1 and 2.
    for (int pageIndex = qMax(0, current - 1); pageIndex <= qMin(m_pages->pageCount() - 1, current + 1);
         ++pageIndex) {
        const auto page = m_hitAreas.find(pageIndex + 1);
        if (page == m_hitAreas.end())
            continue;
        for (const PdfItemHitArea& area : page->second) {
            // The area is stored in page coordinates, so both corners are converted at the present
            // scroll and zoom; the result is stale once either changes.
            const QRectF shown(m_pages->viewportPoint(pageIndex, area.rect.topLeft()),
                m_pages->viewportPoint(pageIndex, area.rect.bottomRight()));
            if (shown.contains(viewportPoint))
                return shown;
        }
    }
    return std::nullopt;
}

void HitAreaHover::track(const QPointF& viewportPoint)
{
    const std::optional<QRectF> area = areaAt(viewportPoint);
    if (area == m_outlined)
        return;
    m_outlined = area;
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
    m_pages->viewport()->unsetCursor();
    update();
}

void HitAreaHover::paintEvent(QPaintEvent*)
{
    if (!m_outlined)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(activeTheme().scheme.primary, outlineWidth));
    painter.setBrush(Qt::NoBrush);
    // Half of the 2-wide pen falls outside its path, so insetting by 1 keeps the outline within
    // the area.
    painter.drawRoundedRect(m_outlined->adjusted(1, 1, -1, -1), outlineRadius, outlineRadius);
}
