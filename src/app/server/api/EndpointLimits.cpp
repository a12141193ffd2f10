/*
 * Caps the element count of a received JSON array: exactly `maxElements` passes, one more raises
 * AnswerFormatError naming the limit.
 */
#include "server/api/EndpointLimits.h"

#include "core/AnswerFormatError.h"

#include <string>

void EndpointLimits::requireAtMost(
    const nlohmann::ordered_json& list, std::size_t maxElements, std::string_view what)
{
    if (list.size() > maxElements)
        throw AnswerFormatError(
            "The answer holds more than " + std::to_string(maxElements) + " " + std::string(what));
}
