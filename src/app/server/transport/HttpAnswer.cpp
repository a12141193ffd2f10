/*
 * Decodes a response body by its declared content type and gives checked access to it. Callers
 * either ask isJson first or let json() and data() raise AnswerFormatError.
 */
#include "server/transport/HttpAnswer.h"

#include "core/AnswerFormatError.h"
#include "core/JsonMembers.h"

#include <QList>

namespace {

bool declaresJson(const QByteArray& contentType)
{
    // Parameters and case are dropped: "Application/JSON; charset=utf-8" compares as
    // "application/json".
    const QByteArray mimeType = contentType.split(';').constFirst().trimmed().toLower();
    return mimeType == "application/json" || mimeType == "text/json" || mimeType.endsWith("+json");
}

} // namespace

HttpAnswer HttpAnswer::decode(int status, const QByteArray& contentType, const QByteArray& body)
{
    if (declaresJson(contentType)) {
        if (body.trimmed().isEmpty())
            return { status, nlohmann::ordered_json() };
        // With exceptions switched off, a syntax error yields a discarded value, and the body
        // falls through to the text case.
        auto json = nlohmann::ordered_json::parse(body.cbegin(), body.cend(), nullptr, false);
        if (!json.is_discarded())
            return { status, std::move(json) };
    }
    return { status, QString::fromUtf8(body) };
}

const nlohmann::ordered_json& HttpAnswer::json() const
{
    if (const auto* json = std::get_if<nlohmann::ordered_json>(&body))
        return *json;
    throw AnswerFormatError("The answer is not JSON");
}

const nlohmann::ordered_json& HttpAnswer::data() const
{
    return requiredMember(json(), "data");
}
