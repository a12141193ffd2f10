#pragma once

#include "ui/kit/ComponentStyles.h"

#include <QVariantAnimation>
#include <QWidget>

// The circular busy indicator: an arc that turns and breathes while the widget is shown. It
// animates only while visible.
class BusyIndicator : public QWidget
{
    Q_OBJECT

public:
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
