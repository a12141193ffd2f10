/*
 * Draws a rounded panel around one child. Margin and insets add up: the layout holds the child
 * clear of both, while panel() removes only the margin, and the fill and the shadow both use that
 * rectangle.
 */
#include "ui/kit/AppSurfaceCard.h"

#include "ui/kit/ActiveTheme.h"
#include "ui/kit/ShadowCaster.h"
#include "ui/kit/ShadowLayer.h"

#include <QPainter>
#include <QVBoxLayout>

AppSurfaceCard::AppSurfaceCard(QWidget* child, const QMargins& insets, qreal radius, QWidget* parent)
    : QWidget(parent)
    , m_insets(insets)
    , m_radius(radius)
    , m_layout(new QVBoxLayout(this))
{
    m_layout->setContentsMargins(m_insets);
    // The panel's fill would cover the shadows of the widgets on it; it paints them itself.
    ShadowLayer::markAsShadowHost(this);
    new ShadowCaster(this, [this] {
        return CastShadowShape { panel(), m_radius, activeTheme().surfaceCard.shadow };
    });
    setChild(child);
}

void AppSurfaceCard::setMargin(const QMargins& margin)
{
    m_margin = margin;
    // With insets of 16 and a margin of 8, the panel starts 8 from the edge and the child 24.
    m_layout->setContentsMargins(m_insets + m_margin);
    update();
}

void AppSurfaceCard::setChild(QWidget* child)
{
    // The first call, from the constructor, finds m_child null, and deleting null does nothing.
    delete m_child;
    m_child = child;
    if (child)
        m_layout->addWidget(child);
}

QRectF AppSurfaceCard::panel() const
{
    return QRectF(rect().marginsRemoved(m_margin));
}

void AppSurfaceCard::paintEvent(QPaintEvent*)
{
    const AppSurfaceCardStyle& style = activeTheme().surfaceCard;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(style.border, 1));
    painter.setBrush(style.fill);
    // Half a pixel in, the 1 pixel border covers whole pixels and stays inside the panel.
    painter.drawRoundedRect(panel().adjusted(0.5, 0.5, -0.5, -0.5), m_radius, m_radius);
}
