#include "FaultInjector.h"

namespace portal {

void FaultInjector::set(const std::string& endpoint, const Fault& fault)
{
    std::lock_guard lock(m_mutex);
    m_faults[endpoint] = fault;
}

void FaultInjector::clear()
{
    std::lock_guard lock(m_mutex);
    m_faults.clear();
}

bool FaultInjector::clear(const std::string& endpoint)
{
    std::lock_guard lock(m_mutex);
    return m_faults.erase(endpoint) > 0;
}

std::optional<Fault> FaultInjector::take(const std::string& endpoint)
{
    std::lock_guard lock(m_mutex);
    auto found = m_faults.find(endpoint);
    if (found == m_faults.end()) {
        found = m_faults.find("*");
    }
    if (found == m_faults.end()) {
        return std::nullopt;
    }
    Fault fault = found->second;
    if (found->second.times && --*found->second.times == 0) {
        m_faults.erase(found);
    }
    return fault;
}

nlohmann::ordered_json FaultInjector::list() const
{
    std::lock_guard lock(m_mutex);
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const auto& [endpoint, fault] : m_faults) {
        nlohmann::ordered_json entry = { { "endpoint", endpoint } };
        entry.update(fault.toJson());
        list.push_back(std::move(entry));
    }
    return list;
}

} // namespace portal
