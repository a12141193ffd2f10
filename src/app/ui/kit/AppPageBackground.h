#pragma once

#include <QBrush>
#include <QMargins>
#include <QWidget>
#include <vector>

class GlowOrb;
class QVBoxLayout;

// Fills the page area behind everything with a warm diagonal gradient; decorated (the home
// page) it is warmer and carries three glows near its corners. The page content fills the area
// inside `insets`. `safeArea` keeps the content clear of system intrusions; a desktop window
// has none, so it changes nothing there.
class AppPageBackground : public QWidget
{
    Q_OBJECT

public:
    AppPageBackground(
        QWidget* child, const QMargins& insets, bool safeArea, bool decorated, QWidget* parent = nullptr);

    bool isDecorated() const { return m_decorated; }
    bool keepsSafeArea() const { return m_safeArea; }
    QWidget* child() const { return m_child; }
    const std::vector<GlowOrb*>& orbs() const { return m_orbs; }
    // The gradient the background is filled with, in its own coordinates: what shows behind a
    // point of the page.
    QBrush fill() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void placeOrbs();

    bool m_safeArea;
    bool m_decorated;
    QWidget* m_child;
    std::vector<GlowOrb*> m_orbs;
};
