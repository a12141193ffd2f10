#pragma once

#include <QString>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

// Typed reads of the members of a JSON object received from the server. Each throws
// AnswerFormatError naming the member (never its value) when the shape is not the expected one.

// The member `name` of `object`; `object` must be an object holding it (null counts as held).
const nlohmann::ordered_json& requiredMember(const nlohmann::ordered_json& object, std::string_view name);
// A member that must be present and a text.
QString requiredText(const nlohmann::ordered_json& object, std::string_view name);
// A member that may be absent or null; when present it must be a text.
std::optional<QString> optionalText(const nlohmann::ordered_json& object, std::string_view name);
