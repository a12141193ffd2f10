/*
 * Hooks into the server's file request handler and, for paths under the mount point, takes the
 * fault set for that file and plays it on the response the library has prepared.
 */
#include "ServedFileFaults.h"

#include "FaultInjector.h"

namespace portal {

ServedFileFaults::ServedFileFaults(FaultInjector& faults, const StopSignal& stop)
    : m_faults(faults)
    , m_player(stop)
{ }

void ServedFileFaults::install(httplib::Server& server, const std::string& mountPoint)
{
    // The closing slash makes a mount point /media match /media/a.pdf but not /mediax/a.pdf, and
    // leaves the file name without a leading slash.
    const std::string prefix = mountPoint + "/";
    server.set_file_request_handler(
        [this, prefix](const httplib::Request& request, httplib::Response& response) {
            if (request.path.rfind(prefix, 0) == 0) {
                play(request, response, request.path.substr(prefix.size()));
            }
        });
}

void ServedFileFaults::play(
    const httplib::Request& request, httplib::Response& response, const std::string& file) const
{
    const std::optional<Fault> fault = m_faults.take(FaultScope::File, file);
    if (!fault) {
        return;
    }
    if (m_player.delayOrDrop(request, *fault)) {
        response.body.clear();
        return;
    }
    FaultPlayer::answerInstead(response, *fault);
    m_player.pace(response, *fault);
}

} // namespace portal
