/*
 * Turns the members of a fault into what the client sees: a late or dropped connection, a replaced
 * answer, a slowed body. The caller runs the steps one after another and stops when one reports
 * that the request is settled.
 */
#include "FaultPlayer.h"

#include "PacedAnswer.h"
#include "StopSignal.h"

#include <openssl/ssl.h>
#include <sys/socket.h>

namespace portal {

FaultPlayer::FaultPlayer(const StopSignal& stop)
    : m_stop(stop)
{ }

bool FaultPlayer::delayOrDrop(const httplib::Request& request, const Fault& fault) const
{
    if (fault.delay.count() > 0) {
        m_stop.waitFor(fault.delay);
    }
    if (fault.closeConnection && request.ssl) {
        // The library hands handlers no socket; shutting down the one under the TLS session ends the
        // connection before any byte of an answer, as a crashed server would.
        ::shutdown(SSL_get_fd(request.ssl), SHUT_RDWR);
        return true;
    }
    return false;
}

bool FaultPlayer::answerInstead(httplib::Response& response, const Fault& fault)
{
    // Tested before the status, so a broken body needs no status of its own and goes out with 200
    // unless one is set.
    if (fault.malformedBody) {
        response.status = fault.status.value_or(200);
        response.set_content("{\"data\": [{\"uuid\": \"", "application/json; charset=utf-8");
        return true;
    }
    // A body without a status is not played; the real answer stands.
    if (!fault.status) {
        return false;
    }
    response.status = *fault.status;
    response.body.clear();
    response.headers.erase("Content-Type");
    // A string goes out as it is, since dumping it would add JSON quotes. A null body leaves the
    // answer empty.
    if (fault.body.is_string()) {
        response.set_content(fault.body.get<std::string>(),
            fault.contentType.empty() ? "text/plain; charset=utf-8" : fault.contentType);
    } else if (!fault.body.is_null()) {
        response.set_content(fault.body.dump(),
            fault.contentType.empty() ? "application/json; charset=utf-8" : fault.contentType);
    }
    return true;
}

void FaultPlayer::pace(httplib::Response& response, const Fault& fault) const
{
    if (fault.pace) {
        PacedAnswer::apply(response, *fault.pace, m_stop);
    }
}

} // namespace portal
