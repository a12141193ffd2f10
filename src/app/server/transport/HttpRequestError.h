#pragma once

#include "server/transport/HttpAnswer.h"

#include <optional>
#include <stdexcept>

// The transport's own request error: raised with the answer for a status outside 200 to 299, and
// without one when no answer came (connection refused, name not resolvable, TLS refused, transfer
// broken). Its text names the address without query or user information, never a body.
class HttpRequestError : public std::runtime_error
{
public:
    HttpRequestError(const QString& address, HttpAnswer answer);
    HttpRequestError(const QString& address, const QString& failure);

    const std::optional<HttpAnswer>& answer() const { return m_answer; }

private:
    std::optional<HttpAnswer> m_answer;
};
