/*
 * Reads one country from JSON, with both members required as text.
 */
#include "server/api/CountryModel.h"

#include "core/JsonMembers.h"

CountryModel CountryModel::fromJson(const nlohmann::ordered_json& element)
{
    return { requiredText(element, "countryCode"), requiredText(element, "countryName") };
}
