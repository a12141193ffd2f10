#pragma once

#include <QMargins>
#include <QWidget>

class QVBoxLayout;

// The white panel that groups a form or a list: translucent white fill, a beige border, corner
// `radius` and a faint shadow, `child` inside `insets`, the panel itself inside `margin`.
class AppSurfaceCard : public QWidget
{
    Q_OBJECT

public:
    AppSurfaceCard(QWidget* child, const QMargins& insets, qreal radius, QWidget* parent = nullptr);

    void setMargin(const QMargins& margin);
    QMargins margin() const { return m_margin; }
    // Replaces the child (the previous one is deleted).
    void setChild(QWidget* child);
    QWidget* child() const { return m_child; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRectF panel() const;

    QMargins m_insets;
    QMargins m_margin;
    qreal m_radius;
    QVBoxLayout* m_layout;
    QWidget* m_child = nullptr;
};
