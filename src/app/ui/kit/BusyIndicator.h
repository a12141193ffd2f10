#pragma once

#include "ui/kit/ComponentStyles.h"

#include <QVariantAnimation>
#include <QWidget>

class QPainter;

// The circular busy indicator: an arc that turns and breathes while the widget is shown. It
// animates only while visible.
class BusyIndicator : public QWidget
{
    Q_OBJECT

public:
    // One cycle of the arc's turning and breathing.
    static constexpr int cycleMilliseconds = 1333;

    // Draws the arc at `phase` (0 to 1 through a cycle) centred in `box`, for painters that
    // animate indicators of their own (a delegate's rows).
    static void paintArc(QPainter& painter, const QRectF& box, const BusyIndicatorStyle& style, qreal phase);

    // Theme's progress style (brand terracotta) unless the page gives its own.
    explicit BusyIndicator(QWidget* parent = nullptr);
    BusyIndicator(const BusyIndicatorStyle& style, QWidget* parent = nullptr);

    void setIndicatorStyle(const BusyIndicatorStyle& style);
    const BusyIndicatorStyle& indicatorStyle() const { return m_style; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    BusyIndicatorStyle m_style;
    QVariantAnimation m_cycle;
};
