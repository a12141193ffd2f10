/*
 * Builds the two forms of the transport error; only the one for a received status fills m_answer.
 */
#include "server/transport/HttpRequestError.h"

// The base class is initialised first, so answer.status is read before the answer is moved.
HttpRequestError::HttpRequestError(const QString& address, HttpAnswer answer)
    : std::runtime_error(QStringLiteral("Request to %1 was answered with status %2")
                             .arg(address)
                             .arg(answer.status)
                             .toStdString())
    , m_answer(std::move(answer))
{ }

HttpRequestError::HttpRequestError(const QString& address, const QString& failure)
    : std::runtime_error(QStringLiteral("Request to %1 failed: %2").arg(address, failure).toStdString())
{ }
