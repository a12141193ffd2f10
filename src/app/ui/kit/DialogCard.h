#pragma once

#include <QWidget>

// The surface of the client's dialogs: the theme's dialog background with its rounded corners.
// Dialog contents derive from it and lay out their own controls.
class DialogCard : public QWidget
{
    Q_OBJECT

public:
    explicit DialogCard(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
