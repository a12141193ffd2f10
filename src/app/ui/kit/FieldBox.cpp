/*
 * Gives kit fields their look: one function paints the box, the other strips an editor so that the
 * box shows through.
 */
#include "ui/kit/FieldBox.h"

#include <QPainter>
#include <QRegion>
#include <QWidget>

void paintFieldBox(QPainter& painter, const QRectF& box, qreal radius, const QColor& fill,
    const BorderSide& border, const QRectF& gap)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRoundedRect(box, radius, radius);
    // The clip is set after the fill, so the gap interrupts the outline alone. The region reaches
    // 4 pixels past the box to leave the smooth outer edge uncut.
    if (!gap.isEmpty()) {
        const QRegion whole(box.toAlignedRect().adjusted(-4, -4, 4, 4));
        painter.setClipRegion(whole.subtracted(QRegion(gap.toAlignedRect())));
    }
    // A pen is centred on its path, so without this inset half the line would fall outside the
    // box.
    const qreal half = border.width / 2;
    painter.setPen(QPen(border.color, border.width));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(box.adjusted(half, half, -half, -half), radius - half, radius - half);
    painter.restore();
}

void makeBareEditor(QWidget* editor)
{
    // The application style sheet honours the property; the palette covers editors shown
    // without it.
    editor->setProperty("veltraBare", true);
    QPalette palette = editor->palette();
    palette.setColor(QPalette::Base, Qt::transparent);
    editor->setPalette(palette);
}
