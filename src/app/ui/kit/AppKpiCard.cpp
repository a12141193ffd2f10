/*
 * Paints a pressable card and computes its height from its width. heightForWidth() and
 * paintEvent() follow the same vertical plan: padding, the taller of label and icon square, value,
 * pill, padding. Both wrap the label at labelWidth(), so the measured height fits what is painted;
 * a change to the plan in one must be made in the other. Metrics come from the active theme at
 * each call, while the base colour is the card's own m_color.
 */
#include "ui/kit/AppKpiCard.h"

#include "ui/kit/ActiveTheme.h"
#include "ui/kit/ColorMath.h"
#include "ui/kit/InkRipple.h"
#include "ui/kit/ShadowCaster.h"
#include "ui/kit/StyledText.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace {

// Between the label and the icon square.
constexpr int labelGap = 12;

} // namespace

AppKpiCard::AppKpiCard(const QString& label, const QString& value, AppIcon icon, std::function<void()> onTap,
    const QColor& color, QWidget* parent)
    : PressableSurface(std::move(onTap), parent)
    , m_icon(icon)
    , m_color(color)
{
    setText(label);
    setValue(value);
    // The label may wrap, so the height depends on the width; the fixed vertical policy keeps a
    // layout from stretching the card beyond that height.
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    // The lambda reads the size, colour and theme when it is called, so the shadow shape matches
    // the card after a resize.
    new ShadowCaster(this, [this] {
        const AppKpiCardStyle& style = activeTheme().kpiCard;
        return CastShadowShape { QRectF(rect()), style.radius,
            BoxShadow { withOpacity(m_color, style.shadowOpacity), style.shadowOffset, style.shadowBlur } };
    });
}

void AppKpiCard::setValue(const QString& value)
{
    m_value = value;
    setAccessibleDescription(value);
    update();
}

qreal AppKpiCard::labelWidth(qreal cardWidth) const
{
    const AppKpiCardStyle& style = activeTheme().kpiCard;
    // With padding 16 and an icon square of 40, a card 260 wide leaves 260 - 32 - 12 - 40 = 176
    // for the label.
    return cardWidth - 2 * style.padding - labelGap - style.iconBoxSize;
}

QSize AppKpiCard::sizeHint() const
{
    constexpr int preferredWidth = 260;
    return { preferredWidth, heightForWidth(preferredWidth) };
}

QSize AppKpiCard::minimumSizeHint() const
{
    const AppKpiCardStyle& style = activeTheme().kpiCard;
    // At this width labelWidth() comes out as exactly the pill's width, so the label still has
    // room to wrap.
    const int width = 2 * style.padding + labelGap + style.iconBoxSize + style.pillSize.width();
    return { width, heightForWidth(width) };
}

bool AppKpiCard::hasHeightForWidth() const
{
    return true;
}

int AppKpiCard::heightForWidth(int width) const
{
    const AppKpiCardStyle& style = activeTheme().kpiCard;
    const StyledText label(text(), style.label, labelWidth(width));
    const qreal top = std::max<qreal>(label.height(), style.iconBoxSize);
    // Rounded up, since a fraction lost here would cut into the bottom padding.
    return int(std::ceil(2 * style.padding + top + style.valueGap + style.value.lineSpacing() + style.pillGap
        + style.pillSize.height()));
}

void AppKpiCard::paintEvent(QPaintEvent*)
{
    const AppKpiCardStyle& style = activeTheme().kpiCard;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF card(rect());
    QPainterPath shape;
    shape.addRoundedRect(card, style.radius, style.radius);
    QLinearGradient gradient(card.topLeft(), card.bottomRight());
    gradient.setColorAt(0, m_color);
    gradient.setColorAt(1, blend(m_color, style.gradientPartner, style.gradientTowardsShadow));
    painter.fillPath(shape, gradient);
    ripple().paint(painter, shape, withOpacity(style.icon, activeTheme().ripple.opacity));

    const QRectF content = card.adjusted(style.padding, style.padding, -style.padding, -style.padding);
    const StyledText label(text(), style.label, labelWidth(card.width()));
    label.paint(painter, content.topLeft());
    const QRectF iconBox(
        content.right() - style.iconBoxSize, content.top(), style.iconBoxSize, style.iconBoxSize);
    painter.setPen(Qt::NoPen);
    painter.setBrush(style.iconBoxFill);
    painter.drawRoundedRect(iconBox, style.iconBoxRadius, style.iconBoxRadius);
    IconFont::paint(painter, iconBox, m_icon, style.icon, style.iconSize);

    const qreal valueTop
        = content.top() + std::max<qreal>(label.height(), style.iconBoxSize) + style.valueGap;
    // The value has the full content width, as it sits below the icon square; heightForWidth()
    // reserves one line for it.
    const StyledText value(m_value, style.value, content.width(), 1);
    value.paint(painter, QPointF(content.left(), valueTop));
    const QRectF pill(
        QPointF(content.left(), valueTop + value.height() + style.pillGap), QSizeF(style.pillSize));
    painter.setBrush(style.pill);
    painter.drawRoundedRect(pill, pill.height() / 2, pill.height() / 2);

    if (hasFocus()) {
        constexpr qreal ringInset = 3;
        // The brush still holds a fill from the shapes above; without clearing it the ring would
        // be painted as a solid shape over the card.
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(withOpacity(style.icon, 0.8), 2));
        // Taking the inset off the radius too keeps the ring's corners concentric with the card's:
        // radius 20 gives 17.
        painter.drawRoundedRect(card.adjusted(ringInset, ringInset, -ringInset, -ringInset),
            style.radius - ringInset, style.radius - ringInset);
    }
}
