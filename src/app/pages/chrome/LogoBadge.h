#pragma once

#include <QColor>
#include <QWidget>

class QSvgRenderer;

// The client's logo in a rounded square, as the splash, sign-in and home pages show it.
class LogoBadge : public QWidget
{
    Q_OBJECT

public:
    struct Look
    {
        int size = 108;
        qreal radius = 30;
        int padding = 20;
        // A diagonal gradient from the top-left to the bottom-right corner; equal colours fill
        // it plainly.
        QColor fillFrom;
        QColor fillTo;
        // No border when invalid.
        QColor border;
    };

    explicit LogoBadge(const Look& look, QWidget* parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Look m_look;
    QSvgRenderer* m_logo;
};
