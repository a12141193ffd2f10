#pragma once

#include <QByteArray>
#include <QString>
#include <nlohmann/json.hpp>
#include <string>
#include <variant>

// What the server answered: the status and the body, decoded as JSON when the answer declared a
// JSON content type and kept as text otherwise (also when a declared JSON body does not parse).
// An empty JSON body decodes to null. A JSON body nested deeper than AnswerLimits::maxNesting is
// neither: it is not kept at all, and json() names the limit.
struct HttpAnswer
{
    int status = 0;
    std::variant<QString, nlohmann::ordered_json> body;
    // Why a body declared as JSON was refused before it was read; empty when it was not.
    std::string refusal;

    static HttpAnswer decode(int status, const QByteArray& contentType, const QByteArray& body);

    bool isJson() const { return std::holds_alternative<nlohmann::ordered_json>(body); }
    // The decoded body; throws AnswerFormatError when the answer was not JSON.
    const nlohmann::ordered_json& json() const;
    // The payload of a success answer, the member "data" of a JSON object; throws
    // AnswerFormatError when there is none.
    const nlohmann::ordered_json& data() const;
    // The payload moved out of the answer, for a caller that keeps it: copying a JSON value
    // recurses through all of it.
    nlohmann::ordered_json takeData();
};
