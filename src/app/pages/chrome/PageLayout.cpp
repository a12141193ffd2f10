/*
 * Builds the skeletons that pages are laid out in: columns centred up to a maximum width,
 * scrolling or fixed, and a few small shared parts. The scrolling variants wrap the holder made by
 * centred in a PageScrollArea, while fixedColumn places content that stays put. The two grid
 * variants add a WholeTileColumn that gets the same rule as the grid. Returned widgets have no
 * parent yet, so the caller has to place them in its own tree.
 */
#include "pages/chrome/PageLayout.h"

#include "pages/chrome/PageScrollArea.h"
#include "pages/chrome/WholeTileColumn.h"
#include "ui/kit/AppPageBackground.h"
#include "ui/kit/AppSurfaceCard.h"
#include "ui/kit/BusyIndicator.h"
#include "ui/kit/CardGridView.h"
#include "ui/kit/ResponsiveCardGrid.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSizePolicy>
#include <QStyle>
#include <QVBoxLayout>

namespace PageLayout {

namespace {
// With a stretch of 1 for each margin, 10,000 leaves them almost nothing while the content is
// below its maximum: of 600 pixels each margin's share is 600 / 10,002, under a tenth of a pixel.
constexpr int contentStretch = 10'000;
} // namespace

QVBoxLayout* tightColumn(QWidget* owner)
{
    auto* layout = new QVBoxLayout(owner);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    return layout;
}

QScrollArea* scrolling(QWidget* content)
{
    return new PageScrollArea(content);
}

QWidget* centred(QWidget* content, int maxWidth, bool vertically)
{
    auto* holder = new QWidget;
    auto* layout = new QGridLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    content->setMaximumWidth(maxWidth);
    content->setProperty(columnProperty, true);
    // Without an expanding policy a widget could stop at its size hint instead of filling the
    // column.
    QSizePolicy policy = content->sizePolicy();
    policy.setHorizontalPolicy(QSizePolicy::Expanding);
    content->setSizePolicy(policy);
    layout->addWidget(content, 1, 1);
    // The content's column takes the width first, up to its maximum; the margins share the rest.
    layout->setColumnStretch(0, 1);
    layout->setColumnStretch(1, contentStretch);
    layout->setColumnStretch(2, 1);
    // Row 1 has no stretch, so spare height goes to the stretched rows: rows 0 and 2 together
    // centre the content, row 2 alone keeps it at the top.
    if (vertically) {
        layout->setRowStretch(0, 1);
        layout->setRowStretch(2, 1);
    } else {
        layout->setRowStretch(2, 1);
    }
    return holder;
}

QScrollArea* centredScrollingColumn(QWidget* content, int maxWidth)
{
    return scrolling(centred(content, maxWidth, true));
}

QScrollArea* scrollingColumn(QWidget* content, int maxWidth)
{
    return scrolling(centred(content, maxWidth, false));
}

QWidget* fixedColumn(QWidget* content, int maxWidth)
{
    auto* holder = new QWidget;
    auto* layout = new QHBoxLayout(holder);
    layout->setContentsMargins(0, 0, PageScrollArea::barRoom(), 0);
    layout->setSpacing(0);
    content->setMaximumWidth(maxWidth);
    content->setProperty(columnProperty, true);
    layout->addStretch(1);
    layout->addWidget(content, contentStretch);
    layout->addStretch(1);
    return holder;
}

QScrollArea* scrollingGridColumn(ResponsiveCardGrid* grid)
{
    const CardGridDelegate rule = keepingTileExtent(grid->gridLayout()->delegate());
    grid->gridLayout()->setDelegate(rule);
    QWidget* holder = centred(grid, tileGridWidth, false);
    new WholeTileColumn(*holder, *grid, rule, tileGridWidth, 0);
    return scrolling(holder);
}

QWidget* fixedGridColumn(CardGridView* grid, QWidget* column)
{
    // The column takes the width limit; the grid supplies the rule and the bar extent. Without a
    // column the grid is both.
    if (!column)
        column = grid;
    const CardGridDelegate rule = keepingTileExtent(grid->rule());
    grid->setRule(rule);
    QWidget* holder = fixedColumn(column, tileGridWidth);
    // A wrapping list view lays its rows out beside its bar's whole extent (style sheet margins
    // included) even while the bar is hidden, and wraps a row that would end on its last pixel.
    const int bar = grid->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff
        ? 0
        : grid->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, grid->verticalScrollBar());
    // The extra pixel keeps a row from ending on the last one: a bar extent of 14 passes 15, a bar
    // that is always off passes 1.
    new WholeTileColumn(*holder, *column, rule, tileGridWidth, bar + 1);
    return holder;
}

QWidget* formPageBody(QWidget* intro, QWidget* form, int maxWidth)
{
    constexpr int introGap = 18;
    constexpr int cardInsets = 18;
    constexpr qreal cardRadius = 28;
    auto* column = new QWidget;
    auto* layout = tightColumn(column);
    layout->addWidget(intro);
    layout->addSpacing(introGap);
    layout->addWidget(
        new AppSurfaceCard(form, QMargins(cardInsets, cardInsets, cardInsets, cardInsets), cardRadius));
    return new AppPageBackground(
        centredScrollingColumn(column, maxWidth), QMargins(16, 8, 16, 20), false, false);
}

void scrollIntoView(QWidget* widget)
{
    // Starts at the parent, so a widget that is itself a scroll area is not its own target. Only
    // the nearest area scrolls; without one nothing happens.
    for (QWidget* ancestor = widget->parentWidget(); ancestor; ancestor = ancestor->parentWidget()) {
        if (auto* area = qobject_cast<QScrollArea*>(ancestor)) {
            area->ensureWidgetVisible(widget);
            return;
        }
    }
}

QWidget* centredBusyIndicator()
{
    auto* holder = new QWidget;
    auto* layout = new QGridLayout(holder);
    layout->addWidget(new BusyIndicator, 0, 0, Qt::AlignCenter);
    return holder;
}

QFrame* divider()
{
    auto* line = new QFrame;
    line->setProperty("veltraRole", QStringLiteral("divider"));
    // The policy counts only inside a layout; ListDetailPanes sets the geometry by hand and so
    // gets a vertical line.
    line->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return line;
}

QPushButton* textButton(const QString& text)
{
    auto* button = new QPushButton(text);
    button->setProperty("veltraRole", QStringLiteral("text"));
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

} // namespace PageLayout
