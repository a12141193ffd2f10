/*
 * Stacks an optional top bar, a body and an optional bottom bar without gaps, and paints the page
 * background behind them.
 */
#include "page/PageScaffold.h"

#include "components/ActiveTheme.h"
#include "page/AppTopBar.h"

#include <QPainter>
#include <QVBoxLayout>

PageScaffold::PageScaffold(AppTopBar* topBar, QWidget* body, QWidget* bottomBar, QWidget* parent)
    : QWidget(parent)
    , m_topBar(topBar)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    if (topBar) {
        layout->addWidget(topBar);
        topBar->installBackShortcut(this);
    }
    // Only the body has a stretch factor, so it takes the spare height.
    layout->addWidget(body, 1);
    if (bottomBar)
        layout->addWidget(bottomBar);
}

void PageScaffold::paintEvent(QPaintEvent*)
{
    // The colour is read at each paint, so a changed theme shows at the next repaint.
    QPainter(this).fillRect(rect(), activeTheme().scheme.pageBackground);
}
