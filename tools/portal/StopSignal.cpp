/*
 * A flag under a mutex, paired with a condition variable: raise sets it and then wakes every
 * waiter, and nothing here resets it.
 */
#include "StopSignal.h"

namespace portal {

void StopSignal::raise()
{
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_raised.notify_all();
}

bool StopSignal::raised() const
{
    std::lock_guard lock(m_mutex);
    return m_stopping;
}

bool StopSignal::waitFor(std::chrono::milliseconds duration) const
{
    std::unique_lock lock(m_mutex);
    // The predicate covers a raise that came before the wait, and spurious wake-ups.
    return !m_raised.wait_for(lock, duration, [this] { return m_stopping; });
}

} // namespace portal
