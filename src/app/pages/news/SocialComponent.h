#pragma once

#include "ui/kit/BrandIcon.h"
#include "ui/kit/PressableSurface.h"

#include <QColor>
#include <functional>

// A round button filled with a social network's colour, holding its logo in white with 20 of
// space around it. The logo says nothing to assistive tools, so the button carries the
// network's name.
class SocialButton : public PressableSurface
{
    Q_OBJECT

public:
    SocialButton(const QColor& color, BrandIcon icon, const QString& accessibleName,
        std::function<void()> onPressed, QWidget* parent = nullptr);

    QColor color() const { return m_color; }
    BrandIcon brandIcon() const { return m_icon; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_color;
    BrandIcon m_icon;
};

namespace SocialComponent {
SocialButton* socialButtonCircle(
    const QColor& color, BrandIcon icon, const QString& accessibleName, std::function<void()> action);
} // namespace SocialComponent
