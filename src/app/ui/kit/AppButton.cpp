/*
 * Draws a filled button whose whole look derives from one colour, m_color, and the active theme.
 * The enabled colours are worked out first, background and then a foreground that contrasts with
 * it, and the public colour getters fade them when the button is disabled. Styles are read from
 * the theme at each paint or size query, while the busy indicator takes its style at construction.
 * The shadow is described by a callback, so a change of colour has to refresh it as well as
 * repaint the button.
 */
#include "ui/kit/AppButton.h"

#include "ui/kit/ActiveTheme.h"
#include "ui/kit/BusyIndicator.h"
#include "ui/kit/ColorMath.h"
#include "ui/kit/InkRipple.h"
#include "ui/kit/ShadowCaster.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

AppButton::AppButton(
    const QString& text, std::function<void()> onPressed, const QColor& color, QWidget* parent)
    : PressableSurface(std::move(onPressed), parent)
    , m_color(color)
    , m_busyIndicator(new BusyIndicator(activeTheme().appButton.busy, this))
{
    setText(text);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_busyIndicator->hide();
    // The callback reads m_color each time it runs. A transparent button still returns a shape,
    // but with shadow opacity 0, so that setColor() can switch the shadow on or off by a refresh
    // alone.
    m_shadow = new ShadowCaster(this, [this] {
        const AppButtonStyle& style = activeTheme().appButton;
        const bool elevated = !isTransparentColor();
        const BoxShadow shadow { withOpacity(m_color, elevated ? style.shadowOpacity : 0), style.shadowOffset,
            style.shadowBlur };
        return CastShadowShape { QRectF(rect()), style.radius, shadow };
    });
}

void AppButton::setColor(const QColor& color)
{
    m_color = color;
    m_shadow->refresh();
    update();
}

void AppButton::setBusy(bool busy)
{
    // Busy changes only what is drawn; the enabled state stays as the page set it.
    m_busy = busy;
    m_busyIndicator->setVisible(busy);
    placeBusyIndicator();
    update();
}

void AppButton::setBusyIndicatorStyle(const BusyIndicatorStyle& style)
{
    m_busyIndicator->setIndicatorStyle(style);
    placeBusyIndicator();
}

bool AppButton::isTransparentColor() const
{
    // Only alpha 0 counts as transparent. A colour with alpha 1 is drawn as it is, without the
    // replacement.
    return m_color.alpha() == 0;
}

QColor AppButton::enabledBackground() const
{
    return isTransparentColor() ? activeTheme().appButton.transparentReplacement : m_color;
}

QColor AppButton::enabledForeground() const
{
    const AppButtonStyle& style = activeTheme().appButton;
    // Judged on the background before any fading, so disabling the button fades its text but never
    // flips it between light and dark.
    return estimateBrightness(enabledBackground()) == Brightness::Dark ? style.lightForeground
                                                                       : style.darkForeground;
}

QColor AppButton::backgroundColor() const
{
    const AppButtonStyle& style = activeTheme().appButton;
    return isEnabled() ? enabledBackground()
                       : withOpacity(enabledBackground(), style.disabledBackgroundOpacity);
}

QColor AppButton::foregroundColor() const
{
    const AppButtonStyle& style = activeTheme().appButton;
    return isEnabled() ? enabledForeground()
                       : withOpacity(enabledForeground(), style.disabledForegroundOpacity);
}

bool AppButton::hasOutline() const
{
    // Light-coloured buttons, recognised by their dark text, get an outline, and so do transparent
    // ones whatever their text colour. The enabled colour is compared, so the outline does not
    // change when the button is disabled.
    return enabledForeground() != activeTheme().appButton.lightForeground || isTransparentColor();
}

QSize AppButton::sizeHint() const
{
    const AppButtonStyle& style = activeTheme().appButton;
    const int textWidth = QFontMetrics(style.text.font()).horizontalAdvance(text());
    return { textWidth + 2 * style.horizontalPadding, style.height };
}

QSize AppButton::minimumSizeHint() const
{
    const AppButtonStyle& style = activeTheme().appButton;
    // Leaves no room for the text: a layout may squeeze the button this far, and paintEvent() then
    // elides the text.
    return { 2 * style.horizontalPadding, style.height };
}

void AppButton::paintEvent(QPaintEvent*)
{
    const AppButtonStyle& style = activeTheme().appButton;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF body = QRectF(rect());
    QPainterPath shape;
    shape.addRoundedRect(body, style.radius, style.radius);

    painter.fillPath(shape, backgroundColor());
    const QColor foreground = foregroundColor();
    ripple().paint(painter, shape, withOpacity(enabledForeground(), activeTheme().ripple.opacity));
    if (hasOutline()) {
        // A pen is centred on its path, so half of it would fall outside the widget and be cut
        // off. For a width of 1 the path moves in by 0.5, and the radius shrinks by the same
        // amount to keep the corners parallel to the body.
        const qreal half = style.outline.width / 2;
        painter.setPen(QPen(style.outline.color, style.outline.width));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(
            body.adjusted(half, half, -half, -half), style.radius - half, style.radius - half);
    }
    if (hasFocus()) {
        constexpr qreal ringInset = 3;
        painter.setPen(QPen(withOpacity(enabledForeground(), 0.7), 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(body.adjusted(ringInset, ringInset, -ringInset, -ringInset),
            style.radius - ringInset, style.radius - ringInset);
    }
    // Leaves before the text, which would otherwise show behind the indicator; background, outline
    // and focus ring are already drawn.
    if (m_busy)
        return;
    painter.setFont(style.text.font());
    painter.setPen(foreground);
    const QRect textArea = rect().adjusted(style.horizontalPadding, 0, -style.horizontalPadding, 0);
    painter.drawText(textArea, Qt::AlignCenter,
        painter.fontMetrics().elidedText(text(), Qt::ElideRight, textArea.width()));
}

void AppButton::resizeEvent(QResizeEvent* event)
{
    PressableSurface::resizeEvent(event);
    placeBusyIndicator();
}

void AppButton::changeEvent(QEvent* event)
{
    PressableSurface::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        m_shadow->refresh();
}

void AppButton::placeBusyIndicator()
{
    // Centres the indicator by its size hint: 22 x 22 in a button of 200 x 56 lands at (89, 17).
    // It is repeated after a resize and after a new indicator style, since either can move the
    // centre.
    const QSize size = m_busyIndicator->sizeHint();
    m_busyIndicator->setGeometry(
        QRect(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size));
}
