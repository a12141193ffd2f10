#pragma once

#include <QString>
#include <nlohmann/json.hpp>
#include <optional>

// What a sign-in answer must hold under "data": each member a text or absent (null counts as
// absent). Reading it checks the answer's shape; the session takes its values from the same object.
struct LoginModel
{
    std::optional<QString> token;
    std::optional<QString> agentName;
    std::optional<QString> agentLastName;
    std::optional<QString> agentCode;
    std::optional<QString> company;
    std::optional<QString> role;
    std::optional<QString> color;

    // Throws AnswerFormatError when `data` is no object or a member is neither text nor absent.
    static LoginModel fromData(const nlohmann::ordered_json& data);
};
