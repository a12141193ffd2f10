#pragma once

#include <QString>
#include <nlohmann/json.hpp>

// A country offered at sign-up, as one element of the server's country list.
struct CountryModel
{
    QString countryCode;
    QString countryName;

    // Throws AnswerFormatError unless `element` is an object with text members "countryCode" and
    // "countryName".
    static CountryModel fromJson(const nlohmann::ordered_json& element);

    friend bool operator==(const CountryModel&, const CountryModel&) = default;
};
