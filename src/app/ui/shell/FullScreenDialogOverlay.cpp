/*
 * Gives the content the overlay's full rectangle, again on each resize, over a black barrier with
 * alpha 230 of 255, about 90 %.
 */
#include "ui/shell/FullScreenDialogOverlay.h"

FullScreenDialogOverlay::FullScreenDialogOverlay(QWidget* content, QWidget* parent)
    : ModalOverlay(content, false, parent)
{ }

QRect FullScreenDialogOverlay::panelGeometry() const
{
    return rect();
}

QColor FullScreenDialogOverlay::barrierColor() const
{
    return { 0, 0, 0, 230 };
}

void FullScreenDialogOverlay::resizeEvent(QResizeEvent* event)
{
    ModalOverlay::resizeEvent(event);
    content()->setGeometry(panelGeometry());
}
