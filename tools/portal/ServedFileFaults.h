#pragma once

#include "FaultPlayer.h"

#include <httplib.h>
#include <string>

namespace portal {

class FaultInjector;
class StopSignal;

// Plays the faults set for the files served under a mount point (the path after it names the
// file, as in {"file": "media/maintenance-guide.pdf"}): late, dropped, answered otherwise, or
// trickling and stalling downloads. It runs once the library has read the file, so a file that does
// not exist answers 404 whatever fault is set for it.
class ServedFileFaults
{
public:
    ServedFileFaults(FaultInjector& faults, const StopSignal& stop);

    void install(httplib::Server& server, const std::string& mountPoint);

private:
    void play(const httplib::Request& request, httplib::Response& response, const std::string& file) const;

    FaultInjector& m_faults;
    FaultPlayer m_player;
};

} // namespace portal
