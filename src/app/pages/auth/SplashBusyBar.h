#pragma once

#include <QWidget>

// The full-width brand bar of the splash page, with a white busy indicator in its centre, lifted
// by a soft shadow of its own colour.
class SplashBusyBar : public QWidget
{
    Q_OBJECT

public:
    explicit SplashBusyBar(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
