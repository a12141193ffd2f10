#include "ui/shell/SheetOverlay.h"

#include "ui/kit/ActiveTheme.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace {

// Material's limit for modal sheets on wide windows; narrower windows get a full-width sheet.
constexpr int maximumSheetWidth = 640;
constexpr int slideMilliseconds = 250;
// A drag further than this share of the sheet's height closes it on release.
constexpr qreal closingDragShare = 0.3;

} // namespace

SheetOverlay::SheetOverlay(QWidget* content, bool dismissible, QWidget* parent)
    : ModalOverlay(content, dismissible, parent)
{
    content->installEventFilter(this);
    m_slide.setDuration(slideMilliseconds);
    m_slide.setEasingCurve(QEasingCurve::OutCubic);
    connect(&m_slide, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        m_offset = value.toReal();
        placeContent();
    });
}

QRect SheetOverlay::panelGeometry() const
{
    const int width = std::min(this->width(), maximumSheetWidth);
    const int height = panelHeight(width);
    return QRect((this->width() - width) / 2, this->height() - height + qRound(m_offset), width, height);
}

int SheetOverlay::panelHeight(int width) const
{
    const int tallest = qRound(height() * activeTheme().bottomSheet.heightFraction);
    const QWidget* sheet = content();
    const int wanted = sheet->hasHeightForWidth() ? sheet->heightForWidth(width) : sheet->sizeHint().height();
    // A content without a preference keeps the tallest sheet rather than collapsing.
    if (wanted <= 0)
        return tallest;
    return std::clamp(std::max(wanted, sheet->minimumSizeHint().height()), 0, tallest);
}

bool SheetOverlay::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == content() && event->type() == QEvent::LayoutRequest)
        placeContent();
    return ModalOverlay::eventFilter(watched, event);
}

QPainterPath SheetOverlay::panelShape(const QRectF& panel) const
{
    // Rounded top corners, square bottom corners.
    const qreal radius = std::min<qreal>(activeTheme().bottomSheet.topRadius, panel.height() / 2);
    QPainterPath shape;
    shape.moveTo(panel.bottomLeft());
    shape.lineTo(panel.left(), panel.top() + radius);
    // Angles count counter-clockwise from three o'clock, so 180 with a sweep of -90 runs from the
    // left edge up to the top edge.
    shape.arcTo(QRectF(panel.left(), panel.top(), 2 * radius, 2 * radius), 180, -90);
    shape.lineTo(panel.right() - radius, panel.top());
    shape.arcTo(QRectF(panel.right() - 2 * radius, panel.top(), 2 * radius, 2 * radius), 90, -90);
    shape.lineTo(panel.bottomRight());
    shape.closeSubpath();
    return shape;
}

void SheetOverlay::paintEvent(QPaintEvent* event)
{
    ModalOverlay::paintEvent(event);
    const QColor background = activeTheme().bottomSheet.background;
    // With a fully transparent theme colour there is no panel to fill.
    if (background.alpha() == 0)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(panelShape(panelGeometry()), background);
}

void SheetOverlay::resizeEvent(QResizeEvent* event)
{
    ModalOverlay::resizeEvent(event);
    placeContent();
}

void SheetOverlay::showEvent(QShowEvent* event)
{
    ModalOverlay::showEvent(event);
    if (m_hasRisen)
        return; // shown again after a page above it closed
    m_hasRisen = true;
    // An offset of one panel height puts the top of the panel exactly on the view's bottom edge,
    // where the rise starts.
    m_offset = panelGeometry().height();
    slideTo(0);
}

void SheetOverlay::placeContent()
{
    const QRect panel = panelGeometry();
    // The mask on the next line is in the content's own coordinates, so its shape starts at (0, 0)
    // and not at the panel's position.
    content()->setGeometry(panel);
    // Qt clips child widgets only to a pixel mask; the corners are therefore not smoothed.
    content()->setMask(QRegion(panelShape(QRectF(QPointF(0, 0), panel.size())).toFillPolygon().toPolygon()));
    update();
}

void SheetOverlay::slideTo(qreal offset)
{
    // Starting from the current offset lets a slide continue from wherever a drag left the panel,
    // without a jump.
    m_slide.stop();
    m_slide.setStartValue(m_offset);
    m_slide.setEndValue(offset);
    m_slide.start();
}

void SheetOverlay::mousePressEvent(QMouseEvent* event)
{
    // Presses that the content leaves alone arrive here too, in this widget's coordinates.
    if (isDismissible() && event->button() == Qt::LeftButton
        && panelGeometry().contains(event->position().toPoint())) {
        // A slide left running would keep overwriting the offset that the drag sets.
        m_slide.stop();
        m_dragStartY = event->position().y();
        m_dragStartOffset = m_offset;
        event->accept();
        return;
    }
    ModalOverlay::mousePressEvent(event);
}

void SheetOverlay::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_dragStartY)
        return;
    // The limit of 0 keeps the sheet from being dragged above its resting place.
    m_offset = std::max<qreal>(0, m_dragStartOffset + event->position().y() - *m_dragStartY);
    placeContent();
}

void SheetOverlay::mouseReleaseEvent(QMouseEvent* event)
{
    if (!m_dragStartY)
        return;
    // The start position doubles as the sign that a drag is going on. With a panel 400 high the
    // limit is 120: an offset of 100 slides back, 130 asks to close.
    m_dragStartY.reset();
    event->accept();
    if (m_offset > panelGeometry().height() * closingDragShare)
        Q_EMIT dismissRequested();
    else
        slideTo(0);
}
