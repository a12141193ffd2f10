#pragma once

#include <QColor>
#include <QWidget>

// A decorative disc of diameter `size`: `color` at its centre fading to transparent at the rim.
// Presses pass through it to whatever lies below.
class GlowOrb : public QWidget
{
    Q_OBJECT

public:
    GlowOrb(int size, const QColor& color, QWidget* parent = nullptr);

    QColor color() const { return m_color; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_color;
};
