#pragma once

#include "ui/kit/BoxShadow.h"

#include <QPointer>
#include <QWidget>

// The soft shadow a bar casts upward onto the content above it. The content paints over its
// parent, so the shadow lies in a strip of its own above the bar, raised over the content and
// transparent for the mouse.
class BarShadow : public QWidget
{
    Q_OBJECT

public:
    BarShadow(QWidget* bar, const BoxShadow& shadow, QWidget* parent);

    // Follows the bar: the strip just above it, as high as the shadow reaches.
    void place();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPointer<QWidget> m_bar;
    BoxShadow m_shadow;
};
