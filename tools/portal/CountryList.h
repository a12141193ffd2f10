#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace portal {

// The countries offered at sign-up, in the portal's own (unsorted) order, as "getCountries" answers
// them: [{"countryCode": "IT", "countryName": "Italy"}, ...].
class CountryList
{
public:
    static const nlohmann::ordered_json& answer();
    static bool contains(const std::string& code);
};

} // namespace portal
