#pragma once

#include "ui/shell/ModalOverlay.h"

// A modal dialog entry: its content, centred on the barrier at its preferred size within the
// dialog width limits. A click on the barrier does not close it.
class DialogOverlay : public ModalOverlay
{
    Q_OBJECT

public:
    explicit DialogOverlay(QWidget* content, QWidget* parent = nullptr);

protected:
    QRect panelGeometry() const override;
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;
};
