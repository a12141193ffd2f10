/*
 * Paints a filled rounded bar with a busy indicator in its layout, and attaches a shadow cast from
 * the same rectangle and corner radius. The fill and the shadow's callback read the active theme's
 * colour on every call, while the indicator is given its white once, at construction.
 */
#include "pages/auth/SplashBusyBar.h"

#include "ui/kit/ActiveTheme.h"
#include "ui/kit/BusyIndicator.h"
#include "ui/kit/ColorMath.h"
#include "ui/kit/ShadowCaster.h"

#include <QHBoxLayout>
#include <QPainter>

namespace {
constexpr qreal radius = 22;
constexpr int horizontalPadding = 18;
constexpr int verticalPadding = 16;
constexpr qreal shadowOpacity = 0.28;
constexpr QPointF shadowOffset(0, 12);
constexpr qreal shadowBlur = 22;
constexpr int indicatorSize = 22;
constexpr qreal indicatorStroke = 3;
} // namespace

SplashBusyBar::SplashBusyBar(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("splashBusyBar"));
    const VeltraColors& colors = activeTheme().colors;
    auto* indicator = new BusyIndicator({ colors.white, indicatorSize, indicatorStroke }, this);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(horizontalPadding, verticalPadding, horizontalPadding, verticalPadding);
    layout->addWidget(indicator, 0, Qt::AlignCenter);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The shape is worked out inside the callback, so each call uses the bar's present size and
    // theme colour. Values taken here would be those of a widget not yet laid out.
    new ShadowCaster(this, [this] {
        const BoxShadow shadow { withOpacity(activeTheme().colors.brandTerracotta, shadowOpacity),
            shadowOffset, shadowBlur };
        return CastShadowShape { QRectF(rect()), radius, shadow };
    });
}

void SplashBusyBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(activeTheme().colors.brandTerracotta);
    painter.drawRoundedRect(QRectF(rect()), radius, radius);
}
