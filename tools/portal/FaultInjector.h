#pragma once

#include "Fault.h"

#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace portal {

// The faults set per endpoint (the path after "/mobile/", or "*" for all), shared between the admin
// interface that sets them and the request threads that play them.
class FaultInjector
{
public:
    void set(const std::string& endpoint, const Fault& fault);
    void clear();
    bool clear(const std::string& endpoint);
    // The fault for a request to the endpoint, if one is set; counts one use of a limited fault.
    std::optional<Fault> take(const std::string& endpoint);
    nlohmann::ordered_json list() const;

private:
    mutable std::mutex m_mutex;
    std::map<std::string, Fault> m_faults;
};

} // namespace portal
