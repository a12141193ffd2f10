#pragma once

#include <QWidget>

class AppTopBar;
class BarShadow;

// The frame of a page: the top bar, the body taking the rest of the height, and the bottom
// navigation of the tab pages casting its soft shadow onto the body, on the page background
// colour.
class PageScaffold : public QWidget
{
    Q_OBJECT

public:
    // `topBar` and `bottomBar` may be null.
    PageScaffold(AppTopBar* topBar, QWidget* body, QWidget* bottomBar, QWidget* parent = nullptr);

    AppTopBar* topBar() const { return m_topBar; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    AppTopBar* m_topBar;
    BarShadow* m_bottomShadow = nullptr;
};
