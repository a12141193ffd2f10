/*
 * Reads members of a server's JSON object and turns each unexpected shape into an
 * AnswerFormatError. The public readers first check that they hold an object, then look the member
 * up, and the text readers finish in textOf, which checks the type.
 */
#include "core/JsonMembers.h"

#include "core/AnswerFormatError.h"

namespace {

std::string quoted(std::string_view name)
{
    return "\"" + std::string(name) + "\"";
}

const nlohmann::ordered_json& requireObject(const nlohmann::ordered_json& object, std::string_view name)
{
    if (!object.is_object())
        throw AnswerFormatError(
            "Expected a JSON object holding " + quoted(name) + ", got " + object.type_name());
    return object;
}

QString textOf(const nlohmann::ordered_json& value, std::string_view name)
{
    // A null reaching this point through requiredText fails here, reported as "null", because
    // requiredMember accepts it.
    if (!value.is_string())
        throw AnswerFormatError(
            "The member " + quoted(name) + " must be a text, but is " + value.type_name());
    return QString::fromStdString(value.get_ref<const std::string&>());
}

} // namespace

const nlohmann::ordered_json& requiredMember(const nlohmann::ordered_json& object, std::string_view name)
{
    const auto found = requireObject(object, name).find(std::string(name));
    if (found == object.end())
        throw AnswerFormatError("The member " + quoted(name) + " is missing");
    // The reference points into `object`, so it is valid only while the caller keeps that object
    // alive and unmodified.
    return *found;
}

QString requiredText(const nlohmann::ordered_json& object, std::string_view name)
{
    return textOf(requiredMember(object, name), name);
}

std::optional<QString> optionalText(const nlohmann::ordered_json& object, std::string_view name)
{
    const auto found = requireObject(object, name).find(std::string(name));
    // Null is treated like absence, while a number or an empty object still fails in textOf.
    if (found == object.end() || found->is_null())
        return std::nullopt;
    return textOf(*found, name);
}
