/*
 * Wrapping happens once, in the constructor: QTextLayout breaks the text for the given width, and
 * the resulting strings are kept in m_lines. The height, the natural width and the painting all
 * work from those strings, so they agree with each other. A new text, style or width needs a new
 * object.
 */
#include "ui/kit/StyledText.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

StyledText::StyledText(
    const QString& text, const TextStyle& style, qreal width, int maxLines, Qt::Alignment alignment)
    : m_style(style)
    , m_width(qMax<qreal>(0, width))
    , m_alignment(alignment)
{
    // Without text there are no lines, so height and natural width stay 0 and paint draws nothing.
    if (text.isEmpty())
        return;
    QString shaped = text;
    // QTextLayout starts a new line at a line separator, not at a plain newline.
    shaped.replace(u'\n', QChar::LineSeparator);
    const QFont font = style.font();
    const QFontMetricsF metrics(font);
    QTextLayout layout(shaped, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(m_width);
        const bool lastAllowed = maxLines > 0 && m_lines.size() + 1 == maxLines;
        const bool moreFollows = line.textStart() + line.textLength() < shaped.size();
        if (lastAllowed && moreFollows) {
            // The cut line takes all the remaining text, so that elidedText has something to cut
            // and adds the ellipsis; the wrapped piece alone would fit.
            QString rest = shaped.mid(line.textStart());
            rest.replace(QChar::LineSeparator, u' ');
            m_lines.append(metrics.elidedText(rest.simplified(), Qt::ElideRight, m_width));
            break;
        }
        m_lines.append(shaped.mid(line.textStart(), line.textLength()).trimmed());
    }
    layout.endLayout();
    for (const QString& line : std::as_const(m_lines))
        m_naturalWidth = qMax(m_naturalWidth, metrics.horizontalAdvance(line));
}

qreal StyledText::height() const
{
    // Three lines of a 14 px style with line height 1.45 give 3 × 20.3 = 60.9.
    return m_lines.size() * m_style.lineSpacing();
}

void StyledText::paint(QPainter& painter, const QPointF& topLeft) const
{
    painter.save();
    painter.setFont(m_style.font());
    painter.setPen(m_style.color);
    const qreal lineSpacing = m_style.lineSpacing();
    const Qt::Alignment horizontal = m_alignment & Qt::AlignHorizontal_Mask;
    for (int index = 0; index < m_lines.size(); ++index) {
        const QRectF box(topLeft.x(), topLeft.y() + index * lineSpacing, m_width, lineSpacing);
        painter.drawText(box, int(horizontal | Qt::AlignVCenter) | Qt::TextSingleLine, m_lines[index]);
    }
    painter.restore();
}
