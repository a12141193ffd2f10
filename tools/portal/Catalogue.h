#pragma once

#include <map>
#include <memory>
#include <string>

namespace portal {

class PortalDatabase;

// The "getItems" answers, built once from the stored items and then served as they are: the whole
// catalogue and one answer per brand code. A 100,000-item answer is about 12 MB; rebuilding it per
// request would cost more than sending it.
class Catalogue
{
public:
    explicit Catalogue(PortalDatabase& database);

    // Reads the stored items and prepares every answer.
    void load();
    // The answer body for a brand code, or for the whole catalogue when the code is empty. An unknown
    // brand has no items.
    std::shared_ptr<const std::string> answer(const std::string& brandCode) const;

private:
    PortalDatabase& m_database;
    std::shared_ptr<const std::string> m_all;
    std::shared_ptr<const std::string> m_empty;
    std::map<std::string, std::shared_ptr<const std::string>> m_byBrand;
};

} // namespace portal
