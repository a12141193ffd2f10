/*
 * One snack bar per window is created on first use, kept as a direct child and reused. present()
 * sets the text, which place() needs for the height, then shows the bar, fades it in and starts
 * the display timer; the timer starts the fade-out, and the end of that hides the widget. The
 * position follows a visible SnackBarHost, or the window when there is none, and is worked out
 * again when the window is resized.
 */
#include "ui/kit/SnackBar.h"

#include "ui/kit/ActiveTheme.h"
#include "ui/kit/SnackBarHost.h"
#include "ui/kit/StyledText.h"

#include <QAccessible>
#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace {

// Material's widest floating snack bar; narrower windows get one as wide as their margins allow.
constexpr int widestStrip = 672;
constexpr int fadeMilliseconds = 250;

int textWidth(int width)
{
    const QMargins& padding = activeTheme().snackBar.padding;
    return width - padding.left() - padding.right();
}

} // namespace

SnackBar* SnackBar::forWindow(QWidget* context)
{
    QWidget* window = context->window();
    if (auto* existing = window->findChild<SnackBar*>(QString(), Qt::FindDirectChildrenOnly))
        return existing;
    return new SnackBar(window);
}

SnackBar::SnackBar(QWidget* window)
    : QWidget(window)
{
    setObjectName(QStringLiteral("snackBar"));
    setAccessibleName(QStringLiteral("Notification"));
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    hide();

    m_displayTimer.setSingleShot(true);
    connect(&m_displayTimer, &QTimer::timeout, this, [this] { fadeTo(0); });

    m_fade.setDuration(fadeMilliseconds);
    m_fade.setEasingCurve(QEasingCurve::OutCubic);
    connect(&m_fade, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        m_opacity = value.toReal();
        update();
    });
    connect(&m_fade, &QVariantAnimation::finished, this, [this] {
        // A fade-in ends here too, at opacity 1, and must stay visible; a fade stopped midway does
        // not emit finished.
        if (m_opacity == 0)
            hide();
    });
    window->installEventFilter(this);
}

void SnackBar::present(const QString& message)
{
    m_message = message.isEmpty() ? emptyMessageText.toString() : message;
    setAccessibleDescription(m_message);
    place();
    show();
    raise();
    fadeTo(1);
    // Starting a running timer restarts it, so a message that replaces another gets its full time.
    m_displayTimer.start(activeTheme().snackBar.displayMilliseconds);
    QAccessibleEvent alert(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

bool SnackBar::isPresenting() const
{
    // During the fade-out the end value is already 0, so the bar counts as gone while it is still
    // visible.
    return isVisible() && m_fade.endValue().toReal() > 0;
}

QSize SnackBar::sizeHint() const
{
    const QMargins& margin = activeTheme().snackBar.margin;
    // With a window and host 400 wide and side margins of 15, the strip is 370 wide; at 1000 it is
    // capped at 672.
    const int width = std::min(
        { widestStrip, hostArea().width(), parentWidget()->width() - margin.left() - margin.right() });
    return { width, heightForWidth(width) };
}

QRect SnackBar::hostArea() const
{
    const QWidget* window = parentWidget();
    const SnackBarHost* host = nullptr;
    const QWidget* hostWidget = nullptr;
    // With several visible hosts the last one in findChildren order wins.
    for (const QWidget* widget : window->findChildren<QWidget*>()) {
        const auto* candidate = dynamic_cast<const SnackBarHost*>(widget);
        if (candidate && widget->isVisible()) {
            host = candidate;
            hostWidget = widget;
        }
    }
    if (!host)
        return window->rect();
    return host->snackBarArea().translated(hostWidget->mapTo(window, QPoint()));
}

int SnackBar::heightForWidth(int width) const
{
    const SnackBarStyle& style = activeTheme().snackBar;
    const StyledText text(m_message, style.text, textWidth(width));
    return int(std::ceil(text.height())) + style.padding.top() + style.padding.bottom();
}

bool SnackBar::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        place();
    if (watched == parentWidget() && event->type() == QEvent::ChildAdded && isVisible())
        raise(); // stays above content the window gets later
    return QWidget::eventFilter(watched, event);
}

void SnackBar::place()
{
    const QRect area = hostArea();
    const QSize size = sizeHint();
    const int bottomMargin = activeTheme().snackBar.margin.bottom();
    // QRect's bottom() is top + height - 1, hence the + 1: an area 600 high from 0, a margin of 10
    // and a strip 48 high give y = 542.
    setGeometry(area.left() + (area.width() - size.width()) / 2,
        area.bottom() + 1 - bottomMargin - size.height(), size.width(), size.height());
}

void SnackBar::fadeTo(qreal opacity)
{
    m_fade.stop();
    // Starting at the present opacity avoids a jump: a message arriving at 0.4 during a fade-out
    // rises from 0.4 to 1.
    m_fade.setStartValue(m_opacity);
    m_fade.setEndValue(opacity);
    m_fade.start();
}

void SnackBar::enterEvent(QEnterEvent* event)
{
    // A message stays while the pointer is on it; a fade-out already running is not stopped.
    m_displayTimer.stop();
    QWidget::enterEvent(event);
}

void SnackBar::leaveEvent(QEvent* event)
{
    if (isPresenting())
        m_displayTimer.start(activeTheme().snackBar.displayMilliseconds);
    QWidget::leaveEvent(event);
}

void SnackBar::paintEvent(QPaintEvent*)
{
    const SnackBarStyle& style = activeTheme().snackBar;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(m_opacity);
    QPainterPath strip;
    strip.addRoundedRect(QRectF(rect()), style.radius, style.radius);
    painter.fillPath(strip, style.background);
    // Must wrap at the same width as in heightForWidth, or the text would not fit the strip's
    // height.
    const StyledText text(m_message, style.text, textWidth(width()));
    text.paint(painter, QPointF(style.padding.left(), style.padding.top()));
}

SnackBar* showSnackBar(QWidget* context, const QString& message)
{
    SnackBar* snackBar = SnackBar::forWindow(context);
    snackBar->present(message);
    return snackBar;
}
