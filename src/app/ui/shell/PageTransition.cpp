/*
 * Animates a page change with still pictures on a widget laid over the view. Entering fades the
 * new page's picture in over the old one; exiting fades the old picture out over the live view,
 * which shows through because there is no base picture. The animation starts in the constructor,
 * and the widget deletes itself at the end.
 */
#include "ui/shell/PageTransition.h"

#include <QPainter>

namespace {

// Flutter-like timings: the router's default for the fade, a shorter one for plain pages.
constexpr int fadeMilliseconds = 300;
constexpr int standardMilliseconds = 220;
// How far (as a share of the view's height) a plain page slides while it fades.
constexpr qreal standardSlide = 0.06;

} // namespace

PageTransition* PageTransition::enter(
    QWidget* view, const QPixmap& before, const QPixmap& incoming, Style style)
{
    return new PageTransition(view, before, incoming, style, true);
}

PageTransition* PageTransition::exit(QWidget* view, const QPixmap& outgoing, Style style)
{
    return new PageTransition(view, QPixmap(), outgoing, style, false);
}

int PageTransition::durationMilliseconds(Style style)
{
    return style == Style::Fade ? fadeMilliseconds : standardMilliseconds;
}

PageTransition::PageTransition(QWidget* view, QPixmap base, QPixmap layer, Style style, bool entering)
    : QWidget(view)
    , m_base(std::move(base))
    , m_layer(std::move(layer))
    , m_style(style)
    , m_entering(entering)
{
    setObjectName(QStringLiteral("pageTransition"));
    // Clicks pass through to the page underneath while the animation runs.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(view->rect());

    m_progress.setStartValue(0.0);
    m_progress.setEndValue(1.0);
    m_progress.setDuration(durationMilliseconds(style));
    m_progress.setEasingCurve(style == Style::Fade ? QEasingCurve::Linear : QEasingCurve::OutCubic);
    connect(&m_progress, &QVariantAnimation::valueChanged, this, qOverload<>(&QWidget::update));
    connect(&m_progress, &QVariantAnimation::finished, this, &QObject::deleteLater);

    show();
    raise();
    m_progress.start();
}

void PageTransition::finish()
{
    // Stopping the animation early does not emit finished(), so the widget has to schedule its own
    // deletion here.
    m_progress.stop();
    hide();
    deleteLater();
}

void PageTransition::paintEvent(QPaintEvent*)
{
    const qreal t = m_progress.currentValue().toReal();
    // The share of the layer that is visible, which falls from 1 to 0 on an exit. At 0.75 in a
    // view 800 pixels high, a standard page is drawn at 75 % opacity and 0.25 * 0.06 * 800 = 12
    // pixels below its place.
    const qreal shown = m_entering ? t : 1 - t;
    QPainter painter(this);
    if (!m_base.isNull())
        painter.drawPixmap(0, 0, m_base);
    painter.setOpacity(shown);
    const qreal slide = m_style == Style::Standard ? (1 - shown) * standardSlide * height() : 0;
    painter.drawPixmap(QPointF(0, slide), m_layer);
}
