#pragma once

#include "ui/kit/AppIcon.h"

#include <QWidget>

// A rounded square filled with one colour holding an icon centred in it (the empty state's
// picture, the home page's contact tiles). Decorative: it takes no input.
class IconTile : public QWidget
{
    Q_OBJECT

public:
    struct Look
    {
        int size = 64;
        qreal radius = 22;
        QColor fill;
        int iconSize = 30;
        QColor iconColor;
    };

    IconTile(AppIcon icon, const Look& look, QWidget* parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    AppIcon m_icon;
    Look m_look;
};
