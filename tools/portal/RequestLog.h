#pragma once

#include <mutex>
#include <ostream>
#include <string>

namespace httplib {
class Server;
}

namespace portal {

// One line per request: time, server, method, path, status and duration. Only the path is
// written: tokens and passwords travel in bodies, which are never logged.
class RequestLog
{
public:
    explicit RequestLog(std::ostream& out);

    void attach(httplib::Server& server, const std::string& serverName);

private:
    std::ostream& m_out;
    std::mutex m_mutex;
};

} // namespace portal
