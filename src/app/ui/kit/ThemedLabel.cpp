/*
 * Replaces QLabel's own layout and drawing with StyledText, while text, alignment and margins stay
 * in QLabel. Size hints and painting each lay the text out anew with the same style and line
 * limit, so the height a layout grants fits what is drawn.
 */
#include "ui/kit/ThemedLabel.h"

#include "ui/kit/StyledText.h"

#include <QPainter>
#include <cmath>

ThemedLabel::ThemedLabel(const QString& text, const TextStyle& style, QWidget* parent)
    : QLabel(text, parent)
    , m_style(style)
{
    setWordWrap(true);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void ThemedLabel::setTextStyle(const TextStyle& style)
{
    // A style can change the size as well as the look, so the layout is asked again and the label
    // repainted.
    m_style = style;
    updateGeometry();
    update();
}

void ThemedLabel::setMaxLines(int maxLines)
{
    m_maxLines = maxLines;
    updateGeometry();
    update();
}

QSize ThemedLabel::sizeHint() const
{
    // Unwrapped: only the text's own line breaks start new lines.
    const StyledText unwrapped(text(), m_style, QWIDGETSIZE_MAX);
    const QMargins margins = contentsMargins();
    // Rounding up plus one spare pixel keeps the text from wrapping at its own hinted width: 99.4
    // gives 101 before margins.
    const int width = int(std::ceil(unwrapped.naturalWidth())) + 1 + margins.left() + margins.right();
    return { width, heightForWidth(width) };
}

QSize ThemedLabel::minimumSizeHint() const
{
    // A zero minimum width lets layouts squeeze the label, which then wraps.
    return { 0, int(std::ceil(m_style.lineSpacing())) };
}

bool ThemedLabel::hasHeightForWidth() const
{
    return true;
}

int ThemedLabel::heightForWidth(int width) const
{
    const QMargins margins = contentsMargins();
    const StyledText laidOut(
        text(), m_style, width - margins.left() - margins.right(), m_maxLines, alignment());
    return int(std::ceil(laidOut.height())) + margins.top() + margins.bottom();
}

void ThemedLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const QRect area = contentsRect();
    const StyledText laidOut(text(), m_style, area.width(), m_maxLines, alignment());
    qreal top = area.top();
    // Text taller than the area gives a negative shift and overflows evenly above and below.
    // Without AlignVCenter the text starts at the top.
    if (alignment() & Qt::AlignVCenter)
        top += (area.height() - laidOut.height()) / 2;
    laidOut.paint(painter, QPointF(area.left(), top));
}
