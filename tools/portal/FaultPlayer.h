#pragma once

#include "Fault.h"

#include <httplib.h>

namespace portal {

class StopSignal;

// Plays the parts of a fault that endpoints and served files share, in the order a request meets
// them: the delay or the dropped connection before anything else, an answer of the fault's own
// instead of the real one, and the pace of the answer's bytes.
class FaultPlayer
{
public:
    explicit FaultPlayer(const StopSignal& stop);

    // Waits out the fault's delay. True when the fault then drops the connection without any
    // answer: the request is over.
    bool delayOrDrop(const httplib::Request& request, const Fault& fault) const;
    // True when the fault has an answer of its own, now in `response`.
    static bool answerInstead(httplib::Response& response, const Fault& fault);
    // Reshapes the real answer as the fault says: a member nested deep, "data" repeated.
    static void reshape(httplib::Response& response, const Fault& fault);
    // Sends the answer's body at the fault's pace, if it has one.
    void pace(httplib::Response& response, const Fault& fault) const;

private:
    const StopSignal& m_stop;
};

} // namespace portal
