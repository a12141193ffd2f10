/*
 * Holds a fixed list of countries as JSON, built on first use, and looks codes up in that same
 * list, so that what is offered and what is accepted cannot drift apart.
 */
#include "CountryList.h"

namespace portal {

// The static is initialised once, even when several threads call at the same time, and the
// reference stays valid until the program ends.
const nlohmann::ordered_json& CountryList::answer()
{
    // Unsorted on purpose: the client sorts by name. Names outside ASCII keep
    // that sorting honest.
    static const nlohmann::ordered_json countries = [] {
        const std::pair<const char*, const char*> entries[] = {
            { "IT", "Italy" },
            { "FR", "France" },
            { "DE", "Germany" },
            { "AT", "Österreich" },
            { "CH", "Switzerland" },
            { "ES", "Spain" },
            { "PT", "Portugal" },
            { "CI", "Côte d'Ivoire" },
            { "TR", "Türkiye" },
            { "TN", "Tunisia" },
            { "MA", "Morocco" },
            { "BD", "Bangladesh" },
            { "VN", "Viet Nam" },
            { "RO", "Romania" },
            { "AL", "Albania" },
            { "GB", "United Kingdom" },
            { "US", "United States" },
        };
        nlohmann::ordered_json list = nlohmann::ordered_json::array();
        for (const auto& [code, name] : entries) {
            list.push_back({ { "countryCode", code }, { "countryName", name } });
        }
        return list;
    }();
    return countries;
}

// Compares exactly and in order of the list: "IT" is found, while "it" and an empty code are not.
bool CountryList::contains(const std::string& code)
{
    for (const auto& country : answer()) {
        if (country["countryCode"] == code) {
            return true;
        }
    }
    return false;
}

} // namespace portal
