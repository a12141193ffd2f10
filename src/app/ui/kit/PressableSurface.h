#pragma once

#include <QAbstractButton>
#include <functional>

class InkRipple;

// The behaviour shared by the kit's pressable controls: a press, Space or Enter calls the
// page's action (only while enabled), with touch feedback spreading from the press point (from
// the centre for keys). Subclasses only paint, calling ripple()->paint inside their shape.
class PressableSurface : public QAbstractButton
{
    Q_OBJECT

public:
    PressableSurface(std::function<void()> onPressed, QWidget* parent);

protected:
    const InkRipple& ripple() const { return *m_ripple; }

    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::function<void()> m_onPressed;
    InkRipple* m_ripple;
};
