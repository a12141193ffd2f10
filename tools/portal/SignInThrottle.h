#pragma once

#include <chrono>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>

namespace portal {

// How many wrong passwords an account takes before its sign-in is locked, and for how long.
struct SignInLimits
{
    int attempts = 5;
    std::chrono::seconds window { 15 * 60 };
};

// Slows down password guessing: `attempts` failed sign-ins to one account within `window` lock that
// account's sign-in for `window` after the last of them. While it is locked every attempt is refused
// before its password is looked at, and refused attempts do not prolong the lock. A successful
// sign-in forgets the failures. Accounts are told apart by their e-mail address in lower case,
// whether they exist or not, so that the lock says nothing about which addresses have an account.
// Kept in memory: a restart forgets every failure.
class SignInThrottle
{
public:
    using Clock = std::chrono::steady_clock;

    explicit SignInThrottle(SignInLimits limits);

    // Throws ApiError too_many_attempts while the account is locked.
    void check(const std::string& email);
    void recordFailure(const std::string& email);
    void recordSuccess(const std::string& email);

private:
    struct Failures
    {
        std::deque<Clock::time_point> times;
        std::optional<Clock::time_point> lockedUntil;
    };

    static std::string accountKey(const std::string& email);
    void forgetExpired(Clock::time_point now);

    SignInLimits m_limits;
    std::mutex m_mutex;
    std::unordered_map<std::string, Failures> m_failures;
};

} // namespace portal
