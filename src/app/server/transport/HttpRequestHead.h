#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <optional>

// The head of an HTTP/1.x request as a small local server reads it: the request line and the
// header fields, without the body.
struct HttpRequestHead
{
    QByteArray method;
    // The request target as sent ("/path?query"), still percent-encoded.
    QByteArray target;
    QList<QPair<QByteArray, QByteArray>> headers;

    // The value of the first header of that name, compared without case; empty when there is none.
    QByteArray header(QByteArrayView name) const;

    // The length of the head at the start of `received` (the blank line included), or none while
    // the blank line has not arrived.
    static std::optional<qsizetype> lengthIn(const QByteArray& received);
    // Reads a complete head ending in its blank line; none when it is not a well-formed HTTP/1.0
    // or HTTP/1.1 request head with an origin-form target.
    static std::optional<HttpRequestHead> parse(QByteArrayView head);
};
