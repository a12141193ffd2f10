/*
 * Checks sign-in data member by member; a missing one becomes an empty optional, so a caller can
 * tell it from an empty text.
 */
#include "server/api/LoginModel.h"

#include "core/JsonMembers.h"

LoginModel LoginModel::fromData(const nlohmann::ordered_json& data)
{
    return {
        .token = optionalText(data, "token"),
        .agentName = optionalText(data, "agent_name"),
        .agentLastName = optionalText(data, "agent_last_name"),
        .agentCode = optionalText(data, "agent_code"),
        .company = optionalText(data, "company"),
        .role = optionalText(data, "role"),
        .color = optionalText(data, "color"),
    };
}
