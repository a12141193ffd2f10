#pragma once

#include "ui/kit/SnackBarHost.h"

#include <QWidget>

class AppTopBar;
class BarShadow;

// The frame of a page: the top bar, the body taking the rest of the height, and the bottom
// navigation of the tab pages casting its soft shadow onto the body, on the page background
// colour. The window's snack bar floats at the bottom of the body, above the bottom navigation,
// within the page's content column where it has one, and the top bar's title and actions line up
// with that column's edges, so the page has one left edge.
class PageScaffold : public QWidget, public SnackBarHost
{
    Q_OBJECT

public:
    // `topBar` and `bottomBar` may be null.
    PageScaffold(AppTopBar* topBar, QWidget* body, QWidget* bottomBar, QWidget* parent = nullptr);

    AppTopBar* topBar() const { return m_topBar; }
    QRect snackBarArea() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The body's visible content column (placed by PageLayout), or null.
    const QWidget* contentColumn() const;
    void alignTopBar();

    AppTopBar* m_topBar;
    QWidget* m_body;
    BarShadow* m_bottomShadow = nullptr;
};
