#pragma once

#include "ui/kit/AppIcon.h"
#include "ui/kit/PressableSurface.h"

#include <functional>

// A round icon-only button (close, save, show password...). Icon-only controls have no visible
// text, so the page names it for assistive tools through `accessibleName`.
class AppIconButton : public PressableSurface
{
    Q_OBJECT

public:
    AppIconButton(AppIcon icon, const QString& accessibleName, std::function<void()> onPressed,
        QWidget* parent = nullptr);

    void setAppIcon(AppIcon icon);
    AppIcon appIcon() const { return m_icon; }
    // The theme's icon colour unless set.
    void setIconColor(const QColor& color);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor iconColor() const;

    AppIcon m_icon;
    QColor m_iconColor;
};
