#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace portal {

// Raised once when the portal stops, so that request threads waiting on purpose (fault delays, paced
// answers, reading a refused body to its end) give up at once instead of holding up the shutdown.
class StopSignal
{
public:
    void raise();
    bool raised() const;
    // Waits for `duration` unless the signal is raised first; answers false when it was raised.
    bool waitFor(std::chrono::milliseconds duration) const;

private:
    mutable std::mutex m_mutex;
    mutable std::condition_variable m_raised;
    bool m_stopping = false;
};

} // namespace portal
