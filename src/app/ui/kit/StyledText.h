#pragma once

#include "ui/kit/TextStyle.h"

#include <QString>
#include <QStringList>

class QPainter;
class QPointF;

// Text in one theme style laid out over a width: wrapped at word boundaries, at most maxLines
// lines (0: no limit) with the last one cut by an ellipsis, each line as high as the style's line
// height with the extra leading shared above and below the glyphs.
class StyledText
{
public:
    StyledText(const QString& text, const TextStyle& style, qreal width, int maxLines = 0,
        Qt::Alignment alignment = Qt::AlignLeft);

    int lineCount() const { return int(m_lines.size()); }
    qreal height() const;
    // The width of the widest line.
    qreal naturalWidth() const { return m_naturalWidth; }
    void paint(QPainter& painter, const QPointF& topLeft) const;

private:
    TextStyle m_style;
    qreal m_width;
    Qt::Alignment m_alignment;
    QStringList m_lines;
    qreal m_naturalWidth = 0;
};
