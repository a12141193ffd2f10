#pragma once

#include "ui/kit/AppIcon.h"
#include "ui/kit/PressableSurface.h"

#include <functional>

// A coloured counter card: `label` and `icon` on top, `value` large below, on a diagonal
// gradient from `color` towards shadow brown. A press, Space or Enter calls `onTap`. The label
// names it for assistive tools; the value is its accessible description, as it changes.
class AppKpiCard : public PressableSurface
{
    Q_OBJECT

public:
    AppKpiCard(const QString& label, const QString& value, AppIcon icon, std::function<void()> onTap,
        const QColor& color, QWidget* parent = nullptr);

    void setValue(const QString& value);
    QString value() const { return m_value; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    qreal labelWidth(qreal cardWidth) const;

    QString m_value;
    AppIcon m_icon;
    QColor m_color;
};
