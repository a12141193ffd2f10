/*
 * Reads typed members out of the server's JSON answers and turns each mismatch into an
 * AnswerFormatError that names the member. Required members go through requiredMember, optional
 * ones through a lookup that yields a null pointer when the member is absent. Both date-time
 * readers end in the same conversion, so they accept the same texts and fail with the same
 * messages.
 */
#include "entity/json/ContentJsonMembers.h"

#include "core/AnswerFormatError.h"
#include "core/JsonMembers.h"
#include "entity/EntityId.h"
#include "entity/json/IsoDateTime.h"

#include <limits>

namespace {

std::string quoted(std::string_view name)
{
    return "\"" + std::string(name) + "\"";
}

// Checks the kind first, because get_ref on a value that is not a string would throw the JSON
// library's own error instead of AnswerFormatError.
QDateTime dateTimeOf(const nlohmann::ordered_json& value, std::string_view name)
{
    if (!value.is_string())
        throw AnswerFormatError(
            "The member " + quoted(name) + " must be a date-time text, but is " + value.type_name());
    const auto moment = IsoDateTime::parse(QString::fromStdString(value.get_ref<const std::string&>()));
    if (!moment)
        throw AnswerFormatError("The member " + quoted(name) + " is not an ISO 8601 date-time");
    return *moment;
}

// The member, or null when `object` has none; `object` must be an object.
const nlohmann::ordered_json* optionalMember(const nlohmann::ordered_json& object, std::string_view name)
{
    // On an array or a number, find would just answer end(), and a malformed answer would pass for
    // one that lacks the member.
    if (!object.is_object())
        throw AnswerFormatError(
            "Expected a JSON object holding " + quoted(name) + ", got " + object.type_name());
    const auto found = object.find(std::string(name));
    // The pointer leads into the object itself, so it is valid only while that object lives
    // unchanged.
    return found == object.end() ? nullptr : &*found;
}

} // namespace

// The returned reference belongs to the caller's JSON value; keep that value alive while using it.
const nlohmann::ordered_json& requiredArray(const nlohmann::ordered_json& object, std::string_view name)
{
    const nlohmann::ordered_json& value = requiredMember(object, name);
    if (!value.is_array())
        throw AnswerFormatError(
            "The member " + quoted(name) + " must be an array, but is " + value.type_name());
    return value;
}

QStringList requiredTextList(const nlohmann::ordered_json& object, std::string_view name)
{
    QStringList texts;
    for (const auto& element : requiredArray(object, name)) {
        // One element of another kind rejects the whole list; an empty array gives an empty list.
        if (!element.is_string())
            throw AnswerFormatError(
                "The member " + quoted(name) + " must hold texts only, but holds " + element.type_name());
        texts.append(QString::fromStdString(element.get_ref<const std::string&>()));
    }
    return texts;
}

qint64 optionalEntityId(const nlohmann::ordered_json& object, std::string_view name)
{
    const nlohmann::ordered_json* value = optionalMember(object, name);
    if (!value || value->is_null())
        return 0;
    // A number written as 5.0 is stored as floating point and is refused here, although its value
    // is whole.
    if (!value->is_number_integer())
        throw AnswerFormatError(
            "The member " + quoted(name) + " must be a whole number, but is " + value->type_name());
    // Large unsigned values are compared unsigned: 18446744073709551615 read as a signed number
    // would be -1. The signed branch turns down negatives, so -1 fails and 0 passes.
    const bool inRange = value->is_number_unsigned()
        ? value->get<std::uint64_t>() <= std::uint64_t(kLargestEntityId)
        : value->get<std::int64_t>() >= 0 && value->get<std::int64_t>() <= kLargestEntityId;
    if (!inRange)
        throw AnswerFormatError("The member " + quoted(name) + " is outside the store's ids (0 to 2^53 - 1)");
    return value->get<qint64>();
}

QDateTime requiredDateTime(const nlohmann::ordered_json& object, std::string_view name)
{
    return dateTimeOf(requiredMember(object, name), name);
}

QDateTime optionalDateTime(
    const nlohmann::ordered_json& object, std::string_view name, const QDateTime& fallback)
{
    const nlohmann::ordered_json* value = optionalMember(object, name);
    // The string check must precede get_ref, which throws for other kinds. A value such as 5 or "
    // " is no reason for the fallback: it goes on to the conversion and throws there.
    if (!value || value->is_null() || (value->is_string() && value->get_ref<const std::string&>().empty()))
        return fallback;
    return dateTimeOf(*value, name);
}
