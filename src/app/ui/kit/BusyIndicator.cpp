/*
 * Draws a turning arc from a single number, the phase, which an endlessly looping animation runs
 * from 0 to 1. Each new value asks for a repaint, and paintEvent hands the current phase to the
 * static paintArc, which keeps no state of its own. Showing the widget starts the loop and hiding
 * it stops it.
 */
#include "ui/kit/BusyIndicator.h"

#include "ui/kit/ActiveTheme.h"

#include <QPainter>
#include <cmath>

namespace {

constexpr qreal shortestSweep = 20;
constexpr qreal longestSweep = 270;

} // namespace

BusyIndicator::BusyIndicator(QWidget* parent)
    : BusyIndicator(activeTheme().progress, parent)
{ }

BusyIndicator::BusyIndicator(const BusyIndicatorStyle& style, QWidget* parent)
    : QWidget(parent)
    , m_style(style)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_cycle.setStartValue(0.0);
    m_cycle.setEndValue(1.0);
    m_cycle.setDuration(cycleMilliseconds);
    m_cycle.setLoopCount(-1);
    connect(&m_cycle, &QVariantAnimation::valueChanged, this, qOverload<>(&QWidget::update));
}

void BusyIndicator::setIndicatorStyle(const BusyIndicatorStyle& style)
{
    m_style = style;
    updateGeometry();
    update();
}

QSize BusyIndicator::sizeHint() const
{
    return { m_style.diameter, m_style.diameter };
}

void BusyIndicator::paintArc(
    QPainter& painter, const QRectF& box, const BusyIndicatorStyle& style, qreal phase)
{
    // The arc grows and shrinks once per cycle (starting half grown, so a still picture shows it
    // clearly) while the whole turns twice.
    const qreal breathing = 0.5 + 0.5 * std::sin(phase * 2 * M_PI);
    const qreal sweep = shortestSweep + (longestSweep - shortestSweep) * breathing;
    // Qt counts angles anticlockwise from three o'clock, so 90 is the top and the minus sign turns
    // the arc clockwise. At phase 1 the start is -630, the same direction as 90, so the loop
    // restarts without a jump.
    const qreal start = 90 - phase * 360 * 2;

    // The pen straddles the arc's line, so one stroke width less keeps its outer half inside the
    // box.
    const qreal side = std::min(box.width(), box.height()) - style.strokeWidth;
    const QRectF arc(box.center() - QPointF(side / 2, side / 2), QSizeF(side, side));
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(style.color, style.strokeWidth);
    pen.setCapStyle(Qt::SquareCap);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // drawArc takes sixteenths of a degree, and a negative span runs clockwise.
    painter.drawArc(arc, int(start * 16), int(-sweep * 16));
    painter.restore();
}

void BusyIndicator::paintEvent(QPaintEvent*)
{
    const qreal phase = m_cycle.currentValue().isValid() ? m_cycle.currentValue().toReal() : 0.0;
    QPainter painter(this);
    paintArc(painter, QRectF(rect()), m_style, phase);
}

void BusyIndicator::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    m_cycle.start();
}

void BusyIndicator::hideEvent(QHideEvent* event)
{
    m_cycle.stop();
    QWidget::hideEvent(event);
}
