/*
 * Paints a gradient behind a page and keeps glow orbs and content as child widgets above it. The
 * content sits in a layout but the orbs do not, so each resize repositions them by hand. The
 * constructor creates one orb per theme placement, and placeOrbs() relies on that order to match
 * them by index.
 */
#include "ui/kit/AppPageBackground.h"

#include "ui/kit/ActiveTheme.h"
#include "ui/kit/GlowOrb.h"
#include "ui/kit/ShadowLayer.h"

#include <QLinearGradient>
#include <QPainter>
#include <QVBoxLayout>

AppPageBackground::AppPageBackground(
    QWidget* child, const QMargins& insets, bool safeArea, bool decorated, QWidget* parent)
    : QWidget(parent)
    , m_safeArea(safeArea)
    , m_decorated(decorated)
    , m_child(child)
{
    ShadowLayer::markAsShadowHost(this);
    if (decorated) {
        for (const GlowOrbPlacement& placement : activeTheme().pageBackground.orbs)
            m_orbs.push_back(new GlowOrb(placement.diameter, placement.color, this));
    }
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(insets);
    if (child) {
        layout->addWidget(child);
        // The orbs are siblings of the content, so it has to be raised to stay in front of them.
        child->raise();
    }
}

QBrush AppPageBackground::fill() const
{
    const AppPageBackgroundStyle& style = activeTheme().pageBackground;
    const auto& colors = m_decorated ? style.decoratedGradient : style.plainGradient;
    QLinearGradient gradient(QPointF(0, 0), QPointF(width(), height()));
    // Stops are spread evenly: three colours land at 0, 0.5 and 1.
    for (std::size_t stop = 0; stop < colors.size(); ++stop)
        gradient.setColorAt(qreal(stop) / qreal(colors.size() - 1), colors[stop]);
    return gradient;
}

void AppPageBackground::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), fill());
}

void AppPageBackground::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeOrbs();
}

void AppPageBackground::placeOrbs()
{
    const auto& placements = activeTheme().pageBackground.orbs;
    for (std::size_t index = 0; index < m_orbs.size(); ++index) {
        const GlowOrbPlacement& placement = placements[index];
        // Offsets count from the anchored edge: at width 400, a right-anchored orb of diameter 100
        // and x 20 goes to 280, leaving 20 free.
        const int x = placement.anchoredRight ? width() - placement.diameter - placement.x : placement.x;
        const int y = placement.anchoredBottom ? height() - placement.diameter - placement.y : placement.y;
        m_orbs[index]->move(x, y);
    }
}
