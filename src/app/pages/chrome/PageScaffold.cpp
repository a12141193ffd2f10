/*
 * Stacks a page's bars and body in one gapless column and keeps the top bar's content level with
 * the body's content column. The constructor watches the widgets marked as columns; their moves,
 * resizes and visibility changes, like the scaffold's own resizes, lead to alignTopBar(), which
 * measures the column that contentColumn() finds. snackBarArea() uses the same lookup, so both
 * share one pair of edges.
 */
#include "pages/chrome/PageScaffold.h"

#include "pages/chrome/AppTopBar.h"
#include "pages/chrome/BarShadow.h"
#include "pages/chrome/PageLayout.h"
#include "ui/kit/ActiveTheme.h"
#include "ui/kit/ColorMath.h"

#include <QEvent>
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
    if (topBar) {
        // Columns must be marked and inside the body before the scaffold is built: the search runs
        // once, and a column added later has no filter to report its moves.
        for (QWidget* widget : body->findChildren<QWidget*>()) {
            if (widget->property(PageLayout::columnProperty).toBool())
                widget->installEventFilter(this);
        }
    }
    if (bottomBar) {
        layout->addWidget(bottomBar);
        const BoxShadow shadow { withOpacity(activeTheme().colors.shadowBrown, 0.08), QPointF(0, -10), 24 };
        m_bottomShadow = new BarShadow(bottomBar, shadow, this);
    }
}

void PageScaffold::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    alignTopBar();
    if (m_bottomShadow) {
        // The layout places the bar first.
        layout()->activate();
        m_bottomShadow->place();
    }
}

bool PageScaffold::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
        alignTopBar();
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

const QWidget* PageScaffold::contentColumn() const
{
    // isVisibleTo() also answers before the window is shown, and it passes over a column hidden
    // along with a parent inside the page.
    for (const QWidget* widget : m_body->findChildren<QWidget*>()) {
        if (widget->property(PageLayout::columnProperty).toBool() && widget->isVisibleTo(this))
            return widget;
    }
    return nullptr;
}

void PageScaffold::alignTopBar()
{
    if (!m_topBar)
        return;
    const QWidget* column = contentColumn();
    if (!column) {
        m_topBar->alignContent(0, 0);
        return;
    }
    const int left = column->mapTo(this, QPoint()).x();
    // The second value is the inset from the right: in a scaffold 1000 wide, a column 860 wide at
    // x 70 gives 70 and 1000 - 70 - 860 = 70.
    m_topBar->alignContent(left, width() - left - column->width());
}

QRect PageScaffold::snackBarArea() const
{
    QRect area = m_body->geometry();
    if (const QWidget* column = contentColumn()) {
        const int left = column->mapTo(this, QPoint()).x();
        area.setLeft(left);
        // QRect's right edge is inclusive, hence the - 1: left 70 and width 860 end at 929.
        area.setRight(left + column->width() - 1);
    }
    return area;
}

void PageScaffold::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), activeTheme().scheme.pageBackground);
}
