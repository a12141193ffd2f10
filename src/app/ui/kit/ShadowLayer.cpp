/*
 * Paints the shadows of registered casters onto their host by taking over the host's paint event.
 * The layer is a child of its host, which is how of() finds it again, and an event filter that
 * lets the host paint and then draws the casters in order of registration. A map from number to
 * caster gives that order, and a hash from caster to number finds the entry to remove.
 */
#include "ui/kit/ShadowLayer.h"

#include "ui/kit/ShadowCaster.h"

#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QWidget>

namespace {

const char* const hostProperty = "veltraShadowHost";

bool isScrollViewport(const QWidget* widget)
{
    const auto* area = qobject_cast<const QAbstractScrollArea*>(widget->parentWidget());
    return area && area->viewport() == widget;
}

} // namespace

ShadowLayer::ShadowLayer(QWidget* host)
    : QObject(host)
    , m_host(host)
{
    host->installEventFilter(this);
}

ShadowLayer* ShadowLayer::of(QWidget* host)
{
    if (auto* existing = host->findChild<ShadowLayer*>(QString(), Qt::FindDirectChildrenOnly))
        return existing;
    return new ShadowLayer(host);
}

QWidget* ShadowLayer::hostFor(const QWidget* caster)
{
    for (QWidget* ancestor = caster->parentWidget(); ancestor; ancestor = ancestor->parentWidget()) {
        if (ancestor->property(hostProperty).toBool() || isScrollViewport(ancestor) || ancestor->isWindow())
            return ancestor;
    }
    return nullptr;
}

void ShadowLayer::markAsShadowHost(QWidget* widget)
{
    widget->setProperty(hostProperty, true);
}

void ShadowLayer::add(ShadowCaster* caster)
{
    // Adding a caster again keeps its place; after remove() it would get a new number and paint
    // last.
    if (m_order.contains(caster))
        return;
    m_order.insert(caster, m_nextOrder);
    m_casters.emplace(m_nextOrder++, caster);
}

void ShadowLayer::remove(ShadowCaster* caster)
{
    if (const auto found = m_order.constFind(caster); found != m_order.constEnd()) {
        // The map entry goes first, since erasing from the hash invalidates the iterator that
        // holds its key.
        m_casters.erase(*found);
        m_order.erase(found);
    }
}

bool ShadowLayer::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_host || event->type() != QEvent::Paint)
        return false;
    // Let the host (and any other filter of it) paint first, then lay the shadows over that.
    m_host->removeEventFilter(this);
    // With the filter still installed this call would come back here without end. Returning true
    // below keeps Qt from delivering the event to the host a second time.
    QCoreApplication::sendEvent(m_host, event);
    m_host->installEventFilter(this);
    paintShadows(*static_cast<QPaintEvent*>(event));
    return true;
}

void ShadowLayer::paintShadows(const QPaintEvent& event)
{
    if (m_casters.empty())
        return;
    QPainter painter(m_host);
    painter.setClipRegion(event.region());
    for (const auto& [order, caster] : m_casters) {
        if (caster)
            caster->paint(painter, event.region());
    }
}
