#pragma once

#include "ui/kit/AppIcon.h"
#include "ui/kit/PressableSurface.h"

#include <functional>

// The floating action button of a page: a 56 square with rounded corners in the brand colour and
// a white icon, raised by a soft shadow; the page places it over its content, usually at the
// bottom right. Icon-only, so the page names it for assistive tools through `accessibleName`.
class AppFloatingButton : public PressableSurface
{
    Q_OBJECT

public:
    AppFloatingButton(AppIcon icon, const QString& accessibleName, std::function<void()> onPressed,
        QWidget* parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    AppIcon m_icon;
};
