#pragma once

#include "ui/kit/ComponentStyles.h"

#include <QRectF>

class QPainter;
class QWidget;

// The outlined, filled box of the kit's text fields. `gap` is a stretch of the top edge left
// open for a floating label (empty: a closed outline).
void paintFieldBox(QPainter& painter, const QRectF& box, qreal radius, const QColor& fill,
    const BorderSide& border, const QRectF& gap = QRectF());

// Makes an editor draw its text straight onto the field box: no frame, no fill of its own.
void makeBareEditor(QWidget* editor);
