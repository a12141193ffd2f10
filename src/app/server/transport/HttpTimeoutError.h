#pragma once

#include <QString>
#include <chrono>
#include <stdexcept>

// A request that got no complete answer within its time limit, or a transfer that stalled.
class HttpTimeoutError : public std::runtime_error
{
public:
    // No complete answer within `limit` in all.
    HttpTimeoutError(const QString& address, std::chrono::milliseconds limit);

    // Nothing received or sent for `limit`.
    static HttpTimeoutError stalled(const QString& address, std::chrono::milliseconds limit);

private:
    explicit HttpTimeoutError(const QString& text);
};
