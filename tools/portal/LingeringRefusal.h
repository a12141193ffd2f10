#pragma once

#include <httplib.h>

namespace portal {

class ApiError;
class StopSignal;

// Answers a refusal decided before the request's body was read to its end, then reads the rest of
// that body and drops it. Most clients read no answer before they have sent their whole body: a
// server that closed with the body unread would reset the connection under them, and they would
// report a broken connection instead of the refusal. The rest is read only while it keeps coming
// (a second without a byte ends it), for at most a minute and the portal's largest body, and is
// never kept; the connection closes after it.
class LingeringRefusal
{
public:
    static void answer(const httplib::Request& request, httplib::Response& response, const ApiError& error,
        const StopSignal& stop);
};

} // namespace portal
