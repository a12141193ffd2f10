#pragma once

#include "ui/shell/ModalOverlay.h"

// A modal dialog entry that fills the whole view (a picture viewer): its content covers the
// barrier, which is black at 90 %, and has a transparent background of its own.
class FullScreenDialogOverlay : public ModalOverlay
{
    Q_OBJECT

public:
    explicit FullScreenDialogOverlay(QWidget* content, QWidget* parent = nullptr);

protected:
    QRect panelGeometry() const override;
    QColor barrierColor() const override;
    void resizeEvent(QResizeEvent* event) override;
};
