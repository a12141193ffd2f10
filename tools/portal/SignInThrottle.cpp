/*
 * Counts failed sign-ins per lower-cased address and refuses further ones while a lock runs. A
 * caller runs check before it looks at the password, then reports the outcome through
 * recordFailure or recordSuccess. One mutex guards the map they share.
 */
#include "SignInThrottle.h"

#include "ApiError.h"

#include <algorithm>
#include <cctype>

namespace portal {

namespace {
// Beyond this many remembered addresses, those whose failures are all older than the window go.
constexpr std::size_t sweepAbove = 10'000;
} // namespace

SignInThrottle::SignInThrottle(SignInLimits limits)
    : m_limits(limits)
{ }

std::string SignInThrottle::accountKey(const std::string& email)
{
    std::string key = email;
    std::transform(key.begin(), key.end(), key.begin(),
        [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return key;
}

void SignInThrottle::check(const std::string& email)
{
    const Clock::time_point now = Clock::now();
    std::lock_guard lock(m_mutex);
    const auto found = m_failures.find(accountKey(email));
    if (found == m_failures.end() || !found->second.lockedUntil) {
        return;
    }
    if (now < *found->second.lockedUntil) {
        throw ApiError::tooManyAttempts();
    }
    // The lock has run out, so dropping the entry gives the account its full number of attempts
    // again.
    m_failures.erase(found);
}

void SignInThrottle::recordFailure(const std::string& email)
{
    const Clock::time_point now = Clock::now();
    std::lock_guard lock(m_mutex);
    if (m_failures.size() > sweepAbove) {
        forgetExpired(now);
    }
    Failures& failures = m_failures[accountKey(email)];
    failures.times.push_back(now);
    // The time just pushed is later than the cutoff, so with a positive window the loop stops
    // before the deque is empty.
    while (failures.times.front() <= now - m_limits.window) {
        failures.times.pop_front();
    }
    // With 5 attempts in 900 s, failures at 0, 100, 200, 300 and 899 s lock until 1799 s; a fifth
    // at 900 s instead drops the one at 0 and leaves four.
    if (failures.times.size() >= static_cast<std::size_t>(m_limits.attempts)) {
        failures.times.clear();
        failures.lockedUntil = now + m_limits.window;
    }
}

void SignInThrottle::recordSuccess(const std::string& email)
{
    std::lock_guard lock(m_mutex);
    m_failures.erase(accountKey(email));
}

// The caller must hold m_mutex.
void SignInThrottle::forgetExpired(Clock::time_point now)
{
    std::erase_if(m_failures, [&](const auto& entry) {
        const Failures& failures = entry.second;
        const bool locked = failures.lockedUntil && now < *failures.lockedUntil;
        return !locked && (failures.times.empty() || failures.times.back() <= now - m_limits.window);
    });
}

} // namespace portal
