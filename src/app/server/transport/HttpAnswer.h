#pragma once

#include <QByteArray>
#include <QString>
#include <nlohmann/json.hpp>
#include <variant>

// What the server answered: the status and the body, decoded as JSON when the answer declared a
// JSON content type and kept as text otherwise (also when a declared JSON body does not parse).
// An empty JSON body decodes to null.
struct HttpAnswer
{
    int status = 0;
    std::variant<QString, nlohmann::ordered_json> body;

    static HttpAnswer decode(int status, const QByteArray& contentType, const QByteArray& body);

    bool isJson() const { return std::holds_alternative<nlohmann::ordered_json>(body); }
    // The decoded body; throws AnswerFormatError when the answer was not JSON.
    const nlohmann::ordered_json& json() const;
    // The payload of a success answer, the member "data" of a JSON object; throws
    // AnswerFormatError when there is none.
    const nlohmann::ordered_json& data() const;
};
