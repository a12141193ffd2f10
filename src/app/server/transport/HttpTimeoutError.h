#pragma once

#include <QString>
#include <chrono>
#include <stdexcept>

// A request that got no complete answer within its time limit.
class HttpTimeoutError : public std::runtime_error
{
public:
    HttpTimeoutError(const QString& address, std::chrono::milliseconds limit);
};
