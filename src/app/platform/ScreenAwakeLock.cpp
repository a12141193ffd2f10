/*
 * Reduces repeated acquire and release calls to one platform call per change, with m_held as the
 * gate.
 */
#include "platform/ScreenAwakeLock.h"

ScreenAwakeLock::ScreenAwakeLock(QString reason, QObject* parent)
    : QObject(parent)
    , m_reason(std::move(reason))
{ }

ScreenAwakeLock::~ScreenAwakeLock()
{
    release();
}

void ScreenAwakeLock::acquire()
{
    if (m_held)
        return;
    m_held = true;
    startInhibition();
}

void ScreenAwakeLock::release()
{
    if (!m_held)
        return;
    // A desktop answer that arrives later reads this flag to decide whether to give the inhibition
    // back.
    m_held = false;
    endInhibition();
}
