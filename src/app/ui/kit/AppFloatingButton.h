#pragma once

#include "ui/kit/AppIcon.h"
#include "ui/kit/PressableSurface.h"

#include <functional>

// The floating action button of a page: a 56 square with rounded corners in the brand colour and
// a white icon, raised by a soft shadow; the page places it over its content, usually at the
// bottom right. The small look is a 40 square in the surface colour with an on-surface icon, for
// secondary actions beside it (zoom). A disabled button dims its icon. Icon-only, so the page
// names it for assistive tools through `accessibleName`.
class AppFloatingButton : public PressableSurface
{
    Q_OBJECT

public:
    enum class Look { Primary, SmallSurface };

    AppFloatingButton(AppIcon icon, const QString& accessibleName, std::function<void()> onPressed,
        Look look = Look::Primary, QWidget* parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int side() const;

    AppIcon m_icon;
    Look m_look;
};
