/*
 * Shows short notices in one strip per window, optionally with an action that the Undo key also
 * triggers. A new message first lapses an offer still open, then fills the strip, places it near
 * the bottom of the visible host's area or of the window, fades it in and starts the timer. An
 * offer ends once: taken by button or shortcut, or lapsed by the timer, a withdrawal, a newer
 * message or destruction. m_action tells whether an offer is open, and the button, the shortcut
 * and the width left for the text follow it.
 */
#include "ui/kit/SnackBar.h"

#include "ui/kit/ActiveTheme.h"
#include "ui/kit/SnackBarHost.h"
#include "ui/kit/StyledText.h"

#include <QAccessible>
#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QShortcut>
#include <algorithm>
#include <cmath>

namespace {

// Material's widest floating snack bar; narrower windows get one as wide as their margins allow.
constexpr int widestStrip = 672;
constexpr int fadeMilliseconds = 250;

constexpr int actionGap = 8;

// Used for both measuring and painting, so the lines wrap alike. An action 60 pixels wide takes 68
// from the text; without an action no gap is taken.
int textWidth(int width, int actionWidth)
{
    const QMargins& padding = activeTheme().snackBar.padding;
    return width - padding.left() - padding.right() - (actionWidth > 0 ? actionWidth + actionGap : 0);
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
    // Its own child, so it goes with the strip; it works in the whole window while the strip shows.
    , m_undoShortcut(new QShortcut(QKeySequence::Undo, this))
{
    setObjectName(QStringLiteral("snackBar"));
    setAccessibleName(QStringLiteral("Notification"));
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    hide();

    m_undoShortcut->setContext(Qt::WindowShortcut);
    // Enabled only while an offer is open, so that Undo otherwise stays with the rest of the
    // window.
    m_undoShortcut->setEnabled(false);
    connect(m_undoShortcut, &QShortcut::activated, this, &SnackBar::takeAction);

    m_displayTimer.setSingleShot(true);
    connect(&m_displayTimer, &QTimer::timeout, this, [this] {
        lapseAction();
        fadeTo(0);
    });

    m_fade.setDuration(fadeMilliseconds);
    m_fade.setEasingCurve(QEasingCurve::OutCubic);
    connect(&m_fade, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        m_opacity = value.toReal();
        update();
    });
    // Only a finished fade-out ends at 0; a fade-in leaves the strip visible.
    connect(&m_fade, &QVariantAnimation::finished, this, [this] {
        if (m_opacity == 0)
            hide();
    });
    window->installEventFilter(this);
}

SnackBar::~SnackBar()
{
    // An open offer lapses here too, so its callback can run while the strip is being destroyed.
    lapseAction();
}

void SnackBar::present(const QString& message)
{
    lapseAction();
    showFor(message, std::chrono::milliseconds(activeTheme().snackBar.displayMilliseconds));
}

quint64 SnackBar::present(const QString& message, SnackBarAction action)
{
    lapseAction();
    const std::chrono::milliseconds shownFor = action.shownFor;
    // Made for each offer and deleted with it, so no nameless hidden control lingers for
    // assistive tools.
    m_actionButton = new QPushButton(this);
    m_actionButton->setObjectName(QStringLiteral("snackBarAction"));
    m_actionButton->setProperty("veltraRole", QStringLiteral("text"));
    m_actionButton->setCursor(Qt::PointingHandCursor);
    connect(m_actionButton, &QPushButton::clicked, this, &SnackBar::takeAction);
    m_actionButton->setText(action.text);
    m_actionButton->setAccessibleName(action.text);
    m_actionButton->adjustSize();
    // Set before showFor(), because the strip's size and the button's place depend on an open
    // offer.
    m_action = std::move(action);
    m_actionButton->show();
    m_undoShortcut->setEnabled(true);
    showFor(message, shownFor);
    return ++m_offer;
}

void SnackBar::withdraw(quint64 offer)
{
    // An old number does nothing, so a caller cannot withdraw an offer that replaced its own.
    if (!m_action || offer != m_offer)
        return;
    m_displayTimer.stop();
    lapseAction();
    fadeTo(0);
}

void SnackBar::showFor(const QString& message, std::chrono::milliseconds shownFor)
{
    m_shownFor = shownFor;
    // The text is set before place(), which derives the strip's height from it.
    m_message = message.isEmpty() ? emptyMessageText.toString() : message;
    setAccessibleDescription(m_message);
    place();
    QWidget::show();
    raise();
    fadeTo(1);
    m_displayTimer.start(shownFor);
    QAccessibleEvent alert(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

QPushButton* SnackBar::actionButton() const
{
    return m_action ? m_actionButton : nullptr;
}

void SnackBar::dropActionButton()
{
    // Later: the button may be the one whose click is being handled.
    m_actionButton->hide();
    m_actionButton->deleteLater();
    m_actionButton = nullptr;
}

int SnackBar::actionWidth() const
{
    return m_action ? m_actionButton->sizeHint().width() : 0;
}

void SnackBar::takeAction()
{
    if (!m_action)
        return;
    // The callback is moved out and the offer fully closed before it runs, so a message it
    // presents is not faded out or stripped of its button by the steps here.
    const std::function<void()> taken = std::move(m_action->taken);
    m_action.reset();
    dropActionButton();
    m_undoShortcut->setEnabled(false);
    m_displayTimer.stop();
    fadeTo(0);
    if (taken)
        taken();
}

void SnackBar::lapseAction()
{
    if (!m_action)
        return;
    const std::function<void()> lapsed = std::move(m_action->lapsed);
    // Cleared before the callback, so the same offer cannot end twice.
    m_action.reset();
    dropActionButton();
    m_undoShortcut->setEnabled(false);
    if (lapsed)
        lapsed();
}

bool SnackBar::isPresenting() const
{
    // Tests where the fade is heading, not the current opacity: a strip at 0.4 on its way to 0 no
    // longer counts.
    return isVisible() && m_fade.endValue().toReal() > 0;
}

QSize SnackBar::sizeHint() const
{
    const QMargins& margin = activeTheme().snackBar.margin;
    const int width = std::min(
        { widestStrip, hostArea().width(), parentWidget()->width() - margin.left() - margin.right() });
    return { width, heightForWidth(width) };
}

// When several hosts are visible, the last one that findChildren() returns wins; its area is moved
// from its own coordinates to the window's.
QRect SnackBar::hostArea() const
{
    const QWidget* window = parentWidget();
    const SnackBarHost* host = nullptr;
    const QWidget* hostWidget = nullptr;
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
    const StyledText text(m_message, style.text, textWidth(width, actionWidth()));
    // Rounded up, so a text height of 19.2 gets 20 pixels; a taller button sets the height
    // instead.
    const int content = std::max(
        int(std::ceil(text.height())), actionWidth() > 0 ? m_actionButton->sizeHint().height() : 0);
    return content + style.padding.top() + style.padding.bottom();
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
    // In an area 1000 wide and 600 high from 0, a strip of 672 by 48 with a bottom margin of 16
    // lands at x 164, y 536. The 1 is added because QRect::bottom() is the last row, here 599.
    setGeometry(area.left() + (area.width() - size.width()) / 2,
        area.bottom() + 1 - bottomMargin - size.height(), size.width(), size.height());
    if (m_action) {
        const QSize button = m_actionButton->sizeHint();
        m_actionButton->setGeometry(size.width() - activeTheme().snackBar.padding.right() - button.width(),
            (size.height() - button.height()) / 2, button.width(), button.height());
    }
}

void SnackBar::fadeTo(qreal opacity)
{
    m_fade.stop();
    // Starts from the current opacity, so a message arriving when a fade-out has reached 0.4 rises
    // from 0.4 without a jump.
    m_fade.setStartValue(m_opacity);
    m_fade.setEndValue(opacity);
    m_fade.start();
}

void SnackBar::enterEvent(QEnterEvent* event)
{
    m_displayTimer.stop();
    QWidget::enterEvent(event);
}

void SnackBar::leaveEvent(QEvent* event)
{
    // The full time starts anew once the pointer leaves, unless the strip is already fading out.
    if (isPresenting())
        m_displayTimer.start(m_shownFor);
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
    const StyledText text(m_message, style.text, textWidth(width(), actionWidth()));
    text.paint(painter, QPointF(style.padding.left(), style.padding.top()));
}

SnackBar* showSnackBar(QWidget* context, const QString& message)
{
    SnackBar* snackBar = SnackBar::forWindow(context);
    snackBar->present(message);
    return snackBar;
}
