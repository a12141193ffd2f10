/*
 * Stacks top bar, body and bottom bar in one tight column, where the body alone has stretch and so
 * takes the spare height. The bottom bar's shadow is a separate widget outside the layout, so it
 * is placed again after each resize.
 */
#include "pages/chrome/PageScaffold.h"

#include "pages/chrome/AppTopBar.h"
#include "pages/chrome/BarShadow.h"
#include "pages/chrome/PageLayout.h"
#include "ui/kit/ActiveTheme.h"
#include "ui/kit/ColorMath.h"

#include <QPainter>
#include <QVBoxLayout>

PageScaffold::PageScaffold(AppTopBar* topBar, QWidget* body, QWidget* bottomBar, QWidget* parent)
    : QWidget(parent)
    , m_topBar(topBar)
    , m_body(body)
{
    auto* layout = PageLayout::tightColumn(this);
    if (topBar) {
        layout->addWidget(topBar);
        topBar->installBackShortcut(this);
    }
    layout->addWidget(body, 1);
    if (bottomBar) {
        layout->addWidget(bottomBar);
        const BoxShadow shadow { withOpacity(activeTheme().colors.shadowBrown, 0.08), QPointF(0, -10), 24 };
        m_bottomShadow = new BarShadow(bottomBar, shadow, this);
    }
}

void PageScaffold::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (m_bottomShadow) {
        // The layout places the bar first.
        layout()->activate();
        m_bottomShadow->place();
    }
}

// The result is in the scaffold's own coordinates. The first marked column that is not hidden sets
// the left and right edges, which passes over columns on the hidden pages of a stack; without one
// the whole body counts.
QRect PageScaffold::snackBarArea() const
{
    QRect area = m_body->geometry();
    for (const QWidget* widget : m_body->findChildren<QWidget*>()) {
        if (widget->property(PageLayout::columnProperty).toBool() && widget->isVisibleTo(this)) {
            const int left = widget->mapTo(this, QPoint()).x();
            area.setLeft(left);
            // QRect's right edge is inclusive: a column at 100 that is 860 wide ends at 959.
            area.setRight(left + widget->width() - 1);
            break;
        }
    }
    return area;
}

void PageScaffold::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), activeTheme().scheme.pageBackground);
}
