#pragma once

#include "ui/kit/AppIcon.h"
#include "ui/kit/PressableSurface.h"

#include <QColor>

// One row of the profile page's list of actions: the icon, the title and, for a row that opens
// another page, a chevron at the end. A press (or Space, Enter) runs the action.
class ActionRow : public PressableSurface
{
    Q_OBJECT

public:
    struct Look
    {
        // The theme's list-row colours when invalid.
        QColor iconColor {};
        QColor textColor {};
        bool chevron = false;
    };

    ActionRow(AppIcon icon, const QString& title, const Look& look, std::function<void()> onPressed,
        QWidget* parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    AppIcon m_icon;
    Look m_look;
};
