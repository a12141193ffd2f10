#pragma once

#include "ui/kit/ComponentStyles.h"

#include <QWidget>

// A determinate circular progress indicator: a faint track and an arc that grows clockwise from
// twelve o'clock with the share of the work done, in the theme's progress style.
class ProgressRing : public QWidget
{
    Q_OBJECT

public:
    explicit ProgressRing(QWidget* parent = nullptr);

    // 0 to 1; values outside are clamped.
    void setValue(qreal value);
    qreal value() const { return m_value; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    qreal m_value = 0;
};
