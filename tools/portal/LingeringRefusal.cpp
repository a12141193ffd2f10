/*
 * Sends a refusal and only then drains the request body, within limits of size, time and silence.
 * The handler merely sets up a content provider; the writing and the draining happen when the
 * library calls it, after the handler has returned.
 */
#include "LingeringRefusal.h"

#include "ApiError.h"
#include "JsonAnswer.h"
#include "StopSignal.h"

#include <array>
#include <memory>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>

namespace portal {

namespace {

constexpr std::size_t maxDrainedBytes = 256u << 20;
constexpr int idleMs = 1000;
constexpr std::chrono::seconds maxDrainTime { 60 };

void drain(SSL* session, const StopSignal& stop)
{
    const auto deadline = std::chrono::steady_clock::now() + maxDrainTime;
    const int socket = SSL_get_fd(session);
    std::array<char, 16 * 1024> buffer {};
    std::size_t drained = 0;
    // The limits are tested only between reads, so each single read and poll must be bounded in
    // time as well.
    while (drained < maxDrainedBytes && !stop.raised() && std::chrono::steady_clock::now() < deadline) {
        const int read = SSL_read(session, buffer.data(), static_cast<int>(buffer.size()));
        if (read > 0) {
            drained += static_cast<std::size_t>(read);
            continue;
        }
        const int reason = SSL_get_error(session, read);
        // Anything but a wish to wait means that the session has ended or failed, and there is
        // nothing more to drain.
        if (reason != SSL_ERROR_WANT_READ && reason != SSL_ERROR_WANT_WRITE) {
            return;
        }
        pollfd waiting { socket, POLLIN, 0 };
        if (::poll(&waiting, 1, idleMs) <= 0) {
            return;
        }
    }
}

} // namespace

void LingeringRefusal::answer(const httplib::Request& request, httplib::Response& response,
    const ApiError& error, const StopSignal& stop)
{
    // The library adds this header itself when the client asked for it; adding it here too would
    // send it twice.
    if (request.get_header_value("Connection") != "close") {
        response.set_header("Connection", "close");
    }
    if (!request.ssl) {
        JsonAnswer::error(response, error);
        return;
    }
    // The library lends handlers the TLS session as const; reading the rest of the body from it is
    // still this request's business, and nothing else reads it meanwhile.
    SSL* session = const_cast<SSL*>(request.ssl);
    // Without a receive timeout, SSL_read on a blocking socket could hang past the deadline in
    // drain.
    timeval idle { idleMs / 1000, 0 };
    ::setsockopt(SSL_get_fd(session), SOL_SOCKET, SO_RCVTIMEO, &idle, sizeof idle);

    auto body = std::make_shared<const std::string>(JsonAnswer::errorBody(error));
    response.status = error.status();
    // The answer must go out before the drain, so the client has it as soon as it looks. The stop
    // signal is held by reference and has to outlive the sending.
    response.set_content_provider(body->size(), JsonAnswer::contentType,
        [body, session, &stop](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
            if (!sink.write(body->data() + offset, length)) {
                return false;
            }
            drain(session, stop);
            return true;
        });
}

} // namespace portal
