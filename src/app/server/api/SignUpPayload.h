#pragma once

#include "server/api/CountryModel.h"

#include <QString>
#include <nlohmann/json.hpp>
#include <optional>

// What the sign-up form sends to the server.
struct SignUpPayload
{
    QString businessName;
    QString legalRepresentativeName;
    QString legalRepresentativeLastName;
    QString vatCode;
    std::optional<CountryModel> country;
    QString address;
    QString city;
    QString zipCode;
    QString mobile;
    QString telephone;
    QString email;
    QString password;

    // The members in the order the server reads them; without a chosen country, "countryCode" and
    // "countryName" are empty texts and "country" is null.
    nlohmann::ordered_json toJson() const;
};
