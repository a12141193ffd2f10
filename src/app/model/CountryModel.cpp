/*
 * Builds a country from a JSON element's two required text members.
 */
#include "model/CountryModel.h"

#include "repository/misc/JsonMembers.h"

CountryModel CountryModel::fromJson(const nlohmann::ordered_json& element)
{
    return { requiredText(element, "countryCode"), requiredText(element, "countryName") };
}
