#pragma once

#include "Fault.h"

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <utility>

namespace portal {

// The faults set per endpoint (the path after "/mobile/") and per served file (the path after
// "/files/"), "*" standing for all of a kind, shared between the admin interface that sets them and
// the request threads that play them.
class FaultInjector
{
public:
    void set(FaultScope scope, const std::string& name, const Fault& fault);
    void clear();
    bool clear(FaultScope scope, const std::string& name);
    // The fault for a request to the endpoint or file, if one is set; counts one use of a limited fault.
    std::optional<Fault> take(FaultScope scope, const std::string& name);
    // [{"endpoint": ... | "file": ..., the fault's members}]
    nlohmann::ordered_json list() const;

private:
    using Target = std::pair<FaultScope, std::string>;

    mutable std::mutex m_mutex;
    std::map<Target, Fault> m_faults;
};

} // namespace portal
