/*
 * A host's paint event is caught by the filter, sent to the host again with the filter off, and
 * then followed by the shadows of the registered casters. Casters look up their host with
 * hostFor(), get its layer from of() and register themselves. The layer is found again as a direct
 * child of the host, so no other registry is kept.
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
    // Starts at the parent, so a caster that is itself a shadow host does not receive its own
    // shadow.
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
    if (!m_casters.contains(caster))
        m_casters.append(caster);
}

void ShadowLayer::remove(ShadowCaster* caster)
{
    m_casters.removeAll(caster);
}

bool ShadowLayer::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_host || event->type() != QEvent::Paint)
        return false;
    // Let the host (and any other filter of it) paint first, then lay the shadows over that.
    m_host->removeEventFilter(this);
    // With the filter still installed this would call eventFilter again without end; returning
    // true afterwards keeps the host from painting a second time.
    QCoreApplication::sendEvent(m_host, event);
    m_host->installEventFilter(this);
    paintShadows(*static_cast<QPaintEvent*>(event));
    return true;
}

void ShadowLayer::paintShadows(const QPaintEvent& event)
{
    // Deleted casters leave null pointers, which the loop below does not check for.
    m_casters.removeAll(nullptr);
    if (m_casters.isEmpty())
        return;
    QPainter painter(m_host);
    painter.setClipRegion(event.region());
    for (const QPointer<ShadowCaster>& caster : std::as_const(m_casters))
        caster->paint(painter, event.region());
}
