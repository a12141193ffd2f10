/*
 * attach() finds the host, watches the owner and each widget between them, and registers with the
 * host's layer, which calls paint() during the host's repaint. Moves and visibility changes lead
 * to refresh(), parent changes to a new attach(), since the nearest host may then differ.
 * m_lastBounds remembers the area last marked for repainting, so an old shadow can be erased after
 * its widget has moved.
 */
#include "ui/kit/ShadowCaster.h"

#include "ui/kit/ShadowLayer.h"
#include "ui/kit/SoftShadow.h"

#include <QEvent>
#include <QPainter>
#include <QWidget>

ShadowCaster::ShadowCaster(QWidget* owner, std::function<CastShadowShape()> shape)
    : QObject(owner)
    , m_owner(owner)
    , m_shape(std::move(shape))
{
    attach();
}

ShadowCaster::~ShadowCaster()
{
    // The layer goes first when the whole host is being deleted; then there is nothing to clean.
    if (m_layer && m_host) {
        m_layer->remove(this);
        m_host->update(m_lastBounds);
    }
}

void ShadowCaster::attach()
{
    detach();
    m_host = ShadowLayer::hostFor(m_owner);
    // An owner without a parent has no host, yet it is still watched, so attach() runs again once
    // it gets one.
    for (QWidget* link = m_owner; link && link != m_host; link = link->parentWidget()) {
        link->installEventFilter(this);
        m_chain.append(link);
    }
    if (m_host) {
        // A window host may still be placed into a larger page later.
        m_host->installEventFilter(this);
        m_layer = ShadowLayer::of(m_host);
        m_layer->add(this);
        m_lastBounds = boundsInHost();
        m_host->update(m_lastBounds);
    }
}

void ShadowCaster::detach()
{
    // Links may have been deleted since attach(), which the QPointers show as null.
    for (const QPointer<QWidget>& link : std::as_const(m_chain)) {
        if (link)
            link->removeEventFilter(this);
    }
    m_chain.clear();
    if (m_host)
        m_host->removeEventFilter(this);
    if (m_layer && m_host) {
        m_layer->remove(this);
        m_host->update(m_lastBounds);
    }
    m_host = nullptr;
    m_layer = nullptr;
}

bool ShadowCaster::isShown() const
{
    return m_host && m_owner->isVisibleTo(m_host);
}

QRect ShadowCaster::boundsInHost() const
{
    const CastShadowShape shape = m_shape();
    const qreal extent = softShadowExtent(shape.shadow);
    const QRectF box
        = shape.box.translated(QPointF(m_owner->mapTo(m_host, QPoint(0, 0))) + shape.shadow.offset);
    // With the owner at the host's origin, a box from (10, 10) to (110, 50), offset (0, 4) and
    // extent 12 give (-2, 2) to (122, 66).
    return box.adjusted(-extent, -extent, extent, extent).toAlignedRect();
}

void ShadowCaster::refresh()
{
    if (!m_host)
        return;
    const QRect bounds = boundsInHost();
    m_host->update(m_lastBounds.united(bounds));
    m_lastBounds = bounds;
}

void ShadowCaster::paint(QPainter& painter, const QRegion& region) const
{
    if (!isShown())
        return;
    const CastShadowShape shape = m_shape();
    if (shape.shadow.color.alpha() == 0 || !region.intersects(boundsInHost()))
        return;
    paintSoftShadow(
        painter, shape.box.translated(m_owner->mapTo(m_host, QPoint(0, 0))), shape.radius, shape.shadow);
}

bool ShadowCaster::eventFilter(QObject* watched, QEvent* event)
{
    // Shadow positions are relative to the host, so the host's own moves need no repaint here.
    if (watched == m_host) {
        if (event->type() == QEvent::ParentChange)
            attach();
        return false;
    }
    switch (event->type()) {
    case QEvent::ParentChange:
        attach();
        break;
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
        refresh();
        break;
    default:
        break;
    }
    return false;
}
