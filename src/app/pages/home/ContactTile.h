#pragma once

#include "ui/kit/AppIcon.h"
#include "ui/kit/PressableSurface.h"

#include <QColor>

// A tile of the home page's contact panel: a soft panel in its colour holding the icon on a
// square of the full colour and the caption below it, centred. A press calls the page's action.
class ContactTile : public PressableSurface
{
    Q_OBJECT

public:
    ContactTile(AppIcon icon, const QString& caption, const QColor& color, std::function<void()> onTap,
        QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    AppIcon m_icon;
    QColor m_color;
};
