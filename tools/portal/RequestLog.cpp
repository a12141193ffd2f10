/*
 * Times requests and writes a line for each. The pre-routing handler notes the start in a
 * thread-local variable and the logger reads it on the same thread, so parallel requests do not
 * disturb each other.
 */
#include "RequestLog.h"

#include "IsoTime.h"

#include <chrono>
#include <cstdio>
#include <httplib.h>

namespace portal {

namespace {
// Each request is handled start to finish on one thread of the server's pool.
thread_local std::chrono::steady_clock::time_point requestStart;
} // namespace

RequestLog::RequestLog(std::ostream& out)
    : m_out(out)
{ }

// The server's callbacks keep a pointer to this log, so it must outlive their use. Each setter
// fills a single slot: setting another pre-routing handler or logger later would replace these.
void RequestLog::attach(httplib::Server& server, const std::string& serverName)
{
    server.set_pre_routing_handler([](const httplib::Request&, httplib::Response&) {
        requestStart = std::chrono::steady_clock::now();
        return httplib::Server::HandlerResponse::Unhandled;
    });
    server.set_logger([this, serverName](const httplib::Request& request, const httplib::Response& response) {
        const std::chrono::duration<double, std::milli> elapsed
            = std::chrono::steady_clock::now() - requestStart;
        char duration[32];
        std::snprintf(duration, sizeof duration, "%.1f ms", elapsed.count());
        // Several threads and servers share the stream; the lock keeps each line whole.
        std::lock_guard lock(m_mutex);
        m_out << IsoTime::utc(IsoTime::nowMs()) << ' ' << serverName << ' ' << request.method << ' '
              << request.path << ' ' << response.status << ' ' << duration << std::endl;
    });
}

} // namespace portal
