/*
 * Turns the sign-up fields into one JSON object with UTF-8 texts. The members come out in the
 * order they are assigned, so moving a line changes the text that is sent.
 */
#include "server/api/SignUpPayload.h"

nlohmann::ordered_json SignUpPayload::toJson() const
{
    const auto text = [](const QString& value) { return value.toStdString(); };
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    json["businessName"] = text(businessName);
    json["legalRepresentativeName"] = text(legalRepresentativeName);
    json["legalRepresentativeLastName"] = text(legalRepresentativeLastName);
    json["vatCode"] = text(vatCode);
    json["countryCode"] = country ? text(country->countryCode) : std::string();
    json["countryName"] = country ? text(country->countryName) : std::string();
    json["address"] = text(address);
    json["city"] = text(city);
    json["zipCode"] = text(zipCode);
    // With the country code "IT", both "countryCode" and "country" hold "IT"; without a country
    // this member alone is null.
    json["country"] = country ? nlohmann::ordered_json(text(country->countryCode)) : nlohmann::ordered_json();
    json["mobile"] = text(mobile);
    json["telephone"] = text(telephone);
    json["email"] = text(email);
    json["password"] = text(password);
    return json;
}
