#pragma once

#include "TransferPace.h"

#include <httplib.h>

namespace portal {

class StopSignal;

// Sends an answer's body at the pace of a slow link (see TransferPace), whether the body is held in
// the answer or streamed by a content provider. The pauses end early when the portal stops.
class PacedAnswer
{
public:
    static void apply(httplib::Response& response, const TransferPace& pace, const StopSignal& stop);
};

} // namespace portal
