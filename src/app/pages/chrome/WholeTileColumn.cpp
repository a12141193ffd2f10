/*
 * Caps the grid's width at the whole tiles that fit each time the holder is resized. The filter
 * set in the constructor drives fit(). The object is the holder's child and goes with it, so a
 * plain reference serves there, while the grid may go earlier and is held by a guarded pointer.
 */
#include "pages/chrome/WholeTileColumn.h"

#include <QEvent>
#include <QLayout>
#include <QWidget>
#include <algorithm>
#include <cmath>

WholeTileColumn::WholeTileColumn(
    QWidget& holder, QWidget& grid, const CardGridDelegate& rule, int maxWidth, int reserved)
    : QObject(&holder)
    , m_holder(holder)
    , m_grid(&grid)
    , m_rule(rule)
    , m_maxWidth(maxWidth)
    , m_reserved(reserved)
{
    holder.installEventFilter(this);
}

bool WholeTileColumn::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &m_holder && event->type() == QEvent::Resize)
        fit();
    return QObject::eventFilter(watched, event);
}

void WholeTileColumn::fit()
{
    if (!m_grid)
        return;
    const QMargins margins = m_holder.layout() ? m_holder.layout()->contentsMargins() : QMargins();
    // With a limit of 1680, a holder 1000 wide, side margins of 16 and 10 reserved, this is
    // min(1680, 968) - 10 = 958; a very narrow holder can make it negative, so the next line
    // clamps it to 0.
    const int room = std::min(m_maxWidth, m_holder.width() - margins.left() - margins.right()) - m_reserved;
    const int tiles = int(std::floor(m_rule.wholeTilesWidth(std::max(0, room))));
    if (m_grid->maximumWidth() == tiles + m_reserved)
        return;
    m_grid->setMaximumWidth(tiles + m_reserved);
    // At once, so that what lines up with the column (the top bar) follows in the same frame.
    if (m_holder.layout())
        m_holder.layout()->activate();
}
