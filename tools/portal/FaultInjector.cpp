/*
 * Keeps the faults in a map keyed by kind and name, with every access under one mutex. The admin
 * side sets, clears and lists them; a request takes a copy, so it can play its fault without
 * holding the lock.
 */
#include "FaultInjector.h"

namespace portal {

void FaultInjector::set(FaultScope scope, const std::string& name, const Fault& fault)
{
    std::lock_guard lock(m_mutex);
    m_faults[{ scope, name }] = fault;
}

void FaultInjector::clear()
{
    std::lock_guard lock(m_mutex);
    m_faults.clear();
}

bool FaultInjector::clear(FaultScope scope, const std::string& name)
{
    std::lock_guard lock(m_mutex);
    return m_faults.erase({ scope, name }) > 0;
}

std::optional<Fault> FaultInjector::take(FaultScope scope, const std::string& name)
{
    std::lock_guard lock(m_mutex);
    auto found = m_faults.find({ scope, name });
    // A fault for the exact name wins, and a "*" fault is then neither played nor counted.
    if (found == m_faults.end()) {
        found = m_faults.find({ scope, "*" });
    }
    if (found == m_faults.end()) {
        return std::nullopt;
    }
    Fault fault = found->second;
    // With times 2, the first take leaves 1 and the second erases the entry, which is why the copy
    // is made before this.
    if (found->second.times && --*found->second.times == 0) {
        m_faults.erase(found);
    }
    return fault;
}

nlohmann::ordered_json FaultInjector::list() const
{
    std::lock_guard lock(m_mutex);
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const auto& [target, fault] : m_faults) {
        nlohmann::ordered_json entry
            = { { target.first == FaultScope::Endpoint ? "endpoint" : "file", target.second } };
        entry.update(fault.toJson());
        list.push_back(std::move(entry));
    }
    return list;
}

} // namespace portal
