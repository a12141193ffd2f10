/*
 * Builds the message texts for the two kinds of timeout, both passed through the private
 * constructor to std::runtime_error.
 */
#include "server/transport/HttpTimeoutError.h"

namespace {

QString describe(std::chrono::milliseconds limit)
{
    // Whole seconds are shown as seconds, so 15000 ms gives "15 s"; other limits keep their
    // milliseconds, so 1500 ms gives "1500 ms".
    if (limit.count() % 1000 == 0)
        return QStringLiteral("%1 s").arg(limit.count() / 1000);
    return QStringLiteral("%1 ms").arg(limit.count());
}

} // namespace

HttpTimeoutError::HttpTimeoutError(const QString& address, std::chrono::milliseconds limit)
    : HttpTimeoutError(QStringLiteral("Request to %1 got no answer within %2").arg(address, describe(limit)))
{ }

HttpTimeoutError HttpTimeoutError::stalled(const QString& address, std::chrono::milliseconds limit)
{
    return HttpTimeoutError(QStringLiteral("Transfer with %1 stalled: nothing received or sent for %2")
                                .arg(address, describe(limit)));
}

HttpTimeoutError::HttpTimeoutError(const QString& text)
    : std::runtime_error(text.toStdString())
{ }
