#include "ui/kit/ProgressRing.h"

#include "ui/kit/ActiveTheme.h"
#include "ui/kit/ColorMath.h"

#include <QPainter>
#include <algorithm>

namespace {
// The track under the arc, as a share of the indicator colour's opacity.
constexpr qreal trackOpacity = 0.2;
} // namespace

ProgressRing::ProgressRing(QWidget* parent)
    : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void ProgressRing::setValue(qreal value)
{
    m_value = std::clamp<qreal>(value, 0, 1);
    update();
}

QSize ProgressRing::sizeHint() const
{
    const int diameter = activeTheme().progress.diameter;
    return { diameter, diameter };
}

void ProgressRing::paintEvent(QPaintEvent*)
{
    const BusyIndicatorStyle& style = activeTheme().progress;
    const qreal inset = style.strokeWidth / 2;
    const QRectF circle = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(withOpacity(style.color, trackOpacity), style.strokeWidth));
    painter.drawEllipse(circle);
    painter.setPen(QPen(style.color, style.strokeWidth, Qt::SolidLine, Qt::RoundCap));
    // Qt's angles are in sixteenths of a degree, counter-clockwise from three o'clock.
    painter.drawArc(circle, 90 * 16, -qRound(m_value * 360 * 16));
}
